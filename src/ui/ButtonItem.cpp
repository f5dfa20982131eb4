/*
 * Turns one offer into a working button. SetData stores the offer and its handlers, fills labels
 * and icon, and chooses the selfClickEvent for the offer's kind; a click on the frame reaches
 * ClickEvent, which runs that action and then the click handler. Immediate payments end in Succeed
 * or Fail, while an advert registers a reward callback and reaches Succeed through OnAdRewarded.
 * The actions read btnData when they run, not when they are bound. Start subscribes to language
 * changes and OnDestroy must undo it, because the subscription holds a raw pointer to the button.
 */
#include "src/ui/ButtonItem.h"

#include <charconv>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "src/app/GameHelper.h"
#include "src/core/ConfigJsonLoader.h"
#include "src/core/GameConst.h"
#include "src/core/ImageSetter.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/ShopItemData.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticHelper.h"
#include "src/ui/EventTriggerListener.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(ButtonItem, engine::Component)

// ---- PayButtonData ------------------------------------------------------------------------------

PayButtonData::PayButtonData(std::string localKey, PayButtonKind bType, float r, float g, float b, float a,
                             int costNum, bool costIsParam)
    : btnType(bType),
      btnColor(r, g, b, a),
      btnTxt(str::kEmptyText),
      localizationKey(std::move(localKey)),
      cost(costNum),
      costIsLocalizationParam(costIsParam) {}

// costIsLocalizationParam keeps its default of false here, so the cost is never formatted into the
// label; visible extra text has to come in through txt.
PayButtonData::PayButtonData(std::string localKey, std::string txt, PayButtonKind bType, float r, float g, float b,
                             float a, int costNum)
    : btnType(bType), btnColor(r, g, b, a), btnTxt(std::move(txt)), localizationKey(std::move(localKey)), cost(costNum) {}

PayButtonData::PayButtonData(std::shared_ptr<data::TableRecord> record)
    : localizationKey(str::kPayDefaultLabelKey), tableItem_(std::move(record)) {}

// The order of the checks sets the precedence: already unlocked, free, diamond, advert. A record
// with both a diamond and an advert lock therefore becomes a diamond offer. The record is stored
// before the cast, so TableItem returns it even when it has no shop state; kind, colour and cost
// then stay as they were.
void PayButtonData::SetBtn(std::shared_ptr<data::TableRecord> tableItem) {
    tableItem_ = tableItem;
    auto* state = dynamic_cast<data::IShopItemState*>(tableItem.get());
    if (state == nullptr) return;
    const engine::Color yellow = core::GameConst::YellowBtn;
    if (state->IsUnlock()) {
        btnType = PayButtonKind::Normal;
        btnColor = yellow;
        return;
    }
    const auto& locks = state->LockTypeDic();
    if (locks.contains(std::string(data::str::kLockTypeFree))) {
        // This marks the shared record itself as unlocked, so merely building an offer from a
        // free-locked record has an effect beyond the offer.
        state->SetIsUnlock(true);
        btnType = PayButtonKind::Normal;
        btnColor = yellow;
    } else if (auto diamond = locks.find(std::string(data::str::kLockTypeDiamond)); diamond != locks.end()) {
        btnType = PayButtonKind::Diamond;
        btnColor = core::GameConst::BlueBtn;
        btnTxt = std::to_string(diamond->second);
        // With no key, SetData shows btnTxt alone: a diamond lock of 30 puts the bare "30" on the
        // labels instead of a translated text.
        localizationKey.clear();
        cost = diamond->second;
    } else if (locks.contains(std::string(data::str::kLockTypeAd))) {
        btnType = PayButtonKind::Ad;
        btnColor = core::GameConst::PurpleBtn;
    }
}

// The base gets a copy of the pointer, so record is still valid for SetBtn. Moving it into the
// base instead would hand SetBtn a null record, which would also overwrite the stored one.
RecordPayButtonData::RecordPayButtonData(std::shared_ptr<data::TableRecord> record) : PayButtonData(record) {
    btnTxt = std::string(str::kEmptyText);
    SetBtn(std::move(record));
}

