/*
 * Presents one reward and sends each way out through CloseAndClear. The offer, the sprite and the
 * close permission are kept in members, so their setters work before or after OnCreate: a setter
 * stores its value and applies it if the control exists, and OnCreate applies what was stored. The
 * actions follow another rule, because OnCreate empties continueEvent.
 */
#include "src/screens/progress/ChestRewardWnd.h"

#include "engine/core/Log.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/services/AdsManager.h"
#include "src/ui/EventTriggerListener.h"
#include "src/screens/progress/ProgressWidgets.h"

namespace screens {

void ChestRewardWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::KeepOriginal;
    continueEvent = nullptr;
    closeImgGo = Control(std::string(ui::str::kChestRewardClose), true);
    noTxtGo = Control(std::string(ui::str::kChestRewardNoThanks), true);
    if (auto* close = ui::EventTriggerListener::Get(closeImgGo.Get())) {
        close->onPointerClick = [this](engine::ui::PointerEventData&) { OnClickClose(); };
    }
    if (auto* no = ui::EventTriggerListener::Get(noTxtGo.Get())) {
        no->onPointerClick = [this](engine::ui::PointerEventData&) { OnClickNoThanks(); };
    }
    // The claim button is a template of its own, made under its placeholder.
    button_ = MakeButtonItem(Control(std::string(ui::str::kChestRewardButton), true));
    if (engine::GameObject* icon = Control(std::string(ui::str::kChestRewardIcon), true)) {
        iconImage_ = icon->GetComponent<engine::ui::Image>();
    }
    // An offer stored before creation is bound without the click handler, so clickBtnEvent runs
    // only for an offer set once the button exists.
    if (pending_) BindButton(false);
    if (icon_ && iconImage_) iconImage_->SetSprite(icon_);
    RefreshCloseShow();
    services::AdsManager::Instance().ShowBanner();
    WindowBase::OnCreate();
}

void ChestRewardWnd::OnClose() {
    engine::Log::Info(std::string(ui::str::kLogChestRewardClose));
    WindowBase::OnClose();
}

void ChestRewardWnd::BindButton(bool withClick) {
    // Needs both the button and an offer; whichever arrives second triggers the real binding.
    if (!button_ || !pending_) return;
    button_->SetData(
        *pending_, [this](ui::PayButtonData&) { OnButtonSuccess(); }, nullptr,
        withClick ? ui::ButtonItem::Handler([this](ui::PayButtonData&) { OnButtonClick(); }) : nullptr);
}

void ChestRewardWnd::SetButtonData(const std::string& key, ui::PayButtonKind kind, float r, float g, float b, float a,
                                   const std::string& adPosition, const std::string& adPositionType) {
    ui::PayButtonData data(key, kind, r, g, b, a, 0, false);
    data.SetADPos(adPosition, adPositionType);
    pending_ = std::move(data);
    BindButton(true);
}

void ChestRewardWnd::SetCloseCanShow(bool canShow) {
    closeCanShow_ = canShow;
    RefreshCloseShow();
}

void ChestRewardWnd::SetIconImgData(std::shared_ptr<engine::Sprite> sprite) {
    icon_ = std::move(sprite);
    engine::Log::Info(std::string(ui::str::kLogChestRewardIcon) + (icon_ ? icon_->Name() : std::string("none")) + " in " +
                      (iconImage_ ? iconImage_->GetGameObject().Name() : std::string("no image")));
    // A null sprite is passed on to an existing image, whereas OnCreate skips a null one and
    // leaves the template's picture.
    if (iconImage_) iconImage_->SetSprite(icon_);
}

void ChestRewardWnd::RefreshCloseShow() {
    // The two controls switch together, and before creation neither exists, so the stored flag
    // waits for OnCreate.
    if (!closeImgGo || !noTxtGo) return;
    closeImgGo->SetActive(closeCanShow_);
    noTxtGo->SetActive(closeCanShow_);
}

void ChestRewardWnd::OnClickClose() {
    // The result window's free-song check may open the song recommendation.
    if (SettlementWnd::Exist()) SettlementWnd::Instance().CheckGetFreeSong();
    if (closeEvent) {
        std::function<void()> action = closeEvent;
        action();
    }
    CloseAndClear();
}

void ChestRewardWnd::OnButtonSuccess() {
    if (continueEvent) {
        // Run from a copy, since the action may reassign the field. Whatever it assigns to this
        // window's actions is wiped by CloseAndClear right after.
        std::function<void()> action = continueEvent;
        action();
    }
    CloseAndClear();
}

void ChestRewardWnd::OnButtonClick() {
    if (clickBtnEvent) {
        std::function<void()> action = clickBtnEvent;
        action();
    }
}

void ChestRewardWnd::CloseAndClear() {
    // The banner comes down here and not in OnClose, which only logs and forwards, so new exits
    // should also pass through this method.
    services::AdsManager::Instance().HideBanner();
    continueEvent = nullptr;
    clickBtnEvent = nullptr;
    closeEvent = nullptr;
    Close();
}

}  // namespace screens
