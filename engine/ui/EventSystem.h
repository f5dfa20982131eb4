#pragma once
// engine/ui/EventSystem.h — pointer, drag, scroll and selection events.
//
// What it is for: an EventSystem component (one enabled at a time is current) turns pointer
// samples (mouse, touches, tests) into events for components that implement the handler
// interfaces below. Each event kind goes to the nearest object, from the object under the pointer
// up through its parents, that has an enabled component handling that kind; on that object every
// enabled handler of the kind is called. Enter and exit go to every object between the old and
// the new hovered objects. Drag events (initialize potential drag, begin drag, drag, end drag)
// go to the nearest drag receiver: a click receiver inside a scroll view leaves dragging to the
// scroll view. A press that moves farther than pixelDragThreshold from where it went down is no
// longer a click, and once a drag has begun on another object than the pressed one, the pressed
// object gets its pointer-up at that moment.
//
// Ray casts: GraphicRaycaster components (one per canvas that takes input) hit the graphics of
// their canvas in draw order, as laid out by the last Layout slot, respecting rect masks, masks,
// canvas groups (blocksRaycasts) and each graphic's raycastTarget and Raycast test. Results sort
// topmost first: sorting layer, sorting order, draw depth.
//
// Input: FeedPointer queues pointer samples (pointer id -1 is the mouse; ids 0 and up are fingers),
// pointerSource is read once per processing (the input module's bridge), FeedMove/FeedSubmit/
// FeedCancel send navigation events to the selected object. Processing runs in the
// EventDispatch slot (UI::Install). Main thread only.
//
// Sections: event data · handler interfaces · ExecuteEvents · EventSystem · GraphicRaycaster

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine::ui {

class EventSystem;
class GraphicRaycaster;
class Graphic;

// ---- Event data ---------------------------------------------------------------------------

enum class InputButton { Left, Right, Middle };
enum class MoveDirection { Left, Up, Right, Down, None };

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem = nullptr;
    // Set by a handler that consumed the event (Use()).
    bool used = false;
    void Use() { used = true; }
    // The event system's selected object.
    GameObject* SelectedObject() const;
};

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

struct RaycastResult {
    Ref<GameObject> gameObject;
    const GraphicRaycaster* module = nullptr;
    float distance = 0.0f;
    int depth = 0;
    int sortingLayerRank = 0;
    int sortingOrder = 0;
    int drawOrder = 0;  // the draw owner's enable order (later draws on top)
    bool overlay = true;
    const void* drawOwner = nullptr;
    Vector3 worldPosition{0.0f};
    Vector2 screenPosition{0.0f};
    int index = 0;
    bool IsValid() const { return module != nullptr && static_cast<bool>(gameObject); }
};

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    int pointerId = -1;
    InputButton button = InputButton::Left;
    // Screen position in pixels (bottom left origin) and its change since the last sample.
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};
    // Unscaled time of the last press, and presses in a row on the same object.
    float clickTime = 0.0f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;

    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    // The camera of the canvas under the press / under the pointer (null for overlay canvases).
    const Component* PressEventCamera() const;
    const Component* EnterEventCamera() const;
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    bool IsScrolling() const { return scrollDelta.x != 0.0f || scrollDelta.y != 0.0f; }

    // Module state.
    bool down = false;
};

// ---- Handler interfaces -------------------------------------------------------------------
// A component receives an event kind by deriving from its interface.

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& e) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& e) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& e) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
public:
    virtual void OnMove(AxisEventData& e) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& e) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& e) = 0;
};

// ---- ExecuteEvents ------------------------------------------------------------------------

