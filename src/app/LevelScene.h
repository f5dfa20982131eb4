#pragma once
// src/app/LevelScene.h — the level scene: creates the level's controller from the level's data.
//
// InitGameScene stops the music, instantiates the controller's template (the settings trial's
// when GameConst::isSettingScene is set, which it clears), copies the level's data into it, hands
// it the scene's templates by name and sets the scene up; the level is built a frame later.
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"

namespace data {
class SongData;
}
namespace gameplay {
class Gamer;
}

namespace app {

// What the level scene is handed: the environment, the music, the song and its note tables,
// the obstacle name, the ground speed and the scene's templates by name.
struct LevelInitData {
    std::string sceneName;
    std::string musicName;
    std::shared_ptr<data::SongData> song;
    std::vector<std::string> notes;   // normal note table names (element 0 is used)
    std::vector<std::string> notes2;  // expert note table names
    std::string obstacleName;
    float speed = 0.0f;               // forward speed, units a second
    std::map<std::string, engine::Ref<engine::GameObject>> templates;
};

class LevelScene : public engine::Component {
    ENGINE_COMPONENT(LevelScene)
public:
    // The controller made for `data`; a missing template is logged and a bare controller stands in.
    gameplay::Gamer* InitGameScene(std::string_view musicName, const LevelInitData& data);
};

}  // namespace app
