/*
 * Keeps plain pointers to the open windows in drawing order and, for each pop-up kind, a queue of
 * windows to open plus a list of those held back. Edits of the open list only mark it dirty;
 * ActiveWindow and AllWindows sort it before they read, so a burst of changes costs one sort. A
 * pop-up passes through AddPopWnd and TrimPopList until GetPopWnd or GetAllPopWnd opens it and
 * runs its callback, while ReadyPopWndToNormal brings held-back windows in again. The registry
 * owns no window, so ~WindowBase calls Forget to remove every pointer to itself.
 */
#include "src/ui/WindowRegistry.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <typeinfo>

#include "engine/ui/Canvas.h"
#include "src/core/GameConst.h"

namespace ui {

namespace {
// Never destroyed: windows held in statics unregister while the process exits.
struct State {
    // Lowest drawn first once sorted; while the dirty mark is set the order may be stale.
    std::vector<IWindow*> open;
    std::map<PopListType, std::vector<IWindow*>> pop;
    std::map<PopListType, std::vector<IWindow*>> ready;
    // Keyed by window alone, not by queue: a window queued under two kinds has one callback, the
    // one given last.
    std::map<const IWindow*, std::function<void()>> popEvent;
    // Held while Add, Remove(window) and Forget edit the open list. Sorting and the queues run
    // without it and count on the main thread.
    std::recursive_mutex lock;
};
// Built on the first call, so a window that registers during static initialisation finds it ready.
State& S() {
    static auto* state = new State();
    return *state;
}
// Dereferencing gives the window's actual class, not IWindow; the pointer must be non-null and the
// window alive.
std::type_index TypeOf(const IWindow* window) { return std::type_index(typeid(*window)); }

// Takes the callback out of the map before running it, so it runs at most once and may itself
// queue the same window with a new callback.
void RunPopEvent(IWindow* window) {
    auto& events = S().popEvent;
    auto it = events.find(window);
    if (it == events.end()) return;
    std::function<void()> callback = std::move(it->second);
    events.erase(it);
    if (callback) callback();
}
}  // namespace

// Orders by layer, then by the layer object's sorting order, then by sibling index; the later one
// is drawn on top. A window in Main (0) comes before one in Popup (2) whatever their sorting
// orders are. A layer object without a Canvas counts as sorting order 0.
int IWindow::CompareTo(const IWindow& other) const {
    engine::GameObject* otherObject = other.WndObject();
    engine::GameObject* otherCanvas = other.OwnCanvas();
    engine::GameObject* object = WndObject();
    engine::GameObject* canvas = OwnCanvas();
    if (otherObject == nullptr || otherCanvas == nullptr) return 1;
    if (object == nullptr || canvas == nullptr) return -1;
    const int layer = static_cast<int>(CanvasLayer());
    const int otherLayer = static_cast<int>(other.CanvasLayer());
    if (layer != otherLayer) return layer < otherLayer ? -1 : 1;
    auto order = [](engine::GameObject* go) {
        const auto* c = go->GetComponent<engine::ui::Canvas>();
        return c != nullptr ? c->SortingOrder() : 0;
    };
    const int sorting = order(canvas), otherSorting = order(otherCanvas);
    if (sorting != otherSorting) return sorting < otherSorting ? -1 : 1;
    const int sibling = object->GetTransform().GetSiblingIndex();
    const int otherSibling = otherObject->GetTransform().GetSiblingIndex();
    return sibling < otherSibling ? -1 : (sibling > otherSibling ? 1 : 0);
}

// ---- Open windows -----------------------------------------------------------------------------------

void WindowRegistry::SortIfDirty() {
    if (!sortDirty_) return;
    // Cleared before the keys are read, so a mark set meanwhile survives for the next call.
    sortDirty_ = false;
    // The comparison's keys, read once a window rather than once a comparison: a window without
    // its object or layer object sorts before every window that has both, as CompareTo says.
    struct Keyed {
        // Compared from left to right: has both objects (1) or not (0), layer, sorting order,
        // sibling index. So {1, 2, 0, 5} comes before {1, 2, 10, 0}.
        std::array<int, 4> key;
        IWindow* window;
    };
    // Static so that its storage is reused from one sort to the next.
    static std::vector<Keyed> keyed;
    keyed.clear();
    for (IWindow* w : S().open) {
        engine::GameObject* object = w->WndObject();
        engine::GameObject* canvas = object != nullptr ? w->OwnCanvas() : nullptr;
        if (canvas == nullptr) {
            keyed.push_back({{0, 0, 0, 0}, w});
            continue;
        }
        const auto* c = canvas->GetComponent<engine::ui::Canvas>();
        keyed.push_back({{1, static_cast<int>(w->CanvasLayer()), c != nullptr ? c->SortingOrder() : 0,
                          object->GetTransform().GetSiblingIndex()},
                         w});
    }
    // Stable, so windows with equal keys, such as all those without an object, keep their present
    // order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    auto& open = S().open;
    for (std::size_t i = 0; i < keyed.size(); ++i) open[i] = keyed[i].window;
}

// Walks from the top of the drawing order down and returns the first window that is shown and
// accepts being active. A hidden pop-up on top is passed over; null means that no window
// qualifies.
IWindow* WindowRegistry::ActiveWindow() {
    SortIfDirty();
    const auto& windows = S().open;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->Visible() && (*it)->CanBeActiveWindow()) return *it;
    }
    return nullptr;
}

