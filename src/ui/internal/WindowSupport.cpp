/*
 * Serves windows with shared helpers that keep no state apart from one process-wide template cache
 * keyed by path. A template request goes to the cache first and to the resource loader on a miss
 * or when the cached tree is gone. Placement reads a window's style flags and then moves, shows or
 * hides the interface root's shared bar, menu and return button; it does nothing until that root
 * and its components exist. The analytics helpers cut a template path to its last element before
 * reporting it.
 */
#include "src/ui/internal/WindowSupport.h"

#include <map>

#include "engine/anim/Animation.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "src/core/GameLog.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/services/AnalyticHelper.h"
#include "src/ui/IWindow.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UiStrings.h"

namespace ui::internal {

namespace {
// Never destroyed: templates must not be let go after the engine's registry at exit.
std::map<std::string, std::shared_ptr<engine::Template>>& Templates() {
    static auto* templates = new std::map<std::string, std::shared_ptr<engine::Template>>();
    return *templates;
}
}  // namespace

std::shared_ptr<engine::Template> WindowTemplate(const std::string& path) {
    auto& templates = Templates();
    auto it = templates.find(path);
    // A template loaded by an engine that has since gone has no tree left: load it again.
    if (it != templates.end() && it->second && it->second->Root() == nullptr) {
        // The stale entry is released and erased, and the iterator set to the end, so that the
        // miss branch below loads the path again.
        engine::Resources::Release(it->second);
        templates.erase(it);
        it = templates.end();
    }
    if (it == templates.end()) {
        std::string error;
        // The cast turns a resource of another type into null, which is cached like a failed load.
        // The stale check above needs a non-null entry, so such a path is never retried.
        auto loaded = std::dynamic_pointer_cast<engine::Template>(
            engine::Resources::TryLoad(path, engine::Template::StaticKind(), error));
        core::GameLog::Debug(std::string(str::kLogTemplateLoad) + path);
        it = templates.emplace(path, std::move(loaded)).first;
    }
    if (!it->second) engine::Log::Error(std::string(core::str::kErrWindowTemplate) + path);
    return it->second;
}

engine::Camera* UICamera() {
    UIRoot* root = UIRoot::Existing();
    return root != nullptr ? root->MainUICamera() : nullptr;
}

void ApplyCullingMask(engine::Camera* camera) {
    // Layer 5, for example, gives the mask 32. A negative layer leaves the camera's mask as it
    // was, since a shift by a negative count is undefined.
    const int layer = engine::LayerMask::NameToLayer(std::string(str::kCullingLayerName));
    engine::Log::Info(std::string(str::kLogCullingMask) + std::to_string(layer));
    // The layer's bit: the number itself as a mask would show unrelated layers.
    if (camera != nullptr && layer >= 0) camera->SetCullingMask(engine::LayerMask(1u << layer));
}

engine::ui::CanvasGroup& GroupOf(engine::GameObject& object) {
    auto* group = object.GetComponent<engine::ui::CanvasGroup>();
    return group != nullptr ? *group : *object.AddComponent<engine::ui::CanvasGroup>();
}

engine::GameObject* FindControl(engine::GameObject* parent, const std::string& name, bool includeInactive) {
    if (parent == nullptr) return nullptr;
    // Nothing below an inactive object is active in the hierarchy, so stopping here skips the
    // whole subtree without losing a match that would count.
    if (!includeInactive && !parent->ActiveInHierarchy()) return nullptr;
    if (engine::EqualsIgnoreCase(parent->Name(), name)) return parent;
    engine::Transform& t = parent->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (engine::GameObject* found = FindControl(&t.GetChild(i)->GetGameObject(), name, includeInactive)) return found;
    }
    return nullptr;
}

