/*
 * Turns queued pointer and navigation input into calls on handler components, and finds which
 * drawn graphics lie under a pointer. ProcessAll runs the last system in the shared list: Process
 * serves the selected object first, then passes pointer samples one at a time to ProcessSample,
 * which ray casts and runs the press, hover, drag and scroll steps in that order. Raycasters and
 * systems register themselves in the shared interface state on enable and leave it on disable.
 * Handlers may disable or destroy the system in the middle of a step, so the code checks a Ref to
 * itself, looks pointer data up again and parks dropped pointers in retired_.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UIState.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(EventSystem, Component)
ENGINE_DEFINE_COMPONENT(GraphicRaycaster, Component)

namespace ExecuteEvents::detail {
void ReportHandlerError(const GameObject& target, const char* what) {
    Log::Error(std::string("[ui] event handler failed: ") + target.Name() + " (" + what + ")");
}
}  // namespace ExecuteEvents::detail

GameObject* BaseEventData::SelectedObject() const {
    return eventSystem != nullptr ? eventSystem->CurrentSelectedGameObject() : nullptr;
}

const Component* PointerEventData::PressEventCamera() const {
    return pointerPressRaycast.module != nullptr ? pointerPressRaycast.module->EventCamera() : nullptr;
}

const Component* PointerEventData::EnterEventCamera() const {
    return pointerCurrentRaycast.module != nullptr ? pointerCurrentRaycast.module->EventCamera() : nullptr;
}

// ---- EventSystem --------------------------------------------------------------------------

void EventSystem::DeclareFields(FieldList<EventSystem>& f) {
    f.Add("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    f.Add("multiTouchEnabled", &EventSystem::multiTouchEnabled);
    f.Add("sendNavigationEvents", &EventSystem::sendNavigationEvents);
}

// The list is kept in enable order, so its last entry is the current system. When that one is
// disabled, the one enabled before it takes over again.
EventSystem* EventSystem::Current() {
    auto& list = internal::State().eventSystems;
    return list.empty() ? nullptr : list.back();
}

void EventSystem::ProcessAll() {
    auto& list = internal::State().eventSystems;
    // Only the current system reads input; the others keep their queues for when they are current.
    if (!list.empty()) list.back()->Process();
}

void EventSystem::OnEnable() {
    auto& list = internal::State().eventSystems;
    // Removing first prevents a duplicate entry and moves a re-enabled system to the end, which
    // makes it current.
    std::erase(list, this);
    list.push_back(this);
}

// Leaves the list before any handler is called, so handlers that ask for Current() already get the
// next system. Each pointer then ends its drag and leaves the objects it hovered.
void EventSystem::OnDisable() {
    std::erase(internal::State().eventSystems, this);
    // Pointers over the old state must not leave half-sent gestures behind.
    for (auto& p : pointers_) {
        if (p->dragging && p->pointerDrag) {
            ExecuteEvents::Execute(p->pointerDrag.Get(), *p, &IEndDragHandler::OnEndDrag);
        }
        HandlePointerExitAndEnter(*p, nullptr);
    }
    // While samples are processed, callers up the stack still hold a reference to a
    // PointerEventData. Moving ownership to retired_ keeps that memory valid until Process clears
    // it; outside processing the pointers are freed at once.
    if (processing_) {
        for (auto& p : pointers_) retired_.push_back(std::move(p));
    }
    pointers_.clear();
    queue_.clear();
}

void EventSystem::FeedPointer(int pointerId, Vector2 position, bool down, Vector2 scrollDelta) {
    queue_.push_back({pointerId, position, down, scrollDelta});
}
void EventSystem::FeedMove(MoveDirection direction) { moves_.push_back(direction); }
void EventSystem::FeedSubmit() { ++submits_; }
void EventSystem::FeedCancel() { ++cancels_; }

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    for (const auto& p : pointers_) {
        if (p->pointerId == pointerId) return p.get();
    }
    return nullptr;
}

// Finds or creates the state of a pointer. The data sits behind unique_ptr, so a reference stays
// valid when pointers_ grows.
PointerEventData& EventSystem::PointerData(int pointerId) {
    for (auto& p : pointers_) {
        if (p->pointerId == pointerId) return *p;
    }
    pointers_.push_back(std::make_unique<PointerEventData>(this));
    pointers_.back()->pointerId = pointerId;
    return *pointers_.back();
}

// The selecting_ flag refuses nested calls, so a handler of OnDeselect or OnSelect cannot start a
// second change inside the first. Selecting the current object again sends no events.
void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting_) {
        Log::Error("[ui] SetSelectedGameObject refused: called while a selection change runs");
        return;
    }
    if (go == selected_.Get()) return;
    selecting_ = true;
    BaseEventData data(this);
    ExecuteEvents::Execute(selected_.Get(), data, &IDeselectHandler::OnDeselect);
    // Assigned between the two events: the old object still sees itself as selected in OnDeselect,
    // and the new one already does in OnSelect.
    selected_ = go;
    ExecuteEvents::Execute(go, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    for (const GraphicRaycaster* r : internal::State().raycasters) {
        if (r->IsActiveAndEnabled()) r->Raycast(data, results);
    }
    // Records the order in which hits were gathered; the sort uses it as the last tie-breaker.
    for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    // Overlay hits come first, then higher layer, then higher order. Depth is compared only
    // between hits with the same draw owner, since it is a position within one list; different
    // owners compare enable order instead. For example, a hit with sorting order 5 and depth 1
    // beats one on the same layer with order 0 and depth 40.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.sortingLayerRank != b.sortingLayerRank) return a.sortingLayerRank > b.sortingLayerRank;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.drawOwner == b.drawOwner) {
            if (a.depth != b.depth) return a.depth > b.depth;
        } else if (a.drawOrder != b.drawOrder) {
            return a.drawOrder > b.drawOrder;
        }
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
}

// Answers from the hover state left by the last processed sample and casts no new ray. An unknown
// id gives false, as does a lifted finger, whose state has been erased.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = GetPointerData(pointerId);
    return p != nullptr && static_cast<bool>(p->pointerEnter);
}

void EventSystem::Process() {
    if (!IsActiveAndEnabled()) return;
    // A handler may destroy this component, after which the Ref tests false and members must not
    // be touched.
    Ref<EventSystem> self(this);
    // The selected object hears of the frame first, then navigation, then pointers.
    if (GameObject* sel = selected_.Get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute(sel, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    if (!self) return;
    if (sendNavigationEvents) {
        for (MoveDirection d : moves_) {
            AxisEventData data(this);
            data.moveDir = d;
            data.moveVector = d == MoveDirection::Left    ? Vector2(-1, 0)
                              : d == MoveDirection::Right ? Vector2(1, 0)
                              : d == MoveDirection::Up    ? Vector2(0, 1)
                              : d == MoveDirection::Down  ? Vector2(0, -1)
                                                          : Vector2(0, 0);
            // The selection is read again for each event, so a move that changes it sends the
            // following move or submit to the newly selected object.
            ExecuteEvents::Execute(selected_.Get(), data, &IMoveHandler::OnMove);
        }
        for (int i = 0; i < submits_; ++i) {
            BaseEventData data(this);
            ExecuteEvents::Execute(selected_.Get(), data, &ISubmitHandler::OnSubmit);
        }
        for (int i = 0; i < cancels_; ++i) {
            BaseEventData data(this);
            ExecuteEvents::Execute(selected_.Get(), data, &ICancelHandler::OnCancel);
        }
    }
    // Cleared even when navigation events are off, so input fed during that time is not replayed
    // once they are turned on.
    moves_.clear();
    submits_ = cancels_ = 0;
    if (!self) return;
    if (pointerSource) {
        sourced_.clear();
        pointerSource(sourced_);
        // Samples from the source go behind those fed directly, so the fed ones are handled first.
        queue_.insert(queue_.end(), sourced_.begin(), sourced_.end());
    }
    // Samples fed by handlers during processing wait for the next frame.
    std::vector<PointerSample> samples;
    // Swapping leaves queue_ empty for samples fed by handlers and lets the loop walk a vector
    // they cannot change.
    samples.swap(queue_);
    processing_ = true;
    for (const PointerSample& s : samples) {
        if (!self) return;
        if (s.pointerId >= 0 && !multiTouchEnabled) {
            // With multi-touch off, the first finger that goes down becomes primary and the
            // samples of other fingers are skipped until it lifts. The value -2 means no finger,
            // which cannot clash with the mouse at -1 or fingers from 0 up.
            if (primaryFinger_ < 0 && s.down) primaryFinger_ = s.pointerId;
            if (s.pointerId != primaryFinger_) continue;
        }
        ProcessSample(s);
        if (s.pointerId == primaryFinger_ && !s.down) primaryFinger_ = -2;
    }
    if (!self) return;
    processing_ = false;
    retired_.clear();
    samples.clear();
    // Hands the emptied vector back so its capacity is reused, unless handlers have queued new
    // samples meanwhile.
    if (queue_.empty()) queue_.swap(samples);
}

void EventSystem::ProcessSample(const PointerSample& s) {
    const bool isNew = GetPointerData(s.pointerId) == nullptr;
    PointerEventData& pd = PointerData(s.pointerId);
    const int id = s.pointerId;
    pd.used = false;
    // A new pointer has no earlier position, so its delta is zero. If its first sample is at (100,
    // 50) and the next at (104, 50), the deltas are (0, 0) and (4, 0).
    pd.delta = isNew ? Vector2(0.0f) : s.position - pd.position;
    pd.position = s.position;
    pd.scrollDelta = s.scrollDelta;
    pd.button = InputButton::Left;
    RaycastAll(pd, hits_);
    pd.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    // Press and release are edges between the stored state and this sample, so both must be
    // computed before pd.down is overwritten.
    const bool pressed = s.down && !pd.down;
    const bool released = !s.down && pd.down;
    pd.down = s.down;
    Ref<EventSystem> self(this);
    ProcessPress(pd, pressed, released);
    if (!self) return;
    // A handler that disabled this system has emptied pointers_, so the lookup returns null and
    // the remaining steps are skipped.
    PointerEventData* again = const_cast<PointerEventData*>(GetPointerData(id));
    if (again == nullptr) return;
    if (id >= 0 && released) {
        // A lifted finger hovers nothing.
        HandlePointerExitAndEnter(*again, nullptr);
        // Erasing the state makes the next touch with this id start afresh, click count included.
        // The mouse keeps its state between presses.
        std::erase_if(pointers_, [id](const auto& p) { return p->pointerId == id; });
        return;
    }
    ProcessMove(*again);
    if (!self) return;
    ProcessDrag(*again);
    if (!self) return;
    if (again->IsScrolling()) {
        ExecuteEvents::ExecuteHierarchy(again->pointerCurrentRaycast.gameObject.Get(), *again, &IScrollHandler::OnScroll);
    }
}

// Clears the selection unless the nearest select handler at or above the pressed object is the
// selected one. It runs before OnPointerDown, so a handler can then select its own object.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& pd, bool pressed, bool released) {
    GameObject* currentOverGo = pd.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        pd.eligibleForClick = true;
        // With no delta, ProcessDrag sees no movement in the sample that pressed, so a drag starts
        // with a later sample at the earliest.
        pd.delta = Vector2(0.0f);
        pd.dragging = false;
        pd.useDragThreshold = true;
        pd.pressPosition = pd.position;
        pd.pointerPressRaycast = pd.pointerCurrentRaycast;
        DeselectIfSelectionChanged(currentOverGo);
        // A finger does not hover before it touches, so the enter events are sent here to reach
        // objects ahead of the pointer-down.
        if (pd.pointerId >= 0 && pd.pointerEnter.Get() != currentOverGo) HandlePointerExitAndEnter(pd, currentOverGo);
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(currentOverGo, pd, &IPointerDownHandler::OnPointerDown);
        if (Retired(pd)) return;
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // An object that handles clicks but not pointer-down still becomes the pressed object and
        // so can receive the pointer-up.
        if (newPressed == nullptr) newPressed = newClick;
        const float time = Engine::Instance() != nullptr ? Time::UnscaledTime() : 0.0f;
        if (newPressed != nullptr && newPressed == pd.lastPress.Get()) {
            // The gap is measured from the previous press on the same object. Presses at 1.0, 1.2
            // and 1.6 seconds give counts 1, 2 and 1, because the last gap of 0.4 is too long.
            pd.clickCount = time - pd.clickTime < 0.3f ? pd.clickCount + 1 : 1;
        } else {
            pd.clickCount = 1;
        }
        pd.pointerPress = newPressed;
        pd.rawPointerPress = currentOverGo;
        pd.pointerClick = newClick;
        pd.clickTime = time;
        pd.lastPress = newPressed;
        // Looked up separately from the pressed object, so a button inside a scroll view can take
        // the press while the scroll view takes the drag.
        pd.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
        if (GameObject* drag = pd.pointerDrag.Get()) {
            ExecuteEvents::Execute(drag, pd, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    // Release sends pointer-up, click, drop and end drag in that order. The drag fields are
    // cleared last, so the drop and end-drag handlers can still read them.
    if (released) {
        ExecuteEvents::Execute(pd.pointerPress.Get(), pd, &IPointerUpHandler::OnPointerUp);
        if (Retired(pd)) return;
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // A click needs the same click handler under the pointer at press and release, and a press
        // that has not lost its eligibility by moving too far.
        if (pd.eligibleForClick && clickHandler != nullptr && pd.pointerClick.Get() == clickHandler) {
            ExecuteEvents::Execute(clickHandler, pd, &IPointerClickHandler::OnPointerClick);
            if (Retired(pd)) return;
        }
        if (pd.pointerDrag && pd.dragging) {
            ExecuteEvents::ExecuteHierarchy(currentOverGo, pd, &IDropHandler::OnDrop);
        }
        pd.eligibleForClick = false;
        pd.pointerPress.Reset();
        pd.rawPointerPress.Reset();
        pd.pointerClick.Reset();
        if (pd.pointerDrag && pd.dragging) {
            ExecuteEvents::Execute(pd.pointerDrag.Get(), pd, &IEndDragHandler::OnEndDrag);
        }
        pd.dragging = false;
        pd.pointerDrag.Reset();
        // Leaves everything and enters the new object's whole parent chain, so parents shared by
        // the old and new object also get an exit and an enter here, unlike in an ordinary move.
        if (pd.pointerId < 0 && currentOverGo != pd.pointerEnter.Get()) {
            HandlePointerExitAndEnter(pd, nullptr);
            HandlePointerExitAndEnter(pd, currentOverGo);
        }
    }
}

// Compares addresses, which works because retired pointers stay allocated while samples are
// processed.
bool EventSystem::Retired(const PointerEventData& pd) const {
    return std::any_of(retired_.begin(), retired_.end(), [&pd](const auto& p) { return p.get() == &pd; });
}

void EventSystem::ProcessMove(PointerEventData& pd) {
    GameObject* target = pd.pointerCurrentRaycast.gameObject.Get();
    HandlePointerExitAndEnter(pd, target);
}

void EventSystem::ProcessDrag(PointerEventData& pd) {
    const Vector2 moved = pd.position - pd.pressPosition;
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100 and
    // passes, while (6, 7) gives 85 and does not. A handler can clear useDragThreshold to let the
    // first movement start the drag.
    const bool beyond = !pd.useDragThreshold || glm::dot(moved, moved) >= pixelDragThreshold * pixelDragThreshold;
    // Eligibility is lost even when nothing receives the drag, and moving back to the press
    // position does not restore it.
    if (pd.down && beyond) pd.eligibleForClick = false;
    if (!pd.IsPointerMoving() || !pd.pointerDrag || !pd.down) return;
    if (!pd.dragging && beyond) {
        ExecuteEvents::Execute(pd.pointerDrag.Get(), pd, &IBeginDragHandler::OnBeginDrag);
        // Set after the call, so OnBeginDrag still sees dragging as false.
        pd.dragging = true;
    }
    if (!pd.dragging) return;
    // The drag takes over from a different pressed object, which gets its pointer-up now. Clearing
    // pointerPress keeps later drag samples and the release from sending it a second one.
    if (pd.pointerPress.Get() != pd.pointerDrag.Get()) {
        ExecuteEvents::Execute(pd.pointerPress.Get(), pd, &IPointerUpHandler::OnPointerUp);
        pd.eligibleForClick = false;
        pd.pointerPress.Reset();
        pd.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute(pd.pointerDrag.Get(), pd, &IDragHandler::OnDrag);
}

namespace {
// Returns the nearest object that is an ancestor of both, counting each object as its own
// ancestor, or null for separate trees. For Panel/Button and Panel/Slider it returns Panel; for
// Panel and Panel/Button also Panel.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!IsAlive(a) || !IsAlive(b)) return nullptr;
    for (Transform* t = &a->GetTransform(); t != nullptr; t = t->Parent()) {
        for (Transform* u = &b->GetTransform(); u != nullptr; u = u->Parent()) {
            if (t == u) return &t->GetGameObject();
        }
    }
    return nullptr;
}
}  // namespace

// Sends exits up from the old object and enters up from the new one, both stopping below their
// common ancestor. Moving from Panel/Button to Panel/Slider exits Button and enters Slider, while
// Panel hears nothing. A null newEnter exits everything hovered.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& pd, GameObject* newEnter) {
    if (newEnter == nullptr || !pd.pointerEnter) {
        std::vector<Ref<GameObject>> hovered;
        // Walking a swapped-out copy keeps the loop valid if a handler changes the hover list.
        // This branch also covers a hovered object that was destroyed: its surviving parents still
        // get their exit.
        hovered.swap(pd.hovered);
        for (const Ref<GameObject>& h : hovered) ExecuteEvents::Execute(h.Get(), pd, &IPointerExitHandler::OnPointerExit);
        if (newEnter == nullptr) {
            pd.pointerEnter.Reset();
            return;
        }
    }
    if (pd.pointerEnter.Get() == newEnter) return;
    GameObject* common = CommonRoot(pd.pointerEnter.Get(), newEnter);
    if (GameObject* old = pd.pointerEnter.Get()) {
        for (Transform* t = &old->GetTransform(); t != nullptr; t = t->Parent()) {
            GameObject* go = &t->GetGameObject();
            if (go == common) break;
            ExecuteEvents::Execute(go, pd, &IPointerExitHandler::OnPointerExit);
            std::erase_if(pd.hovered, [go](const Ref<GameObject>& r) { return r.Get() == go || !r; });
        }
    }
    pd.pointerEnter = newEnter;
    for (Transform* t = IsAlive(newEnter) ? &newEnter->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        GameObject* go = &t->GetGameObject();
        if (go == common) break;
        ExecuteEvents::Execute(go, pd, &IPointerEnterHandler::OnPointerEnter);
        pd.hovered.emplace_back(go);
    }
}

// ---- GraphicRaycaster ---------------------------------------------------------------------

void GraphicRaycaster::DeclareFields(FieldList<GraphicRaycaster>& f) {
    f.Add("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

void GraphicRaycaster::OnEnable() {
    auto& list = internal::State().raycasters;
    // The check keeps one entry per raycaster, since a second would report its hits twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void GraphicRaycaster::OnDisable() { std::erase(internal::State().raycasters, this); }

// The root's render mode and camera apply to nested canvases too, so the lookup goes through
// RootCanvas.
const Component* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr) return nullptr;
    const Canvas* root = canvas->RootCanvas();
    if (root->GetRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->WorldCamera();
}

// Walks the graphics of the last build and appends those that pass each filter, running the
// graphic's own Raycast test last.
void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
    const Canvas* owner = canvas->DrawOwner();
    const Component* camera = EventCamera();
    const Canvas* root = canvas->RootCanvas();
    for (const Ref<Graphic>& ref : owner->DrawnGraphics()) {
        const Graphic* g = ref.Get();
        if (g == nullptr || g->Depth() < 0 || !g->RaycastTarget() || g->Culled() || !g->BlocksRaycastsInGroups()) continue;
        // The owner's list can also hold graphics of other canvases nested in it. Skipping those
        // means a graphic is hit only through the raycaster on its own canvas.
        if (g->GetCanvas() != canvas || !g->IsActiveAndEnabled()) continue;
        Vector3 world;
        Vector2 local;
        if (!g->ScreenToWorld(data.position, camera, world) || !g->ScreenToLocal(data.position, camera, local)) continue;
        const Rect r = g->GetRectTransform().GetRect();
        const Vector4 pad = g->RaycastPadding();
        // Positive padding enlarges the hit area, with x, y, z and w for left, bottom, right and
        // top; negative padding shrinks it. A rectangle from 0 to 100 with pad.x of 10 accepts
        // local x from -10.
        if (local.x < r.x - pad.x || local.x > r.XMax() + pad.z || local.y < r.y - pad.y || local.y > r.YMax() + pad.w) {
            continue;
        }
        if (!g->ClipContains(world)) continue;
        if (ignoreReversedGraphics) {
            // The cross product of the graphic's x and y axes is its facing direction. Unrotated
            // it is +z, and a ray along +z gives a positive dot product; turned 180 degrees about
            // y it gives a negative one and is skipped.
            const Vector3 forward = glm::cross(Vector3(g->WorldMatrix()[0]), Vector3(g->WorldMatrix()[1]));
            Vector3 origin, direction;
            internal::ScreenRay(camera, data.position, origin, direction);
            if (glm::dot(forward, direction) < 0.0f) continue;
        }
        if (!g->Raycast(data.position, camera)) continue;
        RaycastResult hit;
        hit.gameObject = &g->GetGameObject();
        hit.module = this;
        hit.depth = g->Depth();
        // Sorting values come from the draw owner, not from this canvas, because the owner's list
        // is what gets ordered on screen.
        hit.sortingLayerRank = owner->SortingLayerRank();
        hit.sortingOrder = owner->SortingOrder();
        hit.drawOrder = owner->EnableOrder();
        hit.drawOwner = owner;
        hit.overlay = root->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
        hit.worldPosition = world;
        hit.screenPosition = data.position;
        // Without a camera the distance stays 0, so such hits tie on it in the sort.
        if (camera != nullptr) {
            Vector3 origin, direction;
            internal::ScreenRay(camera, data.position, origin, direction);
            hit.distance = glm::length(world - origin);
        }
        results.push_back(hit);
    }
}

}  // namespace engine::ui
