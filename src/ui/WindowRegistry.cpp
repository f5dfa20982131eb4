#include "src/ui/WindowRegistry.h"

#include <algorithm>

namespace ui {

namespace {
// Never destroyed: windows held in statics unregister while the process exits.
std::vector<IWindow*>& Open() {
    static auto* windows = new std::vector<IWindow*>();
    return *windows;
}
}  // namespace

IWindow* WindowRegistry::ActiveWindow() {
    const auto& windows = Open();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->Visible() && (*it)->CanBeActiveWindow()) return *it;
    }
    return nullptr;
}

void WindowRegistry::Add(IWindow* window) {
    if (window == nullptr) return;
    Remove(window);
    Open().push_back(window);
}

void WindowRegistry::Remove(IWindow* window) { std::erase(Open(), window); }

const std::vector<IWindow*>& WindowRegistry::AllWindows() { return Open(); }

}  // namespace ui
