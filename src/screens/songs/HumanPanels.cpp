/*
 * Runs two character panels whose locked actors are paid for by a rewarded advert, both by way of
 * ShowUnlockAdvert and PlayerManager::UnlockHuman2. In HumanUnlockPanel the blink is a chain:
 * ResetHead and PresetHead each write a look and start the routine that calls the other after a
 * wait, with blinkTask_ holding the pending step. In HumanTabPanel the listeners bound by Start do
 * the work, and SelectTabRoutine picks a tab by switching its toggle, not by changing the model
 * itself. Whether an actor is locked is asked of ActorTable each time, not kept in a member.
 */
#include "src/screens/songs/HumanPanels.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Material.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameUtils.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongStrings.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdsManager.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(LevelItemContainer, engine::Component)

namespace {

// An actor without a row in the table counts as locked.
bool ActorUnlocked(int id) {
    const auto actor = data::ActorTable::Instance().GetItem(id);
    return actor && actor->IsUnlock();
}

gameplay::skins::PlayerManager* Players() { return gameplay::skins::PlayerManager::Instance(); }

// A reference that yields null is skipped, here and in SetTextColor, so a panel still works with
// parts of its layout unset.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetTextColor(const engine::Ref<engine::ui::Text>& text, bool selected) {
    if (engine::ui::Text* t = text.Get()) t->SetColor(selected ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
}

// The reward is registered before the advert is asked for, so it is in place however soon the
// advert pays. The position tells the two panels apart; the place name is the same for both.
void ShowUnlockAdvert(std::function<void()> reward, std::string_view position) {
    services::AdsManager::Instance().AddRewardedViewCallback(std::move(reward), position, str::kAdWhereCharacter);
    app::GameHelper::ShowRewardAd(services::AdPlacement::UnlockEquip, nullptr, nullptr, true);
}

}  // namespace

// ---- HumanUnlockPanel -----------------------------------------------------------------------

void HumanUnlockPanel::DeclareFields(engine::FieldList<HumanUnlockPanel>& f) {
    f.Add("HumanManBtn", &HumanUnlockPanel::HumanManBtn);
    f.Add("m_headMeshRender", &HumanUnlockPanel::m_headMeshRender);
}

void HumanUnlockPanel::SetHumanBtnActive(bool active) {
    if (engine::ui::Button* button = HumanManBtn.Get()) button->GetGameObject().SetActive(active);
}

void HumanUnlockPanel::Start() {
    // The layout decides when the panel shows; until then the blink waits for the next enable.
    GetGameObject().SetActive(false);
    // With the panel hidden and the actor locked, this writes the neutral look and binds the
    // button, but RunBlink drops the blink task.
    RefreshHumanBtn();
}

void HumanUnlockPanel::OnEnable() {
    if (GetGameObject().ActiveInHierarchy()) refreshTask_ = StartTask(RefreshRoutine());
}

// Both handles are stopped: refreshTask_ may still be waiting out its frame, and if it ran later
// it would rewrite the shared material for a hidden panel.
void HumanUnlockPanel::OnDisable() {
    refreshTask_.Stop();
    blinkTask_.Stop();
}

engine::Task HumanUnlockPanel::RefreshRoutine() {
    co_await engine::NextFrame();
    RefreshHumanBtn();
}

// The button ends up hidden in both cases. For an unlocked actor nothing else happens: the head
// and the listener are left alone, and no new blink starts.
void HumanUnlockPanel::RefreshHumanBtn() {
    SetHumanBtnActive(false);
    if (ActorUnlocked(kActorId)) return;
    ResetHead();
    if (engine::ui::Button* button = HumanManBtn.Get()) {
        // This runs again after each enable, so the old listener goes first; otherwise one click
        // would ask for several adverts.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClickHumanMan(); });
    }
}

