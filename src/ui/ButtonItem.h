#pragma once
// src/ui/ButtonItem.h — the pay button: one offer (free, rewarded advert, free-or-advert revive,
// diamonds, revive coins, advert ticket) bound with success, failure and click handlers.
//
//     PayButtonData offer("Unlock", PayButtonKind::Diamond, r, g, b, a, 30, true);
//     button->SetData(offer, onPaid, onNotEnough, onClick);
//
// A click starts the kind's payment, then runs the click handler; the success handler runs once
// the price is paid (an advert's at its reward). Only the button charges: success handlers must
// not spend again. Main thread only.
//
// Sections: PayButtonKind · PayButtonData · ButtonItem

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/app/IAdRewardReceiver.h"
#include "src/data/ConfigTable.h"
#include "src/ui/UiStrings.h"

namespace ui {

// ---- PayButtonKind ------------------------------------------------------------------------------

// Value 5 is unused; AdTicket binds no payment.
enum class PayButtonKind : int { Normal = 0, Ad = 1, AdRevive = 2, Diamond = 3, ReviveCoin = 4, AdTicket = 6 };

// ---- PayButtonData ------------------------------------------------------------------------------

class PayButtonData {
public:
    // Only the advert positions are set (empty).
    PayButtonData() = default;
    PayButtonData(std::string localKey, PayButtonKind bType, float r, float g, float b, float a, int costNum,
                  bool costIsLocalizationParam);
    PayButtonData(std::string localKey, std::string txt, PayButtonKind bType, float r, float g, float b, float a,
                  int costNum);
    // The default label key; kind and price as built (SetBtn derives them from the record).
    explicit PayButtonData(std::shared_ptr<data::TableRecord> record);
    virtual ~PayButtonData() = default;

    void SetADPos(std::string pos, std::string pos_type) {
        ad_position = std::move(pos);
        ad_position_type = std::move(pos_type);
    }
    // Kind, colour and cost from the record's lock state: free (unlocking a free-locked record),
    // diamonds, or an advert; other records change nothing.
    void SetBtn(std::shared_ptr<data::TableRecord> tableItem);
    void ModifyColor(float r, float g, float b, float a) { btnColor = engine::Color(r, g, b, a); }
    const std::shared_ptr<data::TableRecord>& TableItem() const { return tableItem_; }

    PayButtonKind btnType = PayButtonKind::Normal;
    engine::Color btnColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string btnTxt;
    std::string localizationKey;
    int cost = 0;
    bool costIsLocalizationParam = false;
    std::string ad_position{str::kEmptyText};
    std::string ad_position_type{str::kEmptyText};

private:
    std::shared_ptr<data::TableRecord> tableItem_;
};

// An offer built from a record: SetBtn with it, no extra text.
class RecordPayButtonData : public PayButtonData {
public:
    explicit RecordPayButtonData(std::shared_ptr<data::TableRecord> record);
};

// ---- ButtonItem ---------------------------------------------------------------------------------

class ButtonItem : public engine::Component, public app::IAdRewardReceiver {
    ENGINE_COMPONENT(ButtonItem)
public:
    using Handler = std::function<void(PayButtonData&)>;
    static void DeclareFields(engine::FieldList<ButtonItem>& f);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Binds an offer: labels, icon and the kind's click action (an AdTicket keeps the previous
    // action). A negative price binds a refusal: the click logs and calls the failure handler.
    virtual void SetData(PayButtonData btnData, Handler successHandler, Handler failedHandler, Handler clickHandler);
    // The tap: the kind's payment, then the click handler.
    void ClickEvent(engine::ui::PointerEventData& e);
    // The rewarded advert's reward: the success handler, once per reward.
    void OnAdRewarded() override;
    // Shows the highlight tinted with the offer's colour.
    void SetAnimation();
    void RemoveAllClickEvent() {
        selfClickEvent = nullptr;
        ClickCallBack = nullptr;
    }
    // The free revives a level offers: the remote value, 0 (logged) when missing, not a whole
    // number or negative.
    static int FreeReviveCount();
    // The same rule over a configuration node (a whole number or its text).
    static int ParseFreeReviveCount(const nlohmann::json* value);

    const PayButtonData& BtnData() const { return btnData; }
    engine::ui::RectTransform* Rts() const { return rts_; }
    bool FreeRevive = false;

    std::function<void()> selfClickEvent;
    Handler SuccessCallBack;
    Handler FailCallBack;
    Handler ClickCallBack;

    engine::Ref<engine::ui::Text> txt;
    engine::Ref<engine::ui::Text> btnTxt;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Graphic> frame;
    engine::Ref<engine::GameObject> btnAnimation;
    engine::Ref<engine::GameObject> otherGo;
    bool lgAutoAdjust = true;

private:
    void Succeed();
    void Fail();
    void AdClick();
    // The main label as bound: the key's text (with the cost when the offer says so) and the
    // extra text unless a second label shows it.
    std::string Label(bool withSecondLabel) const;
    void OnLanguageChanged();

    PayButtonData btnData;
    bool bound_ = false;
    engine::ui::RectTransform* rts_ = nullptr;
    int languageToken_ = 0;
};

}  // namespace ui
