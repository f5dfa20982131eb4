/*
 * Hands the component classes of level play to the game's type registration in one call, the
 * camera effects, shake, drag input and fail feedback among them.
 */
#include "src/GameTypes.h"

#include "src/gameplay/CameraEffects.h"
#include "src/gameplay/CameraShake.h"
#include "src/gameplay/DragInput.h"
#include "src/gameplay/GameFailMask.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/InGameHelpers.h"
#include "src/gameplay/LineShape.h"
#include "src/gameplay/LineSpawner.h"
#include "src/gameplay/Mover.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/NormalVCamMgr.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/PlayerShield.h"
#include "src/gameplay/PlayerSurfaceEffect.h"
#include "src/gameplay/RotateController.h"
#include "src/gameplay/SceneObjectSpawner.h"
#include "src/gameplay/SceneTrigger.h"
#include "src/gameplay/SettingGamer.h"
#include "src/gameplay/TrailEmitter.h"

namespace gameplay {

// The list is kept by hand: defining a component with ENGINE_DEFINE_COMPONENT does not add it
// here, so a new class needs its name in the list and its header among the includes. One header
// can bring several entries, as CameraEffects.h does with BloomImageEffect and CameraDepthSetter.
void RegisterComponentTypes() {
    game::RegisterTypes<Gamer, SettingGamer, IPlayer, Player, PlayerHuman, PlayerEmo, PlayerBinding, PlayerShield,
                        PlayerShadow, PlayerParent, PlayerSurfaceEffect, RotateController, DragInput, Mover, MusicPlayer,
                        NormalVCamMgr, CameraScaleGO, CameraShake, BloomImageEffect, CameraDepthSetter,
                        SceneObjectSpawner, SceneTrigger, RotateTunnel, Universe, HalloweenSceneBg, ChangeSkinEff,
                        GameFailMask, GameFailTip, LineShape, LineCircle, LineCircleFast, LineSpawner, TrailEmitter,
                        ScrollerSwitcher, EmojiButtons, EventSystemStarter, ExceptionTester>();
}

}  // namespace gameplay