// values[i] goes to kHeadProperties[i], so kPresetLook must keep that table's order: its first
// value, -0.03, lands on the first property. The material keeps the last values written after the
// blink stops, and any other renderer sharing it shows them too.
void HumanUnlockPanel::WriteHead(const std::array<float, 7>& values) {
    engine::MeshRenderer* head = m_headMeshRender.Get();
    const std::shared_ptr<engine::Material> material = head != nullptr ? head->GetSharedMaterial() : nullptr;
    if (!material) return;
    for (std::size_t i = 0; i < values.size(); ++i) material->SetFloat(std::string(str::kHeadProperties[i]), values[i]);
}

// Keeps at most one step pending. While the blink is under way, the call comes from the last
// statement of the routine held in blinkTask_, so stopping that routine loses no work.
void HumanUnlockPanel::RunBlink(engine::Task task) {
    blinkTask_.Stop();
    // A hidden panel keeps the look it was given; the cycle starts again on the next enable.
    if (GetGameObject().ActiveInHierarchy()) blinkTask_ = StartTask(std::move(task));
}

// The empty braces give seven zeros, the neutral look. Counted from this call, the preset look
// comes at 2 s, the neutral one again at 3 s and the preset at 5 s.
void HumanUnlockPanel::ResetHead() {
    WriteHead({});
    RunBlink(PresetHeadRoutine());
}

void HumanUnlockPanel::PresetHead() {
    WriteHead(kPresetLook);
    RunBlink(ResetHeadRoutine());
}

engine::Task HumanUnlockPanel::PresetHeadRoutine() {
    co_await waitNeutral_;
    PresetHead();
}

engine::Task HumanUnlockPanel::ResetHeadRoutine() {
    co_await waitPreset_;
    ResetHead();
}

void HumanUnlockPanel::OnClickHumanMan() {
    engine::Ref<HumanUnlockPanel> self(this);
    ShowUnlockAdvert(
        [self] {
            if (HumanUnlockPanel* panel = self.Get()) panel->OnHumanManRewarded();
        },
        str::kAdPosHumanUnlockPanel);
}

void HumanUnlockPanel::OnHumanManRewarded() {
    app::GameHelper::OpenRewardPopWndHumanHead();
    SetHumanBtnActive(false);
    if (auto* players = Players()) players->UnlockHuman2(kActorId);
}

// ---- HumanTabPanel --------------------------------------------------------------------------

void HumanTabPanel::DeclareFields(engine::FieldList<HumanTabPanel>& f) {
    f.Add("HumanWomanToggle", &HumanTabPanel::HumanWomanToggle);
    f.Add("HumanManToggle", &HumanTabPanel::HumanManToggle);
    f.Add("m_HumanWomanToggleRts", &HumanTabPanel::m_HumanWomanToggleRts);
    f.Add("m_HumanManToggleRts", &HumanTabPanel::m_HumanManToggleRts);
    f.Add("m_humanManAdGo", &HumanTabPanel::m_humanManAdGo);
    f.Add("m_manNameTxt", &HumanTabPanel::m_manNameTxt);
    f.Add("m_womanNameTxt", &HumanTabPanel::m_womanNameTxt);
    f.Add("m_manSelectGo", &HumanTabPanel::m_manSelectGo);
    f.Add("m_manUnSelectGo", &HumanTabPanel::m_manUnSelectGo);
    f.Add("m_womanSelectGo", &HumanTabPanel::m_womanSelectGo);
    f.Add("m_womanUnSelectGo", &HumanTabPanel::m_womanUnSelectGo);
}

void HumanTabPanel::RefreshManAdMark() { SetShown(m_humanManAdGo, !ActorUnlocked(kManId)); }

