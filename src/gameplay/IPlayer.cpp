/*
 * Runs the presentation that every actor shares: tinting, struck-ring effects, the floating
 * health-loss text, the shield display and the skate trails. LoadExploadeEffect takes the level's
 * effect objects and fills the particle references and tint lists; until then the explosion and
 * flash methods find empty references and play nothing, and SetColor finds nothing to tint in
 * those effects. Two frame-by-frame tasks do the gradual work: one lifts and fades the loss text,
 * the other lengthens the trails after PlayTail starts them. StartGame and EndGame bracket a level
 * by switching the trails and the objects of the change effects.
 */
#include "src/gameplay/IPlayer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "src/assets/AudioAssetLoader.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/SkateTable.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/Mover.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/PlayerShield.h"
#include "src/gameplay/PlayerSurfaceEffect.h"
#include "src/gameplay/skins/ModifyColorrrrr.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/skins/SkinBuff.h"
#include "src/gameplay/skins/SwordSkinChanger.h"
#include "src/ui/LayerUtil.h"
#include "src/ui/SceneColorChanger.h"
#include "src/screens/ingame/IngameWnd.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(PlayerBinding, engine::Component)
ENGINE_DEFINE_COMPONENT(IPlayer, engine::Component)
ENGINE_DEFINE_COMPONENT(Player, IPlayer)

void PlayerBinding::DeclareFields(engine::FieldList<PlayerBinding>& f) {
    f.Add("m_correctTs", &PlayerBinding::m_correctTs);
    f.Add("m_explodeParent", &PlayerBinding::m_explodeParent);
    f.Add("m_diMeshRenderer", &PlayerBinding::m_diMeshRenderer);
    f.Add("m_changeClothEffect", &PlayerBinding::m_changeClothEffect);
    f.Add("m_playerSurfaceEffect", &PlayerBinding::m_playerSurfaceEffect);
    f.Add("m_hitLeft", &PlayerBinding::m_hitLeft);
    f.Add("m_hitRight", &PlayerBinding::m_hitRight);
    f.Add("m_hpText", &PlayerBinding::m_hpText);
    f.Add("m_playerShield", &PlayerBinding::m_playerShield);
}

// Effect references such as explodeEffect and flashEffect are not declared here, because
// LoadExploadeEffect assigns them at run time.
void IPlayer::DeclareFields(engine::FieldList<IPlayer>& f) {
    f.Add("ModelTs", &IPlayer::ModelTs);
    f.Add("ClothBodyObjs", &IPlayer::ClothBodyObjs);
    f.Add("ChangeSwordEffect", &IPlayer::ChangeSwordEffect);
    f.Add("ChangeSkateEffect", &IPlayer::ChangeSkateEffect);
    f.Add("tail", &IPlayer::tail);
    f.Add("trail1", &IPlayer::trail1);
    f.Add("trail2", &IPlayer::trail2);
    f.Add("m_antlerParentGo", &IPlayer::m_antlerParentGo);
    f.Add("m_playerBinding", &IPlayer::m_playerBinding);
    f.Add("modifyColorrrrrs", &IPlayer::modifyColorrrrrs);
}

namespace {

// An empty reference is skipped, so callers need not test whether an effect has been loaded.
void PlayIf(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->Play();
}

// The particle system is looked for on the first child, not on obj itself. A null or childless obj
// gives an empty reference, which PlayIf then skips.
engine::Ref<engine::ParticleSystem> FirstChildEffect(engine::GameObject* obj) {
    if (obj == nullptr || obj->GetTransform().ChildCount() == 0) return {};
    return obj->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::ParticleSystem>();
}

// Exist is asked before Instance so that the window is only reached while there is one; no window
// counts as no fever.
bool InFever() {
    return screens::IngameWnd::Exist() && screens::IngameWnd::Instance().IsFeverState();
}

}  // namespace

// Constructor and destructor are defined here rather than in the header because SkinBuffDic owns
// SkinBuff objects through unique_ptr. Destroying them needs the complete type, which the header
// only forward declares and this file includes.
IPlayer::IPlayer() = default;
IPlayer::~IPlayer() = default;

