/*
 * Turns each animation request into a parameter change that is first recorded in a name-value list
 * and then sent to the animator, if there is one. The record lets trigger counts and bools be read
 * back on a player without an animator. The four attack methods also run a callback after their
 * trigger, and a sword change empties those callbacks. Moves and emotes start a timed task that
 * undoes their state later, and only while the object is active in the hierarchy.
 */
#include "src/gameplay/PlayerHuman.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(PlayerHuman, IPlayer)
ENGINE_DEFINE_COMPONENT(PlayerEmo, engine::Component)

void PlayerHuman::DeclareFields(engine::FieldList<PlayerHuman>& f) {
    f.Add("BodyRenderer", &PlayerHuman::BodyRenderer);
    f.Add("WeaponParent", &PlayerHuman::WeaponParent);
    f.Add("SkateParent", &PlayerHuman::SkateParent);
    f.Add("ClothParent", &PlayerHuman::ClothParent);
    f.Add("animator", &PlayerHuman::animator);
}

namespace {
// Linear search by exact, case-sensitive name, null when absent. The pointer goes into the
// vector's own storage, so use it at once: a later emplace_back on the same list may move the
// elements and leave it dangling.
template <typename V>
V* Find(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    for (auto& [k, v] : list) {
        if (k == name) return &v;
    }
    return nullptr;
}
template <typename V>
const V* Find(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    for (const auto& [k, v] : list) {
        if (k == name) return &v;
    }
    return nullptr;
}
}  // namespace

void PlayerHuman::Awake() {
    IPlayer::Awake();
    if (auto* binding = PlayerBinding(); binding != nullptr && binding->DiMeshRenderer() != nullptr) {
        binding->DiMeshRenderer()->SetSortingOrder(60);
    }
    // The parameter names are fixed: their records are made once, so setting one allocates nothing.
    for (std::string_view n : {PlayerAnimParams::ATTACK, PlayerAnimParams::LEFT, PlayerAnimParams::RIGHT,
                               PlayerAnimParams::RUN, PlayerAnimParams::ATTACKUP, PlayerAnimParams::Win,
                               PlayerAnimParams::AttackNormal, PlayerAnimParams::AttackUpNormal, PlayerAnimParams::Fail,
                               PlayerAnimParams::IdleFail, PlayerAnimParams::IdleWin, PlayerAnimParams::IdleNormal,
                               PlayerAnimParams::ATTACKRoll, PlayerAnimParams::surfaceStart,
                               PlayerAnimParams::surfaceEnd}) {
        triggers_.emplace_back(std::string(n), 0);
    }
    // These two are bools, not triggers: they hold their value until set again, so death lasts
    // until PlayReviveAnim. Floats get no entry here; the first SetAnimFloat of a name appends it.
    bools_.emplace_back(std::string(PlayerAnimParams::Die), false);
    bools_.emplace_back(std::string(PlayerAnimParams::Sprint), false);
}

// Null is ignored and the current skate stays, unlike OnChangeSword, which passes null on to
// SetSword.
void PlayerHuman::OnChangeSkate(skins::ISkate* skate) {
    if (skate == nullptr) return;
    SetSkate(skate);
    skate->ChangeDefaultColor();
}

void PlayerHuman::OnChangeSword(skins::ISword* sword) {
    // The callbacks are emptied before SetSword, so those tied to the previous sword can't fire
    // with the new one, while any installed from that call on are kept. Clearing them afterwards
    // would wipe the new ones.
    PlayHitAction = nullptr;
    PlayHitUpAction = nullptr;
    PlayAttackNormalAction = nullptr;
    PlayAttackUpNormalAction = nullptr;
    SetSword(sword);
    if (sword == nullptr) return;
    // The record is looked up by the table's current SwordId, not from the sword passed in, so
    // that id must already match the model. With no record, the sword is coloured by the player's
    // colour index.
    const auto record = data::SwordTable::Instance().GetItem(data::SwordTable::Instance().SwordId());
    // A sword whose record has colour 2 keeps its own look.
    if (record && record->Color == 2) sword->ChangeDefaultSprite();
    else sword->ChangeColorSprite(playerInfo.colorIndex);
}

// A call during a running emote replaces it: the old object is hidden and its hide task stopped,
// otherwise that task would cut the new emote short. An empty set does nothing.
void PlayerEmo::ShowEmo() {
    if (m_emoGos.empty()) return;
    if (isShowing) {
        // The list is public and may have shrunk since the index was drawn, so the index is
        // checked again before use.
        if (shownIndex < static_cast<int>(m_emoGos.size()) && m_emoGos[shownIndex]) m_emoGos[shownIndex]->SetActive(false);
        StopTask(emoRoutine);
    }
    isShowing = true;
    // The size is passed as the upper bound and the result is used directly as an index, so Range
    // must exclude it: three emotes give 0, 1 or 2. The same emote may come up twice running.
    shownIndex = engine::Random::Range(0, static_cast<int>(m_emoGos.size()));
    if (m_emoGos[shownIndex]) m_emoGos[shownIndex]->SetActive(true);
    // On an inactive object no hide task starts and the handle is emptied. The emote then stays
    // marked as showing, and the next ShowEmo hides it first.
    emoRoutine = GetGameObject().ActiveInHierarchy() ? StartTask(PlayerEmoHideRoutine()) : engine::TaskHandle{};
}

