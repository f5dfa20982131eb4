/*
 * References the component classes used in level play so that the linker keeps them and their type
 * records exist before a template is built from a name. The function runs straight through its
 * list, drops the returned records because only the side effect of the call matters, and then
 * hands over to the rings namespace for its own classes. It keeps no state of its own, but a
 * template that names one of these types depends on this having run first.
 */
#include "src/gameplay/RegisterComponents.h"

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
#include "src/gameplay/ScenePieces.h"
#include "src/gameplay/SettingGamer.h"
#include "src/gameplay/TrailEmitter.h"
#include "src/gameplay/rings/RegisterComponents.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/shop/AdiUnlockSongWndMono.h"

namespace gameplay {

// A component class that is created only from templates needs a line here: with no other reference
// to it, its name could stay unknown when a template asks for it.
void RegisterComponents() {
    // Asking for each type record registers it by name.
    (void)Gamer::StaticType();
    (void)SettingGamer::StaticType();
    (void)IPlayer::StaticType();
    (void)Player::StaticType();
    (void)PlayerHuman::StaticType();
    (void)PlayerEmo::StaticType();
    (void)PlayerBinding::StaticType();
    (void)PlayerShield::StaticType();
    (void)PlayerShadow::StaticType();
    (void)PlayerParent::StaticType();
    (void)PlayerSurfaceEffect::StaticType();
    (void)RotateController::StaticType();
    (void)DragInput::StaticType();
    (void)Mover::StaticType();
    (void)MusicPlayer::StaticType();
    (void)NormalVCamMgr::StaticType();
    (void)CameraScaleGO::StaticType();
    (void)CameraShake::StaticType();
    (void)BloomImageEffect::StaticType();
    (void)CameraDepthSetter::StaticType();
    (void)SceneObjectSpawner::StaticType();
    (void)SceneTrigger::StaticType();
    (void)RotateTunnel::StaticType();
    (void)Universe::StaticType();
    (void)HalloweenSceneBg::StaticType();
    (void)ChangeSkinEff::StaticType();
    (void)GameFailMask::StaticType();
    (void)GameFailTip::StaticType();
    (void)LineShape::StaticType();
    (void)LineCircle::StaticType();
    (void)LineCircleFast::StaticType();
    (void)LineSpawner::StaticType();
    (void)TrailEmitter::StaticType();
    (void)ScrollerSwitcher::StaticType();
    (void)EmojiButtons::StaticType();
    (void)EventSystemStarter::StaticType();
    (void)ExceptionTester::StaticType();
    (void)screens::IngameWndMono::StaticType();
    (void)screens::ReviveTimePanel::StaticType();
    (void)screens::AdiUnlockSongWndMono::StaticType();
    // The rings:: qualifier matters: an unqualified call would resolve to this same function and
    // recurse without end.
    rings::RegisterComponents();
}

}  // namespace gameplay
