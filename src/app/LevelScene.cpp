#include "src/app/LevelScene.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/Strings.h"
#include "src/data/SongData.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/rings/MeshCutter.h"

namespace app {

ENGINE_DEFINE_COMPONENT(LevelScene, engine::Component)

gameplay::Gamer* LevelScene::InitGameScene(std::string_view /*musicName*/, const LevelInitData& data) {
    if (gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance()) music->StopMusic();
    // The cutter's pieces live for the whole run; a repeated Init keeps them.
    gameplay::rings::MeshCutter::Instance().Init();

    const bool trial = core::GameConst::isSettingScene;
    core::GameConst::isSettingScene = false;
    const std::string path(trial ? core::str::kSettingGamerTemplatePath : core::str::kGamerTemplatePath);
    gameplay::Gamer* gamer = nullptr;
    if (auto templ = engine::Resources::Load<engine::Template>(path)) {
        if (engine::GameObject* made = templ->Instantiate(nullptr, false)) gamer = made->GetComponent<gameplay::Gamer>();
    }
    if (gamer == nullptr) {
        core::GameLog::Error(std::string(core::str::kLogLevelTemplateMissing) + path);
        gamer = engine::GameObject::Create("Gamer")->AddComponent<gameplay::Gamer>();
    }
    gamer->speedOrDis = data.speed;
    gamer->mSceneName = data.sceneName;
    if (!data.notes.empty()) gamer->notes = data.notes;
    if (!data.notes2.empty()) gamer->notes2 = data.notes2;
    gamer->currentSong = data.song;
    gamer->PreLoadObject(data.templates);
    gamer->InitializeScene();
    return gamer;
}

}  // namespace app
