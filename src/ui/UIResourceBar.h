#pragma once
// src/ui/UIResourceBar.h — the bar of the player's flashes, diamonds, advert tickets and stars,
// with the selected actor's head, the add buttons, the shop and free-song buttons.
//
// One of the interface root's common components: made hidden on the message-box layer, shown by
// windows that ask for resources. Each counter is a ResourceSlot that reads its value through a
// getter on demand (any refresh of the bar's data refreshes every slot) and pops its text when
// the value rises. The bar is also where flying rewards land (Get*TF), can be dragged vertically
// by the song list, and counts quick taps on the diamond counter: in a developer session the
// tap that passes kCheatTaps opens the developer console. Listeners: the three bar messages from
// AddMessageListener until OnClose, the head-image message from Initialize until Close.
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/ui/UIElementBase.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

// Kinds of counters, one bit each; also the kinds of flying rewards.
struct ResourceBarFlags {
    static constexpr int Flash = 2;
    static constexpr int Gem = 4;
    static constexpr int Shield = 8;
    static constexpr int SetBtn = 16;
    static constexpr int Key = 32;
    static constexpr int Card = 64;
    static constexpr int CardEndGame = 128;
    static constexpr int GemSettlement = 256;
    static constexpr int AdTicket = 512;
};

// One counter of the bar.
class ResourceSlot {
public:
    using ValueGetter = std::function<int()>;
    // Finds the text and add button below `root`, relays the button's clicks to onAddClick, warns
    // once without a getter, then Update.
    ResourceSlot(engine::GameObject* root, ValueGetter getter);
    ResourceSlot(const ResourceSlot&) = delete;
    ResourceSlot& operator=(const ResourceSlot&) = delete;

    // Shows the getter's value (0 without one); a change from a value above 0.0001 sends the
    // slot-changed message at once, a rise pops the text (x3 and back, 0.2 s each way).
    void Update();
    void SetShow() { SetVisible(true); }
    void SetHide() { SetVisible(false); }
    void SetVisible(bool visible);
    engine::GameObject* Root() const { return mRoot.Get(); }
    float LastValue() const { return mLastValue; }

    static void AddValueChangeListener(core::MessageHandler handler);
    static void RemoveValueChangeListener(core::MessageHandler handler);

    std::function<void(engine::ui::PointerEventData&)> onAddClick;

private:
    engine::Ref<engine::GameObject> mRoot;
    engine::Ref<engine::ui::Text> mValueText;
    engine::Ref<engine::ui::RectTransform> mValueRect;
    engine::Ref<engine::GameObject> mAddButton;
    ValueGetter mValueGetter;
    float mLastValue = 0.0f;
    engine::Vector3 mTextScale{1.0f};
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class UIResourceBarMono;

class UIResourceBar : public UIElementBase {
public:
    // Quick taps on the diamond counter, each within 1 s of the one before, that open the console.
    static constexpr int kCheatTaps = 8;

    UIResourceBar() = default;
    explicit UIResourceBar(engine::GameObject* parent) { Construct(parent, {}); }
    ~UIResourceBar() override;
    std::string_view PrefabName() const override { return str::kPrefabResourceBar; }

    bool Initialize() override;
    bool OnUpdate() override;
    bool OnClose() override;
    void Close() override;

    // Starts listening to the refresh and free-song messages (until OnClose).
    void AddMessageListener();
    void AddValueChangeListener(core::MessageHandler handler) { ResourceSlot::AddValueChangeListener(std::move(handler)); }
    void RemoveValueChangeListener(core::MessageHandler handler) {
        ResourceSlot::RemoveValueChangeListener(std::move(handler));
    }
    // Shows the account's total stars.
    void OnUpdateLv();
    // The icons flying rewards land on (inactive objects included); null when missing.
    engine::Transform* GetDiamondTF() const { return SlotIcon(ResourceBarFlags::Gem); }
    engine::Transform* GetFlashTF() const { return SlotIcon(ResourceBarFlags::Flash); }
    engine::Transform* GetAdTicketTF() const { return SlotIcon(ResourceBarFlags::AdTicket); }
    // Moves the bar by deltaY and remembers the new place as the current one.
    void OnDragVertical(float deltaY);
    void ResetToOriAnchorPos();
    void ResetToCurrentAnchorPos();
    void SetBgAlpha(float alpha);

    // The slot of a kind, or null.
    ResourceSlot* Slot(int kind) const;
    // The developer tap counter (a tap on the diamond counter).
    void OnDiamondTap();
    // The flash add button.
    void OnFlashAdd();

    int cheatNum = 0;

private:
    engine::Transform* SlotIcon(int kind) const;
    void RefreshHead();
    void OnRefreshMessage(core::Message& message);
    void OnFreeSongOn(core::Message&);
    void OnFreeSongOff(core::Message&);
    void OnHeadMessage(core::Message&);
    void StopListening();
    engine::ui::RectTransform* BarRect();

    std::map<int, std::shared_ptr<ResourceSlot>> mSlots;
    float mLastTapTime = -1000.0f;
    engine::Vector2 mStartPos{0.0f};
    engine::Vector2 mCurPos{0.0f};
    engine::Ref<engine::ui::Text> mStarText;
    engine::Ref<engine::ui::Button> mShopButton;
    engine::Ref<engine::ui::Image> mHeadImage;
    engine::Ref<engine::GameObject> mFreeSongButton;
    engine::Ref<UIResourceBarMono> mView;
    bool listening_ = false;
    bool headListening_ = false;
};

// The view of the bar: pops the level and star texts and restores their scales when shown.
class UIResourceBarMono : public engine::Component {
    ENGINE_COMPONENT(UIResourceBarMono)
public:
    engine::Ref<engine::ui::RectTransform> m_LvTxtRts;
    engine::Ref<engine::ui::RectTransform> m_StarTxtRts;
    engine::Ref<engine::ui::RectTransform> m_diamondTxtRts;
    engine::Ref<engine::ui::RectTransform> m_flashTxtRts;
    engine::Ref<engine::ui::Image> m_bgImg;

    // x1.4 and back, 0.5 s each way.
    void PlayLvTxtAnim();
    void PlayStarTxtAnim();
    // The background's alpha, its colour kept.
    void SetBgAlpha(float alpha);

    void Awake() override;
    void OnEnable() override;
    static void DeclareFields(engine::FieldList<UIResourceBarMono>& f);

private:
    engine::Vector3 mLvScale{1.0f}, mStarScale{1.0f}, mDiamondScale{1.0f}, mFlashScale{1.0f};
};

}  // namespace ui