engine::Task PlayerEmo::PlayerEmoHideRoutine() {
    co_await emoWait;
    isShowing = false;
    if (shownIndex < static_cast<int>(m_emoGos.size()) && m_emoGos[shownIndex]) m_emoGos[shownIndex]->SetActive(false);
}

void PlayerEmo::OnDestroy() { StopTask(emoRoutine); }

// The count goes up even without an animator, and nothing here lowers it: two PlayHitAnim calls
// add 2 to TriggerCount for "attack", whether or not the animator has consumed them.
void PlayerHuman::Trigger(std::string_view name) {
    if (int* count = Find(triggers_, name)) ++*count;
    else triggers_.emplace_back(std::string(name), 1);
    if (animator) animator->SetTrigger(std::string(name));
}

void PlayerHuman::SetBool(std::string_view name, bool value) {
    if (bool* b = Find(bools_, name)) *b = value;
    else bools_.emplace_back(std::string(name), value);
    if (animator) animator->SetBool(std::string(name), value);
}

void PlayerHuman::SetAnimFloat(std::string_view name, float value) {
    if (float* f = Find(floats_, name)) *f = value;
    else floats_.emplace_back(std::string(name), value);
    if (animator) animator->SetFloat(std::string(name), value);
}

// The animator's own value wins when there is one; the recorded value only stands in for it, and a
// name never set gives 0.
float PlayerHuman::GetAnimFloat(std::string_view name) const {
    if (animator) return animator->GetFloat(std::string(name));
    const float* f = Find(floats_, name);
    return f ? *f : 0.0f;
}

int PlayerHuman::TriggerCount(std::string_view name) const {
    const int* c = Find(triggers_, name);
    return c ? *c : 0;
}

bool PlayerHuman::BoolParam(std::string_view name) const {
    const bool* b = Find(bools_, name);
    return b && *b;
}

// The trigger is set before the callback runs, so the callback already sees the raised count. An
// empty callback is skipped, since calling an empty std::function throws.
void PlayerHuman::PlayHitAnim() {
    Trigger(PlayerAnimParams::ATTACK);
    if (PlayHitAction) PlayHitAction();
}
void PlayerHuman::PlayHitUpAnim() {
    Trigger(PlayerAnimParams::ATTACKUP);
    if (PlayHitUpAction) PlayHitUpAction();
}
void PlayerHuman::PlayAttackNormal() {
    Trigger(PlayerAnimParams::AttackNormal);
    if (PlayAttackNormalAction) PlayAttackNormalAction();
}
void PlayerHuman::PlayAttackUpNormal() {
    Trigger(PlayerAnimParams::AttackUpNormal);
    if (PlayAttackUpNormalAction) PlayAttackUpNormalAction();
}
void PlayerHuman::PlayAttackRollAnim() { Trigger(PlayerAnimParams::ATTACKRoll); }
void PlayerHuman::PlayRunAnim() { Trigger(PlayerAnimParams::RUN); }

void PlayerHuman::PlayMoveLeftAnim() { PlayMove(PlayerAnimParams::LEFT); }
void PlayerHuman::PlayMoveRightAnim() { PlayMove(PlayerAnimParams::RIGHT); }

void PlayerHuman::PlayMove(std::string_view trigger) {
    // The player's own flag, whatever its parents.
    if (!GetGameObject().ActiveSelf()) return;
    // A player that is active itself but sits under an inactive parent still gets the trigger, but
    // no reset task, so its moveDir stays as it is.
    Trigger(trigger);
    // Each move clears the direction 0.1 s later; earlier ones are not stopped.
    if (GetGameObject().ActiveInHierarchy()) StartTask(PlayerMoveResetRoutine());
}

// Every move brings its own reset. With moves at 0 s and 0.06 s, moveDir is cleared at about 0.1 s
// and again at 0.16 s.
engine::Task PlayerHuman::PlayerMoveResetRoutine() {
    co_await moveResetWait;
    playerInfo.moveDir = 0;
}

// One method both starts and ends the sprint: SprintCommand passes the player's current isSprint
// flag, so the flag must be updated before the command is executed.
void PlayerHuman::PlaySprintAnim(bool bo) { SetBool(PlayerAnimParams::Sprint, bo); }
void PlayerHuman::PlaySurfaceStartAnim() { Trigger(PlayerAnimParams::surfaceStart); }
void PlayerHuman::PlaySurfaceEndAnim() { Trigger(PlayerAnimParams::surfaceEnd); }
void PlayerHuman::PlayDieAnim() { SetBool(PlayerAnimParams::Die, true); }
void PlayerHuman::PlayReviveAnim() { SetBool(PlayerAnimParams::Die, false); }
void PlayerHuman::PlayFailAnim() { Trigger(PlayerAnimParams::Fail); }
void PlayerHuman::PlayWinAnim() { Trigger(PlayerAnimParams::Win); }
void PlayerHuman::PlayIdleNormal() { Trigger(PlayerAnimParams::IdleNormal); }
void PlayerHuman::PlayIdleFail() { Trigger(PlayerAnimParams::IdleFail); }
void PlayerHuman::PlayIdleWin() { Trigger(PlayerAnimParams::IdleWin); }

}  // namespace gameplay