// ---- ButtonItem ---------------------------------------------------------------------------------

namespace {
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
// Null when the object's transform is not a RectTransform, so callers check the result before
// moving anything.
engine::ui::RectTransform* RectOf(engine::GameObject& object) {
    return dynamic_cast<engine::ui::RectTransform*>(&object.GetTransform());
}
}  // namespace

void ButtonItem::DeclareFields(engine::FieldList<ButtonItem>& f) {
    f.Add("txt", &ButtonItem::txt);
    f.Add("btnTxt", &ButtonItem::btnTxt);
    f.Add("icon", &ButtonItem::icon);
    f.Add("frame", &ButtonItem::frame);
    f.Add("btnAnimation", &ButtonItem::btnAnimation);
    f.Add("otherGo", &ButtonItem::otherGo);
    f.Add("lgAutoAdjust", &ButtonItem::lgAutoAdjust);
}

void ButtonItem::Awake() { rts_ = RectOf(GetGameObject()); }

void ButtonItem::Start() {
    languageToken_ = data::LanguageManager::Instance().OnLanguageChange.Add([this] { OnLanguageChanged(); }, this);
}

void ButtonItem::OnDestroy() {
    // Token 0 means no subscription, which is the case when the button is destroyed before Start
    // ran.
    if (languageToken_ != 0) data::LanguageManager::Instance().OnLanguageChange.Remove(languageToken_);
    languageToken_ = 0;
}

int ButtonItem::FreeReviveCount() {
    return ParseFreeReviveCount(core::ConfigJsonLoader::getConfigJson(str::kConfigFreeReviveCount));
}

// Starts from -1 so that a missing node, another JSON type and unreadable text all end in the same
// warning and 0 as a negative number does.
int ButtonItem::ParseFreeReviveCount(const nlohmann::json* value) {
    long long count = -1;
    if (value != nullptr && value->is_number_integer()) {
        count = value->get<long long>();
    } else if (value != nullptr && value->is_string()) {
        // Configuration values often come as text.
        const std::string& text = value->get_ref<const std::string&>();
        // The whole text must be digits, with an optional minus: "3" gives 3, while "3x" stops
        // before the end and "" or " 3" fails at once, so these count as invalid.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        if (error != std::errc() || end != text.data() + text.size()) count = -1;
    }
    if (count < 0) {
        engine::Log::Warning(std::string(str::kLogFreeReviveCount) + (value != nullptr ? engine::JsonExcerpt(*value) : "missing"));
        return 0;
    }
    // Capped before narrowing, so a huge value cannot wrap to a negative int: 5000000000 becomes
    // 1073741824.
    return static_cast<int>(std::min<long long>(count, 1 << 30));
}

// The two parts are joined without a separator: a text "Unlock" with btnTxt "30" gives "Unlock30"
// when there is no second label, and "Unlock" when there is one.
std::string ButtonItem::Label(bool withSecondLabel) const {
    const data::LanguageManager& languages = data::LanguageManager::Instance();
    std::string label = btnData.costIsLocalizationParam ? languages.Name(btnData.localizationKey, btnData.cost)
                                                        : languages.Name(btnData.localizationKey);
    return withSecondLabel ? label : label + btnData.btnTxt;
}