// The reference is to the live list, which opening, closing or sorting changes; copy it before a
// loop that closes windows.
const std::vector<IWindow*>& WindowRegistry::AllWindows() {
    SortIfDirty();
    return S().open;
}

void WindowRegistry::Add(IWindow* window) {
    if (window == nullptr) return;
    {
        std::lock_guard<std::recursive_mutex> guard(S().lock);
        // Unlists an earlier entry of the same class, this window included, so reopening makes no
        // duplicate. The earlier window is not closed.
        Remove(TypeOf(window));
        S().open.push_back(window);
    }
    sortDirty_ = true;
}

// Only unlists; WindowBase::Close calls it before it destroys the window object.
void WindowRegistry::Remove(IWindow* window) {
    if (window == nullptr) return;
    {
        std::lock_guard<std::recursive_mutex> guard(S().lock);
        std::erase(S().open, window);
    }
    sortDirty_ = true;
}

void WindowRegistry::Remove(std::type_index type) {
    std::erase_if(S().open, [&](IWindow* w) { return TypeOf(w) == type; });
    sortDirty_ = true;
}

void WindowRegistry::Close(std::type_index type) {
    // Works on a copy because Close removes the window from the list being walked.
    const std::vector<IWindow*> copy = S().open;
    for (IWindow* window : copy) {
        if (TypeOf(window) == type) {
            window->Close();
            return;
        }
    }
}

void WindowRegistry::CloseAll() {
    const std::vector<IWindow*> copy = S().open;
    for (IWindow* window : copy) window->Close();
    // Also unlists windows that called CancelClose and are in fact still open.
    S().open.clear();
    sortDirty_ = true;
}

// Unlike the CloseAll template in WindowBase.h, this does not itself call Active on the window it
// keeps.
void WindowRegistry::CloseAll(std::type_index exceptType) {
    const std::vector<IWindow*> copy = S().open;
    IWindow* kept = nullptr;
    for (IWindow* window : copy) {
        if (TypeOf(window) == exceptType) kept = window;
        else window->Close();
    }
    S().open.clear();
    if (kept != nullptr) S().open.push_back(kept);
    sortDirty_ = true;
}

void WindowRegistry::CloseAll(const std::vector<IWindow*>& noCloseWnds) {
    const std::vector<IWindow*> copy = S().open;
    std::vector<IWindow*> kept;
    for (IWindow* window : copy) {
        // Matches by class, not by pointer: any object of a class keeps that class's open window.
        // Null entries are skipped.
        const bool keep = std::any_of(noCloseWnds.begin(), noCloseWnds.end(),
                                      [&](const IWindow* k) { return k != nullptr && TypeOf(k) == TypeOf(window); });
        if (keep) kept.push_back(window);
        else window->Close();
    }
    S().open = std::move(kept);
    sortDirty_ = true;
}

// ---- Pop-up queues ------------------------------------------------------------------------------------

void WindowRegistry::AddPopWnd(IWindow* window, PopListType type, std::function<void()> openEvent) {
    if (window == nullptr) return;
    // A window whose template name is already queued is not added again, and the callback given
    // with it is dropped.
    if (!PopWindosContains(window, type)) {
        auto& queue = S().pop[type];
        queue.push_back(window);
        S().popEvent[window] = std::move(openEvent);
        // The lowest priority value opens first, and equal ones keep their order of arrival: 2, 1,
        // 2 becomes 1, 2, 2.
        std::stable_sort(queue.begin(), queue.end(),
                         [](IWindow* a, IWindow* b) { return a->PopWndPriority() < b->PopWndPriority(); });
    }
    TrimPopList(type);
}

