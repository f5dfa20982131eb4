#pragma once
// src/ui/SmallWidgets.h — components that windows place in their templates: the chest entry, the
// two-object animated button, the two-look toggle and the bouncing text scroller.
//
// Sections: ChestItem · ClickAnimBtn · ComToggle · ComMarquee

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/shop/RewardItem.h"

namespace ui {

// ---- ChestItem ----------------------------------------------------------------------------------

// A chest of the chest window: closed after InitChest, clickable while closed, opened onto its
// reward by SetData.
class ChestItem : public screens::RewardItem {
    ENGINE_COMPONENT(ChestItem)
public:
    static void DeclareFields(engine::FieldList<ChestItem>& f);

    // Closed: the chest sprite at native size, no amount, no stars.
    void InitChest();
    // Taps call `onClickItem` while the chest is closed.
    void SetSelected(std::function<void(engine::ui::PointerEventData&)> onClickItem);
    // A chest reward record opens the chest onto it (by its RewardType); a scene record shows the
    // scene; anything else does nothing.
    void SetData(std::shared_ptr<data::TableRecord> tableItem) override;
    void CommonSetting() override;
    void ShowDiamond() override;
    void ShowActor(std::shared_ptr<data::TableRecord> record) override;

    bool isLocked = false;
    engine::Ref<engine::ui::Image> chestIcon;
    engine::Ref<engine::Animator> chestAnimator;
};

// ---- ClickAnimBtn -------------------------------------------------------------------------------

class ClickAnimBtn : public engine::Component {
    ENGINE_COMPONENT(ClickAnimBtn)
public:
    static void DeclareFields(engine::FieldList<ClickAnimBtn>& f);
    // Shows or hides both animation objects.
    void SetAnimActive(bool bo);

    engine::Ref<engine::GameObject> Circle;
    engine::Ref<engine::GameObject> Touch;
};

// ---- ComToggle ----------------------------------------------------------------------------------

// Two looks of one state: activeObj while on, disableObj while off. Until first written the
// objects keep their template states.
class ComToggle : public engine::Component {
    ENGINE_COMPONENT(ComToggle)
public:
    static void DeclareFields(engine::FieldList<ComToggle>& f);
    bool IsAtive() const { return isActive; }
    void SetIsAtive(bool value);

    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<engine::GameObject> disableObj;
    bool isActive = false;
};

// ---- ComMarquee ---------------------------------------------------------------------------------

// Scrolls a text wider than the component back and forth by `speed` layout units a frame (not
// scaled by the frame time), `padding` beyond each end. The overflow check runs one frame after
// start and whenever the text's layout is rebuilt, so a text that changes length starts or stops
// scrolling by itself.
class ComMarquee : public engine::Component {
    ENGINE_COMPONENT(ComMarquee)
public:
    static void DeclareFields(engine::FieldList<ComMarquee>& f);
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Whether the text fits, and the travel it needs when not.
    void CheckOverflow();

    engine::Ref<engine::ui::Graphic> graphic;
    engine::Ref<engine::GameObject> likeStateItemParent;
    engine::Ref<engine::GameObject> likeStateItem;
    float padding = 0.0f;
    float speed = 1.0f;
    bool NeedResetGraphic = false;
    bool isScrolling = false;
    float overflowWidth = 0.0f;
    engine::Vector2 direction{-1.0f, 0.0f};

private:
    engine::Task FirstCheck();
    engine::ui::RectTransform* TextRect() const;
    float TextWidth() const;
    int layoutToken_ = 0;
};

}  // namespace ui
