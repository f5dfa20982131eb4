#pragma once
// src/ui/EventTriggerListener.h — pointer and selection events of one interface object relayed to
// plain callback fields, and the application-wide touch notice.
//
//     ui::EventTriggerListener::Get(button)->onPointerClick = [this](auto&) { OnBuy(); };
//
// Get adds the listener on first use, so an object has one and every subscriber shares it.
// Assigning a field replaces what was subscribed (one click action per control); `+=` adds to it
// and the callbacks then run in the order added. Drag events are not received, so they go on to
// the nearest enclosing drag receiver (a list still drags under an item that takes clicks).
// Relays run inside the event system's dispatch, at once. An exception from a subscriber passes
// through and the later subscribers of that event do not run. Main thread only.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/EventSystem.h"
#include "src/core/BehaviourSingleton.h"

namespace ui {

// A multicast callback field: `=` replaces the subscribers, `+=` adds one.
template <typename... Args>
class Delegate {
public:
    using Fn = std::function<void(Args...)>;
    Delegate() = default;
    Delegate& operator=(Fn fn) {
        fns_.clear();
        if (fn) fns_.push_back(std::move(fn));
        return *this;
    }
    Delegate& operator+=(Fn fn) {
        if (fn) fns_.push_back(std::move(fn));
        return *this;
    }
    explicit operator bool() const { return !fns_.empty(); }
    void operator()(Args... args) const {
        for (const Fn& fn : fns_) fn(args...);
    }
    void Clear() { fns_.clear(); }

private:
    std::vector<Fn> fns_;
};

class EventTriggerListener : public engine::Component,
                             public engine::ui::IPointerEnterHandler,
                             public engine::ui::IPointerExitHandler,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler,
                             public engine::ui::IPointerClickHandler,
                             public engine::ui::IScrollHandler,
                             public engine::ui::IUpdateSelectedHandler,
                             public engine::ui::ISelectHandler,
                             public engine::ui::IDeselectHandler,
                             public engine::ui::IMoveHandler,
                             public engine::ui::ISubmitHandler,
                             public engine::ui::ICancelHandler {
    ENGINE_COMPONENT(EventTriggerListener)
public:
    using VoidDelegate = Delegate<engine::GameObject*>;
    using BoolDelegate = Delegate<bool>;
    using BaseDelegate = Delegate<engine::ui::BaseEventData&>;
    using PointDelegate = Delegate<engine::ui::PointerEventData&>;
    using AxisDelegate = Delegate<engine::ui::AxisEventData&>;

    // The listener on `object`, added when it has none; null for a null object.
    static EventTriggerListener* Get(engine::GameObject* object);

    VoidDelegate onEnable;
    BaseDelegate onCancel;
    BaseDelegate onDeselect;
    AxisDelegate onMove;
    PointDelegate onPointerClick;
    PointDelegate onPointerDown;
    PointDelegate onPointerEnter;
    PointDelegate onPointerExit;
    PointDelegate onPointerUp;
    PointDelegate onScroll;
    BaseDelegate onSelect;
    BaseDelegate onSubmit;
    BaseDelegate onUpdateSelected;
    BoolDelegate onPress;  // true on pointer down (before onPointerDown), false on pointer up

    void OnPointerEnter(engine::ui::PointerEventData& e) override { Relay(onPointerEnter, e); }
    void OnPointerExit(engine::ui::PointerEventData& e) override { Relay(onPointerExit, e); }
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override { Relay(onPointerClick, e); }
    void OnScroll(engine::ui::PointerEventData& e) override { Relay(onScroll, e); }
    void OnUpdateSelected(engine::ui::BaseEventData& e) override { Relay(onUpdateSelected, e); }
    void OnSelect(engine::ui::BaseEventData& e) override { Relay(onSelect, e); }
    void OnDeselect(engine::ui::BaseEventData& e) override { Relay(onDeselect, e); }
    void OnMove(engine::ui::AxisEventData& e) override { Relay(onMove, e); }
    void OnSubmit(engine::ui::BaseEventData& e) override { Relay(onSubmit, e); }
    void OnCancel(engine::ui::BaseEventData& e) override { Relay(onCancel, e); }
    void OnEnable() override;

private:
    template <typename D, typename E>
    static void Relay(const D& field, E& e) {
        if (field) field(e);
    }
};

// Tells its subscribers of every touch that begins (the first finger or the left mouse button),
// once a frame at most, whatever lies under it; the touch is not consumed.
class PointerDownNotifier : public core::BehaviourSingleton<PointerDownNotifier> {
    ENGINE_COMPONENT(PointerDownNotifier)
public:
    engine::Event<> PointDownEvent;
    void Update() override;
};

}  // namespace ui