void ButtonItem::SetData(PayButtonData data, Handler successHandler, Handler failedHandler, Handler clickHandler) {
    btnData = std::move(data);
    bound_ = true;
    SuccessCallBack = std::move(successHandler);
    FailCallBack = std::move(failedHandler);
    ClickCallBack = std::move(clickHandler);
    if (btnAnimation) btnAnimation->SetActive(false);
    engine::GameObject* iconObject = icon ? &icon->GetGameObject() : nullptr;
    // Shown again on each binding, because an earlier Normal or free revive offer may have hidden
    // it; the cases below hide it where no price icon belongs.
    SetShown(iconObject, true);

    if (btnData.localizationKey.empty()) {
        if (txt) txt->SetText(btnData.btnTxt);
        if (btnTxt) btnTxt->SetText(btnData.btnTxt);
    } else {
        if (txt) txt->SetText(Label(static_cast<bool>(btnTxt)));
        if (btnTxt) btnTxt->SetText(btnData.btnTxt);
    }

    // Only these two kinds look at the cost when clicked, so a negative cost on the other kinds is
    // ignored. The test comes before the switch, so a refused offer also gets no new icon sprite.
    const bool charged = btnData.btnType == PayButtonKind::Diamond || btnData.btnType == PayButtonKind::ReviveCoin;
    if (charged && btnData.cost < 0) {
        // A negative price would pay the player: the offer is refused whatever its kind.
        selfClickEvent = [this] {
            engine::Log::Warning(std::string(str::kLogNegativeCost) + std::to_string(btnData.cost));
            Fail();
        };
    } else {
        switch (btnData.btnType) {
            case PayButtonKind::Normal:
                SetShown(iconObject, false);
                selfClickEvent = [this] { Succeed(); };
                break;
            case PayButtonKind::Ad:
                if (icon) core::ImageSetter::SetImageNativeSize(str::kSpriteAd, icon.Get());
                selfClickEvent = [this] { AdClick(); };
                break;
            case PayButtonKind::AdRevive: {
                // The counter is read before it is raised, so with a free count of 2 the offers
                // made at 0 and 1 are free and the one at 2 needs an advert. Binding is what
                // counts, not clicking: calling SetData again for the same revive uses up another
                // free offer.
                const int offered = data::GameState::ReviveTime();
                if (offered < FreeReviveCount()) {
                    SetShown(iconObject, false);
                    selfClickEvent = [this] { Succeed(); };
                    if (otherGo) {
                        if (auto* rect = RectOf(*otherGo)) rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
                    }
                    FreeRevive = true;
                } else {
                    if (icon) core::ImageSetter::SetImageNativeSize(str::kSpriteAd, icon.Get());
                    selfClickEvent = [this] { AdClick(); };
                    if (otherGo) {
                        if (auto* text = otherGo->GetComponentInChildren<engine::ui::Text>(true)) text->SetText("");
                    }
                    FreeRevive = false;
                }
                // Every offer counts, free or not.
                data::GameState::SetReviveTime(offered + 1);
                break;
            }
            case PayButtonKind::Diamond:
                if (icon) core::ImageSetter::SetImageNativeSize(str::kSpriteDiamond, icon.Get());
                selfClickEvent = [this] {
                    // The charge happens here and its result alone decides the outcome, so the
                    // success handler finds the gems already taken.
                    if (app::GameHelper::CostGem(btnData.cost)) Succeed();
                    else Fail();
                };
                break;
            case PayButtonKind::ReviveCoin:
                if (icon) core::ImageSetter::SetImageNativeSize(str::kSpriteReviveCoin, icon.Get());
                // Revive coins are a retired counter that always reads empty: a cheap revive is
                // granted without spending, or revive by coin could never happen.
                selfClickEvent = [this] {
                    // The limit is inclusive: a cost of 9 succeeds and a cost of 10 fails.
                    if (btnData.cost <= 9) Succeed();
                    else Fail();
                };
                break;
            case PayButtonKind::AdTicket:
            default:
                break;
        }
    }
    if (frame) {
        // Assigned rather than added, so binding a second offer replaces the click hook and one
        // tap still gives one ClickEvent. A button without a frame gets no hook.
        EventTriggerListener::Get(&frame->GetGameObject())->onPointerClick =
            [this](engine::ui::PointerEventData& e) { ClickEvent(e); };
    }
    if (lgAutoAdjust && txt) {
        if (auto* rect = RectOf(txt->GetGameObject())) {
            // Has to follow the switch, which decides whether the icon stays visible: a diamond
            // offer puts the text at x = 29, a Normal one at x = 0. The y position is kept.
            const bool iconShown = iconObject != nullptr && iconObject->ActiveSelf();
            rect->SetAnchoredPosition({iconShown ? 29.0f : 0.0f, rect->AnchoredPosition().y});
        }
    }
}

