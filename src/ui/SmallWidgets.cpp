/*
 * Implements a chest entry, two object switchers and a text scroller. A chest is closed by
 * InitChest and opened by SetData, and its tap handler reads the lock flag that both write. The
 * scroller's CheckOverflow measures the text against the component and stores the result; Update
 * then moves the text each frame and takes its turning points from that stored overflow.
 */
#include "src/ui/SmallWidgets.h"

#include "engine/core/TypeImpl.h"
#include "engine/ui/Layout.h"
#include "src/core/ImageSetter.h"
#include "src/data/ChestTable.h"
#include "src/data/SceneTable.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UiStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(ChestItem, screens::RewardItem)
ENGINE_DEFINE_COMPONENT(ClickAnimBtn, engine::Component)
ENGINE_DEFINE_COMPONENT(ComToggle, engine::Component)
ENGINE_DEFINE_COMPONENT(ComMarquee, engine::Component)

namespace {
// Null when the object's transform is not a RectTransform, so callers must test the result.
engine::ui::RectTransform* RectOf(engine::GameObject& object) {
    return dynamic_cast<engine::ui::RectTransform*>(&object.GetTransform());
}
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
// Switches the component's whole object, not just the component; an empty reference is ignored.
template <typename C>
void SetActive(const engine::Ref<C>& component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}
}  // namespace

// ---- ChestItem ----------------------------------------------------------------------------------

void ChestItem::DeclareFields(engine::FieldList<ChestItem>& f) {
    f.Add("chestIcon", &ChestItem::chestIcon);
    f.Add("chestAnimator", &ChestItem::chestAnimator);
}

void ChestItem::InitChest() {
    isLocked = true;
    if (itemImage) core::ImageSetter::SetImageNativeSize(str::kSpriteChest, itemImage.Get());
    SetActive(numText, false);
    SetActive(starEffect.Get(), false);
}

void ChestItem::SetSelected(std::function<void(engine::ui::PointerEventData&)> onClickItem) {
    // The handler holds a checked reference instead of a bare this, and reads the lock at tap
    // time, so opening the chest ends its taps without unregistering anything.
    engine::Ref<ChestItem> self(this);
    EventTriggerListener::Get(&GetGameObject())->onPointerClick =
        [self, onClickItem = std::move(onClickItem)](engine::ui::PointerEventData& e) {
            if (self && self->isLocked && onClickItem) onClickItem(e);
        };
}

void ChestItem::SetData(std::shared_ptr<data::TableRecord> tableItem) {
    if (tableItem == nullptr) return;
    const data::TableRecord& record = *tableItem;
    // An exact class match: a sign-in reward that is not a chest record is ignored, although chest
    // records are held as that type below.
    if (typeid(record) == typeid(data::ChestData)) {
        rewardData_ = std::static_pointer_cast<data::SignRewardData>(tableItem);
        isLocked = false;
        // Must come before the switch, because it resets the sprite and position that the Show
        // methods then change.
        CommonSetting();
        switch (rewardData_->RewardType) {
            case 1: ShowDiamond(); break;
            case 2: ShowReviveCoin(); break;
            // The record the item was given before, not the chest's.
            case 3: ShowActor(TableItem()); break;
            case 4: ShowScene(data::SceneTable::Instance().GetItem(rewardData_->RewardID)); break;
            default: break;
        }
    } else if (typeid(record) == typeid(data::SceneData)) {
        ShowScene(std::static_pointer_cast<data::SceneData>(tableItem));
    }
}

void ChestItem::CommonSetting() {
    // The base runs first so that the hiding below has the last word.
    RewardItem::CommonSetting();
    SetActive(dayText, false);
    SetActive(itemBg.Get(), false);
    SetActive(receivedFlag.Get(), false);
    if (!itemImage) return;
    core::ImageSetter::SetImageNativeSize(str::kSpriteChest, itemImage.Get());
    if (auto* rect = RectOf(itemImage->GetGameObject())) rect->SetAnchoredPosition({0.0f, 0.0f});
}

void ChestItem::ShowDiamond() {
    RewardItem::ShowDiamond();
    if (itemImage) {
        // Lifts the icon 20 units above the zero position CommonSetting gave it.
        if (auto* rect = RectOf(itemImage->GetGameObject())) rect->SetAnchoredPosition({0.0f, 20.0f});
    }
}

void ChestItem::ShowActor(std::shared_ptr<data::TableRecord> record) {
    RewardItem::ShowActor(std::move(record));
    SetActive(numText, false);
}

// ---- ClickAnimBtn -------------------------------------------------------------------------------