void IPlayer::Awake() {
    if (m_antlerParentGo) m_antlerParentGo->SetActive(false);
    // Cached before play so that no hit waits for the loader.
    for (int i = 0; i < 10; ++i) {
        // The names run from the prefix followed by 0 to the prefix followed by 9.
        assets::AudioAssetLoader::Instance().Load(std::string(str::kHitSoundPrefix) + std::to_string(i));
    }
    engine::DontDestroyOnLoad(&GetGameObject());
}

void IPlayer::Start() {
    if (auto* binding = PlayerBinding(); binding != nullptr && binding->HpText() != nullptr) {
        engine::ui::WorldText* text = binding->HpText();
        // The home position is taken once, before anything moves the text. PlayerHpTextRoutine
        // lifts the text and OnReduceHp puts it back here, so without the stored value each loss
        // would start where the last one ended. Start must therefore run before the first
        // OnReduceHp.
        hpTextHome = text->GetTransform().LocalPosition();
        engine::Color c = text->GetColor();
        // Only alpha changes, so the text is hidden but keeps its own colour for OnReduceHp to
        // show again.
        c.a = 0.0f;
        text->SetColor(c);
    }
}

namespace {
void Tint(const std::vector<engine::Ref<skins::ModifyColorrrrr>>& list, int index) {
    for (const auto& m : list) {
        if (m) m->SetColor(index);
    }
}
// Every tint target on the object and its active descendants.
std::vector<engine::Ref<skins::ModifyColorrrrr>> TintsOf(engine::GameObject* obj) {
    // A null object yields an empty list, which on assignment also clears the targets of an
    // earlier load.
    std::vector<engine::Ref<skins::ModifyColorrrrr>> list;
    if (obj == nullptr) return list;
    for (auto* m : obj->GetComponentsInChildren<skins::ModifyColorrrrr>(false)) list.emplace_back(m);
    return list;
}
}  // namespace

skins::ISword* IPlayer::Sword() const { return sword_.Get(); }
skins::ISkate* IPlayer::Skate() const { return skate_.Get(); }
// Only the reference is stored; no tint is applied until SetColor or ChangeOriColor runs.
void IPlayer::SetSword(skins::ISword* sword) { sword_ = sword; }
void IPlayer::SetSkate(skins::ISkate* skate) { skate_ = skate; }

void IPlayer::SetColor(int index) {
    Tint(modifyColorrrrrs, index);
    Tint(explodeTints, index);
    Tint(flashTints, index);
    Tint(flashFeverTints, index);
    Tint(flashFeverBackTints, index);
    if (auto* scene = ui::SceneColorChanger::Instance()) scene->ChangeColor(index);
    if (sword_) {
        // While a sword skin change is in progress the sword keeps its present colour; the rest of
        // the character, the skate included, is still tinted.
        if (!skins::SwordSkinChanger::Instance().InChangeSkin()) sword_->ChangeColorSprite(index);
    }
    if (skate_) skate_->ChangeColor(index);
}

void IPlayer::SetOriginalColor() {
    // The index is stored here because SetColor does not write it; skipping this would leave
    // playerInfo at odds with the colour on screen.
    playerInfo.colorIndex = data::GameState::GameFirstColor();
    SetColor(playerInfo.colorIndex);
}

void IPlayer::ChangeOriColor() {
    // With only one of the two held, neither is recoloured. Unlike SetColor, this path does not
    // ask whether a sword skin change is in progress, and it leaves playerInfo.colorIndex alone.
    if (!sword_ || !skate_) return;
    sword_->ChangeColorSprite(data::GameState::GameFirstColor());
    skate_->ChangeColor(data::GameState::GameFirstColor());
}

int IPlayer::GetHp() {
    const auto& song = data::GameState::PlaySong;
    // No selected song counts as an ordinary one and gives 1. The handlers then edit hp in place,
    // one after another: on the first song, a handler adding 2 turns 4 into 6.
    int hp = song && song->SongId == core::GameConst::firstSongId() ? 4 : 1;
    // No clamp: a buff decides the health it grants, more than the usual maximum included.
    if (ChangeHpEvent) ChangeHpEvent.Invoke(hp);
    return hp;
}