// "ui/shop/ShopWnd" gives "ShopWnd"; a path without a slash comes back whole, and one that ends in
// a slash gives an empty string.
std::string ClassName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The resource bar follows one of three exclusive branches, in which ShowResources wins over
// KeepOriginal. The return button and the menu are then settled by their own flags.
void PlaceCommonComponents(IWindow& window) {
    UIRoot* root = UIRoot::Existing();
    if (root == nullptr || !root->CommonComponentExists()) return;
    const WindowOptions style = window.WinStyle();
    engine::GameObject* object = window.WndObject();
    // One past the window's own sibling index, to slot the button or the menu in directly after
    // it: index 3 gives 4. A window without an object gives 0.
    const int above = object != nullptr ? object->GetTransform().GetSiblingIndex() + 1 : 0;
    UIResourceBar& bar = root->ResourceBar();
    UIMainMenu& menu = root->MainMenu();
    if (style.Contains(WindowOptions::ShowResources)) {
        root->PutOnCanvas(CanvasLayer::MessageBox, bar.SelfObject());
        if (bar.NeedShow()) bar.Show();
    } else if (style.Contains(WindowOptions::KeepOriginal)) {
        root->PutOnCanvas(CanvasLayer::MessageBox, bar.SelfObject());
        root->PutOnCanvas(CanvasLayer::Common, menu.SelfObject());
        engine::GameObject* own = window.OwnCanvas();
        const auto& layers = root->AllUICanvas();
        auto common = layers.find(CanvasLayer::Common);
        auto* ownCanvas = own != nullptr ? own->GetComponent<engine::ui::Canvas>() : nullptr;
        auto* commonCanvas = common != layers.end() ? common->second->GetComponent<engine::ui::Canvas>() : nullptr;
        // One above the window's own canvas keeps the menu in front of it: a window at 20 puts the
        // common canvas at 21. This raises everything on that canvas, not just the menu.
        if (ownCanvas != nullptr && commonCanvas != nullptr) commonCanvas->SetSortingOrder(ownCanvas->SortingOrder() + 1);
    } else {
        bar.Hide();
    }
    UICommonReturn& back = root->CommonReturn();
    if (style.Contains(WindowOptions::Return)) {
        back.SetActive(true);
        root->PutOnCanvas(CanvasLayer::Common, back.SelfObject());
        // A sibling index counts within the current parent, so it is set after the move to the
        // canvas.
        if (back.SelfObject() != nullptr) back.SelfObject()->GetTransform().SetSiblingIndex(above);
    } else {
        back.SetActive(false);
    }
    if (style.Contains(WindowOptions::MainMenu)) {
        menu.Show();
        root->PutOnCanvas(CanvasLayer::Common, menu.SelfObject());
        if (menu.SelfObject() != nullptr) menu.SelfObject()->GetTransform().SetSiblingIndex(above);
    } else if (!style.Contains(WindowOptions::KeepOriginal)) {
        // KeepOriginal leaves the menu's visibility untouched, so it is hidden only when the style
        // has neither flag.
        menu.Hide();
    }
}

// Events carry the template's own name: analytics names take no path separators.
void SubmitWindowEvent(const std::string& objectName, engine::Properties* data) {
    // Declared outside the branch because `data` may point to it until FireEvent has returned.
    engine::Properties own;
    if (data == nullptr) {
        own.Assign(std::string(str::kEventKeyPlayer),
                   std::string(data::GameState::IsFirstPlayTime ? str::kEventFirstPlayer : str::kEventReturningPlayer));
        own.Assign(std::string(str::kEventKeyKind), static_cast<std::int32_t>(2));
        data = &own;
    }
    services::AnalyticHelper::FireEvent(std::string(str::kWindowEventPrefix) + ClassName(objectName), data, true, false, false);
}

void ReportFirstShow(const std::string& prefabName) {
    services::AnalyticHelper::FirstShowWndEvnet(ClassName(prefabName));
}

void PlayClip(engine::GameObject& object, const std::string& clipName) {
    engine::Animation* animation = object.GetComponent<engine::Animation>();
    if (animation == nullptr) return;
    if (clipName.empty()) animation->Play();
    else animation->Play(clipName);
}

}  // namespace ui::internal
