#pragma once
// src/app/LevelScene.h — the level scene's controller: sets the level up for the song to play and
// hands it to a new level controller.
//
//     GameState::PlaySong = song;  core::GameUtils::EnterGame();   // the level scene loads
//
// The set-up (PrepareLevelRoutine) picks an environment scene, preloads the song's note tables
// and audio (15 s at most, offline gives up), loads the environment scene beside the level scene,
// preloads the seven scenery templates side by side, creates the level controller from its
// template (the settings trial's when GameConst::isSettingScene is set, which it clears) and
// waits until the level has been entered; then the scene reports to the start-up component. Own
// songs read their note file and decode their audio from local files instead (30 s at most).
// Every failure shows a toast and goes home. Instance is a weak handle; IsPreparing tells a
// set-up in progress. Main thread only.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "src/app/SceneBase.h"

namespace data {
class SongData;
}
namespace gameplay {
class Gamer;
}

namespace app {

// What the level controller is handed.
struct LevelInitData {
    std::string sceneName;                    // the environment scene loaded for the level
    std::string musicName;                    // the song's audio file
    std::string obstacleName;                 // left empty
    float playerSpeed = 0.0f;                 // the song's run speed
    float groundSpeed = 0.0f;                 // the run speed less 10
    std::vector<std::string> notes;           // the normal note table
    std::vector<std::string> notes2;          // the expert note table, or none
    std::shared_ptr<data::SongData> playSong;
    std::map<std::string, engine::Ref<engine::GameObject>> prefabDic;  // scenery templates by name
};

class LevelScene : public SceneBase {
    ENGINE_COMPONENT(LevelScene)
public:
    // The loaded level scene's controller, or null.
    static LevelScene* Instance() { return instance_.Get(); }
    // A level set-up is running (its controller's scene still exists).
    static bool IsPreparing() { return static_cast<bool>(preparing_); }

    std::string SceneName() const override;
    engine::Task LoadRoutine() override;
    void Initialize() override;

    engine::Task PrepareLevelRoutine();
    engine::Task PreloadTemplatesRoutine(std::shared_ptr<LevelInitData> data);
    engine::Task LoadTemplateRoutine(std::string prefabName, std::shared_ptr<LevelInitData> data,
                                     std::function<void()> completeCallback);
    // The controller made for `data`; a missing template is logged and a bare controller stands in.
    gameplay::Gamer* InitGameScene(const LevelInitData& data);
    // Turns off the main cameras of other loaded scenes when the level has its own.
    void UseOwnCamera();
    void DestroyAssetUtility();

    // The environment scene for the saved state: the first regular scene until the preparation
    // window has opened three times, then a random one of the three; the Halloween scenes for a
    // holiday item (the holiday flags are set on the way); the green scene over everything.
    static std::string ChooseEnvironmentScene();

    // The scenery templates' names, in load order.
    static const std::array<std::string_view, 7>& TemplateNames();

    engine::Ref<engine::Component> assetUtility;  // only from the scene's saved data
    bool isDIY = false;
    std::array<std::string, 3> environmentScenes;

    // Frame-time limits of the note and audio preload and of an own song's audio.
    static constexpr float kLoadLimitSeconds = 15.0f;
    static constexpr float kDiyAudioLimitSeconds = 30.0f;
    // Seconds a missing template holds the set-up up.
    static constexpr float kMissingTemplateWait = 5.0f;

    LevelScene();
    static void DeclareFields(engine::FieldList<LevelScene>& f);

private:
    // Progress 0, the load-failure toast, `wait` seconds, home.
    engine::Task FailHome(std::string_view key, float wait);
    // An own song's note file and audio; false after the failure path has been taken.
    engine::Task PrepareOwnSong(const data::SongData& song, bool& ok);
    engine::Task PrepareSong(const data::SongData& song, const std::vector<std::string>& notes,
                             const std::vector<std::string>& notes2, bool& ok);

    std::vector<std::shared_ptr<engine::Template>> loadedTemplates_;

    static inline engine::Ref<LevelScene> instance_;
    static inline engine::Ref<LevelScene> preparing_;
};

}  // namespace app