void IPlayer::OnReduceHp(int reduceNum) {
    auto* binding = PlayerBinding();
    if (binding == nullptr || binding->HpText() == nullptr) return;
    engine::ui::WorldText* text = binding->HpText();
    text->SetText(std::string(str::kHpLossPrefix) + std::to_string(reduceNum) + std::string(str::kHpLossSuffix));
    engine::Color c = text->GetColor();
    c.a = 1.0f;
    text->SetColor(c);
    // A text still rising from an earlier hit is brought back home, so each new loss starts from
    // the same place at full alpha.
    text->GetTransform().SetLocalPosition(hpTextHome);
    if (GetGameObject().ActiveInHierarchy()) StartTask(PlayerHpTextRoutine(engine::Ref<engine::Transform>(&text->GetTransform())));
}

engine::Task IPlayer::PlayerHpTextRoutine(engine::Ref<engine::Transform> hpTxtTs) {
    float elapsed = 0.0f;
    const float speed = 0.5f;
    // Waiting one frame first leaves the text at home with full alpha before the movement and fade
    // begin.
    co_await engine::NextFrame();
    // The reference is tested again after every wait, since the text may be destroyed between
    // frames; the task then simply ends.
    while (hpTxtTs) {
        auto* text = hpTxtTs->GetGameObject().GetComponent<engine::ui::WorldText>();
        if (text == nullptr) co_return;
        elapsed += engine::Time::DeltaTime();
        engine::Color c = text->GetColor();
        // A fixed step a frame, not a second.
        c.a -= 0.02f;
        // The rise follows elapsed time while the fade follows frames. At 60 frames a second the
        // fade takes about 50 frames, or 0.83 s, in which the text climbs about 0.42 units.
        hpTxtTs->Translate(hpTxtTs->Up() * (speed * engine::Time::DeltaTime()), engine::Space::World);
        // Whichever limit comes first ends the task. At 30 frames a second the one-second limit
        // wins after about 30 frames, when alpha is still near 0.4, so alpha is forced to 0 to
        // keep a half-faded text from staying on screen.
        if (elapsed > 1.0f || c.a <= 0.0f) {
            c.a = 0.0f;
            text->SetColor(c);
            co_return;
        }
        text->SetColor(c);
        co_await engine::NextFrame();
    }
}

void IPlayer::SetHasShield(bool value) {
    // The flag is the actual state and is set even when there is no shield object to show or hide,
    // so HasShield does not depend on the binding.
    hasShield = value;
    if (auto* shield = PlayerShield()) {
        if (value) shield->Show();
        else shield->Hide();
    }
}

PlayerShield* IPlayer::PlayerShield() const {
    return m_playerBinding ? m_playerBinding->PlayerShield() : nullptr;
}

PlayerSurfaceEffect* IPlayer::PlayerSurfaceEffect() const {
    return m_playerBinding ? m_playerBinding->PlayerSurfaceEffect() : nullptr;
}