void ClickAnimBtn::DeclareFields(engine::FieldList<ClickAnimBtn>& f) {
    f.Add("Circle", &ClickAnimBtn::Circle);
    f.Add("Touch", &ClickAnimBtn::Touch);
}

void ClickAnimBtn::SetAnimActive(bool bo) {
    SetActive(Circle.Get(), bo);
    SetActive(Touch.Get(), bo);
}

// ---- ComToggle ----------------------------------------------------------------------------------

void ComToggle::DeclareFields(engine::FieldList<ComToggle>& f) {
    f.Add("activeObj", &ComToggle::activeObj);
    f.Add("disableObj", &ComToggle::disableObj);
}

// Writes both objects even when the value is unchanged, so a first call with false still brings
// the template states into line.
void ComToggle::SetIsAtive(bool value) {
    isActive = value;
    SetActive(activeObj.Get(), value);
    SetActive(disableObj.Get(), !value);
}

// ---- ComMarquee ---------------------------------------------------------------------------------

void ComMarquee::DeclareFields(engine::FieldList<ComMarquee>& f) {
    f.Add("graphic", &ComMarquee::graphic);
    f.Add("likeStateItemParent", &ComMarquee::likeStateItemParent);
    f.Add("likeStateItem", &ComMarquee::likeStateItem);
    f.Add("padding", &ComMarquee::padding);
    f.Add("speed", &ComMarquee::speed);
    f.Add("NeedResetGraphic", &ComMarquee::NeedResetGraphic);
}

engine::ui::RectTransform* ComMarquee::TextRect() const { return graphic ? RectOf(graphic->GetGameObject()) : nullptr; }

float ComMarquee::TextWidth() const {
    engine::ui::RectTransform* text = TextRect();
    return text != nullptr ? text->GetRect().width : 0.0f;
}

void ComMarquee::Start() {
    direction = {-1.0f, 0.0f};
    if (graphic) layoutToken_ = graphic->DirtyLayout.Add([this] { CheckOverflow(); }, this);
    // Covers a text whose layout is not rebuilt after the subscription above.
    StartTask(FirstCheck());
}

void ComMarquee::OnDestroy() {
    if (graphic && layoutToken_ != 0) graphic->DirtyLayout.Remove(layoutToken_);
}

engine::Task ComMarquee::FirstCheck() {
    co_await engine::NextFrame();
    CheckOverflow();
}

void ComMarquee::CheckOverflow() {
    engine::ui::RectTransform* self = RectOf(GetGameObject());
    engine::ui::RectTransform* text = TextRect();
    if (self == nullptr || text == nullptr) return;
    const float w = self->GetRect().width;
    auto* fitter = graphic->GetGameObject().GetComponent<engine::ui::ContentSizeFitter>();
    // A text exactly as wide as the component counts as overflowing, with an overflow of 0.
    if (w > TextWidth()) {
        isScrolling = false;
        if (NeedResetGraphic) {
            if (fitter != nullptr) fitter->SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::Unconstrained);
            // Measured again because the fitter change can alter the width. The position below
            // reduces to (g - w) / 2: w = 300 and g = 200 give -50, which with centred anchors and
            // pivot puts the text's left edge at -150, level with the component's.
            const float g = TextWidth();
            text->SetAnchoredPosition({-g / 2.0f - (w / 2.0f - g), 0.0f});
        }
    } else {
        isScrolling = true;
        if (NeedResetGraphic && likeStateItem) {
            if (fitter != nullptr) fitter->SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
            if (likeStateItemParent) likeStateItem->GetTransform().SetParent(&likeStateItemParent->GetTransform(), true);
            // Set after the reparenting, since an anchored position is relative to the parent.
            if (auto* item = RectOf(*likeStateItem)) item->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    // Read last to reflect any fitter change above. It is negative when the text fits, but Update
    // does not use it then because isScrolling is false.
    overflowWidth = TextWidth() - w;
}

void ComMarquee::Update() {
    engine::ui::RectTransform* text = TextRect();
    if (!isScrolling || text == nullptr) return;
    engine::Vector2 position = text->AnchoredPosition() + direction * speed;
    text->SetAnchoredPosition(position);
    const float x = position.x;
    const float p = text->Pivot().x;
    // A 500-wide text in a 300-wide component overflows by 200: with padding 20 it turns at 120
    // and -120 for pivot 0.5, or at 20 and -220 for pivot 0. The direction is set outright, not
    // negated, so a text left beyond a limit by a layout change keeps heading back instead of
    // flipping every frame.
    if (x >= padding + overflowWidth * p) direction = {-1.0f, 0.0f};
    else if (x <= -(padding + overflowWidth * (1.0f - p))) direction = {1.0f, 0.0f};
}

}  // namespace ui