void ButtonItem::Succeed() {
    if (SuccessCallBack) {
        // Runs a copy, since the handler may call SetData and replace SuccessCallBack while it is
        // still executing. It receives btnData by reference, so such a call also changes the offer
        // it is looking at.
        Handler handler = SuccessCallBack;
        handler(btnData);
    }
}

void ButtonItem::Fail() {
    if (FailCallBack) {
        Handler handler = FailCallBack;
        handler(btnData);
    }
}

void ButtonItem::ClickEvent(engine::ui::PointerEventData&) {
    if (gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance()) {
        player->PlaySound(core::GameConst::Tap_MainMenu_Sound);
    }
    // Copies: a handler may bind a new offer while it runs.
    if (std::function<void()> action = selfClickEvent) action();
    // Read only after the action has run: if a success handler bound a new offer, it is the new
    // click handler that runs here, with the new offer.
    if (Handler click = ClickCallBack) click(btnData);
}

// Sends three analytics events, registers the reward callback and only then asks for the advert,
// so the callback is in place before a reward can arrive. Nothing here calls Fail, and the click
// handler follows without waiting for the reward.
void ButtonItem::AdClick() {
    const std::string position = btnData.ad_position;
    const std::string type = btnData.ad_position_type;
    engine::Properties first;
    first.Assign(std::string(str::kKeyAdKind), std::string(str::kAdKindRewarded));
    first.Assign(std::string(str::kKeyAdPosition), position);
    first.Assign(std::string(str::kKeyAdPositionType), type);
    services::AnalyticHelper::FireEvent(std::string(str::kEventAdButtonClick), &first, true, false, false);
    engine::Properties second;
    second.Assign(std::string(str::kKeyAdPosition), position);
    second.Assign(std::string(str::kKeyAdPositionType), type);
    services::AnalyticHelper::FireEvent(std::string(str::kEventAdvButtonClick), &second, true, false, false);
    engine::Properties third;
    third.Assign(std::string(str::kKeyAdPosition), position);
    third.Assign(std::string(str::kKeyAdPositionType), type);
    third.Assign(std::string(str::kKeyUnlockPosition), position);
    third.Assign(std::string(str::kKeyUnlockPositionType), type);
    services::AnalyticHelper::FireEvent(std::string(str::kEventButtonAdUnlock), &third, true, false, false);
    // The reward dies with the button; every pay advert is placed as a song unlock, whichever
    // window offers it.
    services::AdsManager::Instance().AddRewardedViewCallback([this] { OnAdRewarded(); }, position, type, this);
    app::GameHelper::ShowRewardAd(services::AdPlacement::UnlockSong, {}, nullptr, true);
}

void ButtonItem::OnAdRewarded() {
    // The handler is looked up when the reward arrives, not when the advert was started; the log
    // tells whether one was bound at that moment.
    engine::Log::Info(std::string(str::kLogAdRewarded) + (SuccessCallBack ? "yes" : "no"));
    Succeed();
}

void ButtonItem::OnLanguageChanged() {
    // Before the first SetData there is no offer to translate, so the text the label already has
    // is left alone.
    if (!bound_ || !txt) return;
    // The cost stays in a label formatted with it: a plain look-up would show the raw pattern.
    txt->SetText(btnData.localizationKey.empty() ? btnData.btnTxt : Label(false));
}

// Call it after SetData, which hides the highlight again and supplies the colour used here.
void ButtonItem::SetAnimation() {
    if (!btnAnimation) return;
    btnAnimation->SetActive(true);
    for (auto* image : btnAnimation->GetComponentsInChildren<engine::ui::Image>(true)) image->SetColor(btnData.btnColor);
}

}  // namespace ui