// Every reference and list is overwritten on each call, so a null argument clears what an earlier
// load left in its place. Tint lists are built only for the explosion, the flash and the two fever
// flashes; the other objects get a particle reference but no tint list.
void IPlayer::LoadExploadeEffect(engine::GameObject* obj, engine::GameObject* explodBackObj, engine::GameObject* objBig,
                                 engine::GameObject* explodBackBigObj, engine::GameObject* explodWSTxtObj,
                                 engine::GameObject* flashObj, engine::GameObject* flashBackObj,
                                 engine::GameObject* flashFeverObj, engine::GameObject* flashFeverBackObj) {
    explodeObj = obj;
    explodeTints = TintsOf(obj);
    flashTints = TintsOf(flashObj);
    // Tints are gathered from the first child downwards, so a tint component on the fever object
    // itself is not included. The child count is tested first because GetChild(0) needs a child.
    flashFeverTints = TintsOf(flashFeverObj && flashFeverObj->GetTransform().ChildCount() > 0
                                  ? &flashFeverObj->GetTransform().GetChild(0)->GetGameObject()
                                  : nullptr);
    flashFeverBackTints = TintsOf(flashFeverBackObj && flashFeverBackObj->GetTransform().ChildCount() > 0
                                      ? &flashFeverBackObj->GetTransform().GetChild(0)->GetGameObject()
                                      : nullptr);
    explodeEffect = FirstChildEffect(obj);
    flashEffect = FirstChildEffect(flashObj);
    flashBackEffect = FirstChildEffect(flashBackObj);
    explodeBackEffect = FirstChildEffect(explodBackObj);
    explodeBigTs = objBig ? &objBig->GetTransform() : nullptr;
    explodeBackBigTs = explodBackBigObj ? &explodBackBigObj->GetTransform() : nullptr;
    explodeBigEffect = FirstChildEffect(objBig);
    explodeBackBigEffect = FirstChildEffect(explodBackBigObj);
    flashFeverEffect = FirstChildEffect(flashFeverObj);
    flashFeverBackEffect = FirstChildEffect(flashFeverBackObj);
    explodeWSTextEffect = FirstChildEffect(explodWSTxtObj);
    // Both conditions must hold for the effects to play once on loading: device level 2 with no
    // settlement yet plays them, while level 3, or level 2 after one settlement, does not. The
    // fever flashes also need the fever switch.
    if (core::GameUtils::DeviceLevel() <= 2 && data::GameState::SettlementTimes() == 0) {
        for (const auto* e : {&explodeEffect, &flashEffect, &flashBackEffect, &explodeBackEffect, &explodeBigEffect,
                              &explodeBackBigEffect, &explodeWSTextEffect}) {
            PlayIf(*e);
        }
        if (data::GameState::FeverSwitch()) {
            PlayIf(flashFeverEffect);
            PlayIf(flashFeverBackEffect);
        }
    }
}

void IPlayer::LoadDiamondExploadEffect(engine::GameObject* obj) {
    // Here the particle system sits on the object itself, not on its first child as with the other
    // effects. A null object clears the reference, and PlayDiamondExplodeEffect then returns at
    // once.
    diamondExplodeEffect = obj ? obj->GetComponent<engine::ParticleSystem>() : nullptr;
}

void IPlayer::PlayExplodeEffect() {
    PlayIf(explodeEffect);
    if (data::GameState::IsHalloweenScene()) PlayIf(explodeWSTextEffect);
}

void IPlayer::PlayExplodeBackEffect() {
    PlayIf(explodeBackEffect);
    if (data::GameState::IsHalloweenScene()) PlayIf(explodeWSTextEffect);
}

void IPlayer::PlayExplodeBigEffect() {
    // The default actor (3033) strikes straight: its blast is drawn level, the others' diagonally.
    if (explodeBigTs) {
        // The angle is set on every call instead of at load, so a change of the selected actor
        // shows in the next blast.
        explodeBigTs->SetLocalEulerAngles({0.0f, 0.0f, data::GameState::SelectedPlayerId() == 3033 ? 0.0f : 45.0f});
    }
    PlayIf(explodeBigEffect);
    if (data::GameState::IsHalloweenScene()) PlayIf(explodeWSTextEffect);
}

void IPlayer::PlayExplodeBackBigEffect() {
    if (explodeBackBigTs) {
        explodeBackBigTs->SetLocalEulerAngles({0.0f, 0.0f, data::GameState::SelectedPlayerId() == 3033 ? 0.0f : 45.0f});
    }
    PlayIf(explodeBackBigEffect);
    if (data::GameState::IsHalloweenScene()) PlayIf(explodeWSTextEffect);
}

void IPlayer::PlaySwordFlashEffect() {
    // InFever also answers false when there is no window, so without this return the ordinary
    // flash would play outside a level.
    if (!screens::IngameWnd::Exist()) return;
    PlayIf(InFever() ? flashFeverEffect : flashEffect);
}

void IPlayer::PlaySwordFlashBackEffect() {
    if (!screens::IngameWnd::Exist()) return;
    PlayIf(InFever() ? flashFeverBackEffect : flashBackEffect);
}

void IPlayer::PlayDiamondExplodeEffect() {
    if (!diamondExplodeEffect) return;
    if (auto* binding = PlayerBinding(); binding != nullptr && binding->ExplodeParent() != nullptr) {
        // The effect is moved to the explode parent before it plays; without a binding or parent
        // it plays wherever it already is.
        diamondExplodeEffect->GetTransform().SetPosition(binding->ExplodeParent()->Position());
    }
    if (auto* mover = diamondExplodeEffect->GetGameObject().GetComponent<Mover>()) mover->Move(true);
    diamondExplodeEffect->Play();
}

