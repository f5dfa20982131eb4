#include "src/GameTypes.h"

#include "src/app/LevelScene.h"
#include "src/app/MainScript.h"
#include "src/app/SceneBase.h"
#include "src/app/StartUpWndMono.h"

namespace app {

void RegisterComponentTypes() {
    game::RegisterTypes<EntryScene, LevelScene, MainScript, StartUpWndMono>();
}

}  // namespace app