void WindowRegistry::TrimPopList(PopListType type) {
    auto& waiting = S().ready[type];
    auto found = S().pop.find(type);
    if (found == S().pop.end()) return;
    auto& queue = found->second;
    // The first cut-off window stays and everything behind it is held back: from A, B (cut-off),
    // C, D the queue keeps A and B while C and D wait.
    auto cut = std::find_if(queue.begin(), queue.end(), [](IWindow* w) { return w->IsCutOff(); });
    if (cut != queue.end()) {
        waiting.insert(waiting.end(), cut + 1, queue.end());
        queue.erase(cut + 1, queue.end());
    }
    // The window at position 2 goes too: the queue keeps two, as many as a host shows.
    if (queue.size() > 2) waiting.insert(waiting.end(), queue.begin() + 2, queue.end());
    const auto max = static_cast<std::size_t>(core::GameConst::MaxPopWndCount);
    if (queue.size() > max) queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(max), queue.end());
}

// Compares template names, so two objects of one class count as the same pop-up. The held-back
// list is not searched.
bool WindowRegistry::PopWindosContains(const IWindow* window, PopListType type) {
    if (window == nullptr) return false;
    auto found = S().pop.find(type);
    if (found == S().pop.end()) return false;
    const std::string name = window->PrefabName();
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const IWindow* w) { return w->PrefabName() == name; });
}

IWindow* WindowRegistry::GetPopWnd(PopListType type) {
    auto found = S().pop.find(type);
    if (found == S().pop.end() || found->second.empty()) return nullptr;
    IWindow* window = found->second.front();
    // Taken out before Open, whose hooks may queue more windows and so change this vector. The
    // callback runs after Open and finds the window already opened.
    found->second.erase(found->second.begin());
    window->Open();
    RunPopEvent(window);
    return window;
}

void WindowRegistry::GetAllPopWnd(PopListType type) {
    if (!S().pop.contains(type)) return;
    // Opening may queue more windows: the length is read again every step.
    for (std::size_t i = 0; i < S().pop[type].size(); ++i) {
        IWindow* window = S().pop[type][i];
        window->Open();
        RunPopEvent(window);
    }
    // Cleared only after the loop, so a window queued again while its turn runs is still seen as a
    // duplicate.
    S().pop[type].clear();
}

void WindowRegistry::ReadyPopWndToNormal(PopListType type) {
    if (!S().pop.contains(type) || !S().ready.contains(type)) return;
    auto& queue = S().pop[type];
    // A copy, since the held-back lists are emptied below and TrimPopList fills this one anew.
    // With an empty queue, C, D, E waiting and none of them cut-off, E is held back again.
    const auto waiting = S().ready[type];
    queue.insert(queue.end(), waiting.begin(), waiting.end());
    S().ready.clear();
    TrimPopList(type);
}

// Returns a copy, which later changes to the queue do not touch; a kind never queued gives an
// empty list.
std::vector<IWindow*> WindowRegistry::PopWindows(PopListType type) {
    auto found = S().pop.find(type);
    return found == S().pop.end() ? std::vector<IWindow*>{} : found->second;
}

std::vector<IWindow*> WindowRegistry::ReadyPopWindows(PopListType type) {
    auto found = S().ready.find(type);
    return found == S().ready.end() ? std::vector<IWindow*>{} : found->second;
}

// Swaps the list only: nothing is closed, activated or checked for duplicates.
void WindowRegistry::ReplaceAll(std::vector<IWindow*> windows) {
    S().open = std::move(windows);
    sortDirty_ = true;
}

// Runs from ~WindowBase, when the derived part of the window is already gone, so it compares
// pointers and must not call the window or ask for its type. A callback still pending is dropped
// without being run.
void WindowRegistry::Forget(const IWindow* window) {
    if (window == nullptr) return;
    {
        std::lock_guard<std::recursive_mutex> guard(S().lock);
        std::erase(S().open, window);
    }
    for (auto& [type, list] : S().pop) std::erase(list, window);
    for (auto& [type, list] : S().ready) std::erase(list, window);
    S().popEvent.erase(window);
    sortDirty_ = true;
}

}  // namespace ui
