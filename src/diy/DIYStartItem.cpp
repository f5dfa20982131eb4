/*
 * Shows an own-song entry as either an advert button or a play button, and takes both through to a
 * permission request. SetDataToScanning picks the face from membership and the already-played
 * flag; Start, membership messages and StartScan all run it. Play clicks and ticket spending call
 * StartScan at once, while an advert reaches it through OnRewardedAdDone. Ticket messages refresh
 * only the icons of the advert button.
 */
#include "src/diy/DIYStartItem.h"

#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/PermissionHelper.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/diy/DiyStrings.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticHelper.h"
#include "src/ui/UIRoot.h"

namespace diy {

ENGINE_DEFINE_COMPONENT(DIYStartItem, engine::Component)

namespace {
void Show(engine::GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}
// Gives null for an unbound button, which Show ignores, so a face lacking one of its buttons still
// switches.
engine::GameObject* ObjectOf(const engine::Ref<engine::ui::Button>& button) {
    return button ? &button->GetGameObject() : nullptr;
}
// The player's resources; a record of its own before the account is made (tickets read 0).
std::shared_ptr<data::PlayerResources> Account() {
    // Handed out as a shared pointer so that the fallback record lives as long as the caller holds
    // it; it is not stored in GameState, so changes to it would be lost.
    return data::GameState::mAccount ? data::GameState::mAccount : std::make_shared<data::PlayerResources>();
}
void PlayMySong() {
    services::AnalyticHelper::FireEvent(std::string(str::kDiyPlayMySongEvent), nullptr, false, false, false);
}
}  // namespace

void DIYStartItem::Start() {
    // OnDestroy names the same object, event and method to take each listener off, so a change to
    // either registration has to be made in both places.
    core::MessageDispatcher::AddListener(&GetGameObject(), core::EventNames::VIPStateChanged,
                                         core::MessageHandler(this, &DIYStartItem::VIPStateRefresh));
    core::MessageDispatcher::AddListener(&GetGameObject(), core::EventNames::ChangeAdTicketNum,
                                         core::MessageHandler(this, &DIYStartItem::OnAdTicketChanged));
    if (engine::ui::Button* b = m_adBtn.Get()) b->onClick.AddListener([this] { OnAdClick(); }, this);
    if (engine::ui::Button* b = m_playBtn.Get()) b->onClick.AddListener([this] { OnPlayClick(); }, this);
    SetDataToScanning();
    languageToken_ = data::LanguageManager::Instance().OnLanguageChange.Add([this] { OnLanguageChanged(); }, this);
}

void DIYStartItem::OnEnable() {
    if (engine::Component* hits = m_graphicRaycaster.Get()) hits->SetEnabled(true);
}

void DIYStartItem::OnDestroy() {
    core::MessageDispatcher::RemoveListener(&GetGameObject(), core::EventNames::VIPStateChanged,
                                            core::MessageHandler(this, &DIYStartItem::VIPStateRefresh));
    core::MessageDispatcher::RemoveListener(&GetGameObject(), core::EventNames::ChangeAdTicketNum,
                                            core::MessageHandler(this, &DIYStartItem::OnAdTicketChanged));
    if (languageToken_ != 0) data::LanguageManager::Instance().OnLanguageChange.Remove(languageToken_);
    // Zero means no subscription, so a repeated call does not remove the token twice.
    languageToken_ = 0;
}

void DIYStartItem::SetDataToScanning() {
    // A non-member with the flag at 0 gets the advert face; once StartScan sets it to 1, the play
    // face. A member gets the play face whatever the flag says.
    const bool advert = !data::GameState::IsVIP() && data::GameState::DIYADIsAlreadyPlay() == 0;
    Show(ObjectOf(m_adBtn), advert);
    Show(ObjectOf(m_playBtn), !advert);
    if (advert) RefreshAdIcon();
}

void DIYStartItem::VIPStateRefresh(core::Message&) { SetDataToScanning(); }
void DIYStartItem::OnAdTicketChanged(core::Message&) { RefreshAdIcon(); }

void DIYStartItem::RefreshAdIcon() {
    const bool ticket = Account()->AdTicket() >= 1;
    Show(m_adIcon.Get(), !ticket);
    Show(m_adTicketGo.Get(), ticket);
}

void DIYStartItem::OnAdClick() {
    // Held in a local for the whole method, because the reference below would dangle if this were
    // the last owner of a fallback record.
    const auto account = Account();
    data::PlayerResources& resources = *account;
    if (resources.AdTicket() < 1) {
        // The advert manager keeps the action past this entry's life: it holds a reference.
        engine::Ref<DIYStartItem> self(this);
        services::AdsManager::Instance().AddRewardedViewCallback(
            [self] {
                if (self) self->OnRewardedAdDone();
            },
            str::kDiyAdPosition, str::kDiyAdType);
        app::GameHelper::ShowRewardAd(services::AdPlacement::UnlockSong, {}, nullptr, true);
    } else {
        // Reached with at least one ticket, so the count cannot go below zero: 1 becomes 0 and the
        // scan starts without an advert.
        resources.SetAdTicket(resources.AdTicket() - 1);
        app::GameHelper::UpdateResourceBar(14);
        StartScan();
    }
    // Sent for the click in both branches, so it also counts clicks whose advert never pays its
    // reward.
    PlayMySong();
}

void DIYStartItem::OnPlayClick() {
    StartScan();
    PlayMySong();
}

void DIYStartItem::OnRewardedAdDone() { StartScan(); }

void DIYStartItem::StartScan() {
    // Has to come before the refresh, which reads this flag; the other way round a non-member
    // would still see the advert face.
    data::GameState::SetDIYADIsAlreadyPlay(1);
    SetDataToScanning();
    // The task belongs to the UI root and is static, using nothing of this entry, so it does not
    // depend on the entry staying alive. With no root, no request is made.
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(PermissionTask());
}

engine::Task DIYStartItem::PermissionTask() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (core::PermissionHelper* permissions = core::PermissionHelper::Instance()) permissions->Request();
}

void DIYStartItem::OnLanguageChanged() {
    if (engine::ui::RectTransform* r = m_authRts.Get()) r->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace diy
