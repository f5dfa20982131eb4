#include "src/GameTypes.h"

#include "src/app/LevelScene.h"
#include "src/app/MainScript.h"
#include "src/app/StartUpWndMono.h"

namespace app {

void RegisterComponentTypes() {
    game::RegisterTypes<LevelScene, MainScript, StartUpWndMono>();
}

}  // namespace app
