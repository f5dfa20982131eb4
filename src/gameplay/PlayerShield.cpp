#include "src/gameplay/PlayerShield.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "src/core/GameConst.h"
#include "src/gameplay/MusicPlayer.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(PlayerShield, engine::Component)

void PlayerShield::Show() {
    GetGameObject().SetActive(true);
    SetSlider(1.0f);
    MusicPlayer::Instance()->PlaySound(core::GameConst::shield);
}

void PlayerShield::Hide() { GetGameObject().SetActive(false); }

void PlayerShield::SetSlider(float fill) { fill_ = std::clamp(fill, 0.0f, 1.0f); }

}  // namespace gameplay
