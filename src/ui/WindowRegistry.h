#pragma once
// src/ui/WindowRegistry.h — the open windows in drawing order, the active window, bulk closes and
// the prioritised pop-up queues.
//
// Membership changes (Add, Remove) and SetSortingOrderDirty only mark the list dirty; every
// ordered read (ActiveWindow, AllWindows) sorts it first when dirty, by IWindow::CompareTo.
// At most one window of each exact class is listed. Pop-up queues hold at most two windows
// (after a cut-off window none); the rest wait in a waiting list until ReadyPopWndToNormal.
// Queues, waiting lists and callbacks survive scene changes. Main thread only; Add and Remove
// hold the registry's re-entrant lock while they change the list.

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "src/ui/IWindow.h"
#include "src/ui/WindowOptions.h"

namespace ui {

class WindowRegistry {
public:
    // ---- Open windows ---------------------------------------------------------------------------
    // The top-most visible window that can be the active one, or null (sorts first when dirty).
    static IWindow* ActiveWindow();
    // The open windows, bottom first (sorted first when dirty); the live list, not a copy.
    static const std::vector<IWindow*>& AllWindows();
    static void SetSortingOrderDirty() { sortDirty_ = true; }
    // Lists an opening window on top, dropping any listed window of the same exact class.
    static void Add(IWindow* window);
    static void Remove(IWindow* window);
    // Drops every listed window of exactly this class.
    static void Remove(std::type_index type);
    // Closes the first listed window of exactly this class.
    static void Close(std::type_index type);
    // Close every listed window and empty the list; the two other forms keep the windows of one
    // class, or of the classes of `noCloseWnds`, listed in the order met. A window whose close
    // hook refused stays open but unlisted.
    static void CloseAll();
    static void CloseAll(std::type_index exceptType);
    static void CloseAll(const std::vector<IWindow*>& noCloseWnds);

    // ---- Pop-up queues --------------------------------------------------------------------------
    // Queues `window` with its open callback unless its template already stands in that queue
    // (its first callback then stays); trims the queue either way.
    static void AddPopWnd(IWindow* window, PopListType type, std::function<void()> openEvent);
    // Whether a window of the same template stands in that queue (the waiting list is not searched).
    static bool PopWindosContains(const IWindow* window, PopListType type);
    // Opens and returns the first queued window (running its callback once), or null.
    static IWindow* GetPopWnd(PopListType type);
    // Opens every queued window in order, running each callback once, and empties the queue.
    static void GetAllPopWnd(PopListType type);
    // Puts the type's waiting windows back behind its queue, drops every type's waiting list and
    // trims the queue.
    static void ReadyPopWndToNormal(PopListType type);
    // The queue and waiting list of a type, for inspection; empty when none was made.
    static std::vector<IWindow*> PopWindows(PopListType type);
    static std::vector<IWindow*> ReadyPopWindows(PopListType type);

    // Makes the open-window list exactly `windows` (the typed CloseAll keeps one this way).
    static void ReplaceAll(std::vector<IWindow*> windows);

    // Drops every trace of a window that is going away (list, queues, waiting lists, callback).
    static void Forget(const IWindow* window);

private:
    static void TrimPopList(PopListType type);
    static void SortIfDirty();

    static inline bool sortDirty_ = false;
};

}  // namespace ui