namespace ExecuteEvents {

namespace detail {
void ReportHandlerError(const GameObject& target, const char* what);
}

// Calls `method` on every enabled handler of kind H on `target`; false when none handled it.
// An exception from a handler is logged and the other handlers still run.
template <typename H, typename D>
bool Execute(GameObject* target, D& data, void (H::*method)(D&)) {
    if (!IsAlive(target) || target->GetComponent<H>() == nullptr) return false;
    bool handled = false;
    Ref<GameObject> alive(target);
    for (H* h : target->GetComponents<H>()) {
        if (!alive) break;
        auto* c = dynamic_cast<Component*>(h);
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        handled = true;
        try {
            (h->*method)(data);
        } catch (const std::exception& e) {
            detail::ReportHandlerError(*target, e.what());
        } catch (...) {
            detail::ReportHandlerError(*target, "unknown exception");
        }
    }
    return handled;
}

// Whether `go` has an enabled handler of kind H.
template <typename H>
bool CanHandleEvent(const GameObject* go) {
    if (!IsAlive(go) || go->GetComponent<H>() == nullptr) return false;
    for (H* h : go->GetComponents<H>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c != nullptr && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest object, from `root` up through its parents, with an enabled handler of kind H.
template <typename H>
GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = IsAlive(root) ? &root->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (CanHandleEvent<H>(&t->GetGameObject())) return &t->GetGameObject();
    }
    return nullptr;
}

// Sends the event to the nearest handler of kind H; returns that object or null.
template <typename H, typename D>
GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*method)(D&)) {
    GameObject* target = GetEventHandler<H>(root);
    if (target != nullptr) Execute(target, data, method);
    return target;
}

}  // namespace ExecuteEvents

// ---- EventSystem --------------------------------------------------------------------------

// One sample of a pointer: its position, whether it is down, and wheel movement.
struct PointerSample {
    int pointerId = -1;
    Vector2 position{0.0f};
    bool down = false;
    Vector2 scrollDelta{0.0f};
};

class EventSystem : public Component {
    ENGINE_COMPONENT(EventSystem)
public:
    // The most recently enabled event system that is still enabled, or null.
    static EventSystem* Current();
    // Processes every enabled event system's input (the EventDispatch slot calls it).
    static void ProcessAll();

    // Distance in pixels a press must move before it drags (and stops being a click).
    float pixelDragThreshold = 10.0f;
    // When false only the first finger counts.
    bool multiTouchEnabled = true;
    bool sendNavigationEvents = true;

    // ---- Input ----
    // Queues a sample for the next processing; samples of one pointer are handled in order.
    void FeedPointer(int pointerId, Vector2 position, bool down, Vector2 scrollDelta = Vector2(0.0f));
    // Read at every processing for more samples (an input module's bridge); may be empty.
    std::function<void(std::vector<PointerSample>&)> pointerSource;
    void FeedMove(MoveDirection direction);
    void FeedSubmit();
    void FeedCancel();
    // Handles the queued input now.
    void Process();

    // ---- Selection ----
    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (null: none).
    void SetSelectedGameObject(GameObject* go);
    bool AlreadySelecting() const { return selecting_; }

    // ---- Queries ----
    // Every hit under the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // True when the pointer (-1: the mouse) is over an interface object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The module's state of a pointer, or null.
    const PointerEventData* GetPointerData(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;
    static void DeclareFields(FieldList<EventSystem>& f);

private:
    PointerEventData& PointerData(int pointerId);
    void ProcessSample(const PointerSample& sample);
    void ProcessPress(PointerEventData& pd, bool pressed, bool released);
    // The pointer was dropped by a handler that disabled this module.
    bool Retired(const PointerEventData& pd) const;
    void ProcessMove(PointerEventData& pd);
    void ProcessDrag(PointerEventData& pd);
    void HandlePointerExitAndEnter(PointerEventData& pd, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOverGo);

    std::vector<PointerSample> queue_;
    std::vector<PointerSample> sourced_;
    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    // Pointers dropped by OnDisable while a handler runs: kept until Process ends, since the
    // sample being processed still holds one.
    std::vector<std::unique_ptr<PointerEventData>> retired_;
    bool processing_ = false;
    std::vector<MoveDirection> moves_;
    int submits_ = 0, cancels_ = 0;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    int primaryFinger_ = -2;
    mutable std::vector<RaycastResult> hits_;
};

// ---- GraphicRaycaster ---------------------------------------------------------------------

// Lets pointer events hit the graphics of the canvas on its object; switch it off to make the
// layer ignore pointers.
class GraphicRaycaster : public Component {
    ENGINE_COMPONENT(GraphicRaycaster)
public:
    // Skip graphics that face away from the camera.
    bool ignoreReversedGraphics = true;
    // Appends the hits under the pointer (unsorted).
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // The camera whose view the canvas is drawn in (null for overlay canvases).
    const Component* EventCamera() const;

    void OnEnable() override;
    void OnDisable() override;
    static void DeclareFields(FieldList<GraphicRaycaster>& f);
};

}  // namespace engine::ui
