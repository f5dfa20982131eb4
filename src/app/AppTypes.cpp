/*
 * Registers the app's scene, panel and window classes with the game's type registry, then installs
 * the hooks, in one call that startup code can make.
 */
#include "src/GameTypes.h"

#include "src/app/HomeScene.h"
#include "src/app/InstallHooks.h"
#include "src/app/LevelScene.h"
#include "src/app/LoadingWnd.h"
#include "src/app/MainScript.h"
#include "src/app/SceneBase.h"
#include "src/app/StartUpWndMono.h"

namespace app {

void RegisterComponentTypes() {
    game::RegisterTypes<EntryScene, HomeScene, LevelScene, LoadingGuidPanel, LoadingSwordGuide, LoadingWndMono, MainScript,
                         StartUpWndMono>();
    InstallHooks();
}

}  // namespace app