void IPlayer::PlayHitSoundEffect() { MusicPlayer::Instance()->PlaySound(playerInfo.hitEffectSound); }

void IPlayer::PlayChangeSwordEffect() { PlayIf(ChangeSwordEffect); }
void IPlayer::PlayChangeSkateEffect() { PlayIf(ChangeSkateEffect); }
void IPlayer::PlayChangeClothEffect() {
    if (auto* binding = PlayerBinding(); binding != nullptr && binding->ChangeClothEffect() != nullptr) {
        binding->ChangeClothEffect()->Play();
    }
}

void IPlayer::PlayTail(bool play) {
    // This applies to stopping as well as starting: id 5106 still goes on, while 5107 leaves tail,
    // trails and task untouched.
    if (data::SkateTable::Instance().SkateId() > 5106) return;
    if (play) {
        PlayIf(tail);
        // The earlier task is stopped first so that only one lengthens the trails; two together
        // would add 0.02 a frame instead of 0.01.
        StopTask(trailRoutine);
        trailRoutine = GetGameObject().ActiveInHierarchy() ? StartTask(PlayerTrailRoutine()) : engine::TaskHandle{};
        if (trail1) trail1->SetEnabled(true);
        if (trail2) trail2->SetEnabled(true);
    } else {
        StopTask(trailRoutine);
        trailRoutine = {};
        if (tail) tail->Stop();
        // Setting the time to 0 as well as disabling the trail lets the next start grow it from
        // nothing again.
        for (auto* t : {&trail1, &trail2}) {
            if (!*t) continue;
            (*t)->SetTime(0.0f);
            (*t)->SetEnabled(false);
        }
    }
}

engine::Task IPlayer::PlayerTrailRoutine() {
    // A fixed step a frame: about 50 frames from 0 to 0.5 s.
    while (trail1 && trail1->Time() < 0.5f) {
        trail1->SetTime(trail1->Time() + 0.01f);
        if (trail2) trail2->SetTime(trail2->Time() + 0.01f);
        co_await engine::NextFrame();
    }
    // Fifty float additions of 0.01 need not land exactly on 0.5, so both trails are set to the
    // final length. With no trail1 the loop is skipped and trail2 gets its full length at once.
    if (trail1) trail1->SetTime(0.5f);
    if (trail2) trail2->SetTime(0.5f);
}

void IPlayer::StartGame() {
    // The whole object is switched off for the level, not just the particles; EndGame switches it
    // on again.
    if (ChangeSwordEffect) ChangeSwordEffect->GetGameObject().SetActive(false);
    if (ChangeSkateEffect) ChangeSkateEffect->GetGameObject().SetActive(false);
    PlayTail(true);
}

void IPlayer::EndGame() {
    if (ChangeSwordEffect) ChangeSwordEffect->GetGameObject().SetActive(true);
    if (ChangeSkateEffect) ChangeSkateEffect->GetGameObject().SetActive(true);
    PlayTail(false);
    if (auto* surface = PlayerSurfaceEffect()) surface->EndGame();
}

// The explosion's layer reset goes through the layer changer, a no-op here: the explosion's
// effects already draw on the layer they need, so the call is kept only as the sequence's step.
void IPlayer::ExplodeResetLayer() { ui::LayerUtil::ChangeChildrenLayer(explodeObj.Get(), 0); }

void IPlayer::ShowPlayerInGame() { GetTransform().SetPosition({0.0f, 1.653f, -4.5f}); }

void IPlayer::ResetPosition() {
    // This is a local position, relative to the parent, whereas ShowPlayerInGame sets a world
    // position; the result here depends on the parent set by SetParent.
    GetTransform().SetLocalPosition(skins::PlayerManager::Instance()->playerOriginalPos);
}

void IPlayer::SetParent(engine::Transform* parent) { GetTransform().SetParent(parent, true); }

void IPlayer::SetAntlerParentActive(bool active) {
    if (m_antlerParentGo) m_antlerParentGo->SetActive(active);
}

}  // namespace gameplay