void HumanTabPanel::Start() {
    RefreshManAdMark();
    if (core::GameUtils::IsPad()) {
        const float shift = SongListWnd::IsVisible() ? kPadShiftSongList : kPadShiftOther;
        for (engine::ui::RectTransform* rect : {m_HumanWomanToggleRts.Get(), m_HumanManToggleRts.Get()}) {
            // The shift is added to the position the layout gave, so it must be applied once only:
            // x = 100 becomes 295 beside the song list or 230 elsewhere, and a second pass would
            // move it further.
            if (rect != nullptr) rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2(shift, 0.0f));
        }
    }
    if (engine::ui::Toggle* woman = HumanWomanToggle.Get()) {
        woman->onValueChanged.RemoveAllListeners();
        woman->onValueChanged.AddListener([this](bool on) { OnWomanToggle(on); });
    }
    if (engine::ui::Toggle* man = HumanManToggle.Get()) {
        man->onValueChanged.RemoveAllListeners();
        man->onValueChanged.AddListener([this](bool on) { OnManToggle(on); });
    }
}

void HumanTabPanel::OnEnable() {
    if (GetGameObject().ActiveInHierarchy()) StartTask(SelectTabRoutine());
}

engine::Task HumanTabPanel::SelectTabRoutine() {
    co_await engine::NextFrame();
    // Read after the wait, so an id set during the frame of the enable still counts. An id that
    // belongs to neither tab, such as 3025, leaves both toggles as they are.
    const int onShow = data::GameState::ReviewPlayerId;
    if (onShow == kWomanId) {
        if (engine::ui::Toggle* woman = HumanWomanToggle.Get()) woman->SetIsOn(true);
    } else if (onShow == kManId) {
        if (engine::ui::Toggle* man = HumanManToggle.Get()) man->SetIsOn(true);
    }
    RefreshManAdMark();
}

void HumanTabPanel::OnWomanToggle(bool on) {
    // Only the toggle being turned on acts, so the one being turned off does not restyle the tabs
    // as well.
    if (!on) return;
    SetTextColor(m_womanNameTxt, true);
    SetTextColor(m_manNameTxt, false);
    SetShown(m_womanSelectGo, true);
    SetShown(m_womanUnSelectGo, false);
    SetShown(m_manSelectGo, false);
    SetShown(m_manUnSelectGo, true);
    if (auto* players = Players()) {
        // The man's lock decides here, not the woman's: once 3020 is unlocked the model is
        // changed, until then the woman is put on show through ReviewHumanModel.
        if (ActorUnlocked(kManId)) players->ChangeHumanModel(kWomanId);
        else players->ReviewHumanModel(kWomanId, false, true);
    }
    core::MessageDispatcher::SendMessage(core::EventNames::ChangePlayerHumanModel);
    RefreshManAdMark();
}

// Shared by the toggle of an unlocked man and by the advert's reward, so both leave the tabs
// looking the same. It does not touch the model.
void HumanTabPanel::ShowManSelected() {
    SetTextColor(m_womanNameTxt, false);
    SetTextColor(m_manNameTxt, true);
    SetShown(m_womanSelectGo, false);
    SetShown(m_womanUnSelectGo, true);
    SetShown(m_manSelectGo, true);
    SetShown(m_manUnSelectGo, false);
}

void HumanTabPanel::OnManToggle(bool on) {
    if (!on) return;
    if (ActorUnlocked(kManId)) {
        ShowManSelected();
        if (auto* players = Players()) players->ChangeHumanModel(kManId);
    } else {
        // The toggle stays on while the advert runs, and after one that did not pay: the woman's
        // look and model remain until the reward.
        engine::Ref<HumanTabPanel> self(this);
        ShowUnlockAdvert(
            [self] {
                if (HumanTabPanel* panel = self.Get()) panel->OnManAdvertRewarded();
            },
            str::kAdPosHumanTab);
    }
    // Sent in both branches, so also when the man is still locked and the advert has only been
    // asked for.
    core::MessageDispatcher::SendMessage(core::EventNames::ChangePlayerHumanModel);
    RefreshManAdMark();
}

// Applies the look that OnManToggle held back for a locked man. The marker is hidden directly
// instead of through RefreshManAdMark, so it goes whatever the table reports at this moment.
void HumanTabPanel::OnManAdvertRewarded() {
    ShowManSelected();
    if (auto* players = Players()) players->UnlockHuman2(kManId);
    SetShown(m_humanManAdGo, false);
}

}  // namespace screens
