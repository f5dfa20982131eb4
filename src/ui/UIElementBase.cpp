/*
 * Builds elements from cached templates or over existing objects, and runs their showing, hiding,
 * fading and data updates. Construct first fills mSelfObject through CreateItem or Attach and then
 * runs Initialize, so an override can look up children in it. Later operations test mSelfObject
 * before touching the scene, because the object can be gone while the element lives on. The fader
 * and the layout element are looked up on first need and then kept.
 */
#include "src/ui/UIElementBase.h"

#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WidgetStrings.h"
#include "src/ui/internal/Fader.h"

namespace ui {

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, so a plain char above 127
        // must pass through unsigned char first. Folding works byte by byte: in the default C
        // locale only ASCII letters match across case.
        const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        if (std::tolower(ca) != std::tolower(cb)) return false;
    }
    return true;
}

// Checks the object before its children and returns the first match, so of two equal names the
// earlier in child order wins. Without includeInactive, an inactive object ends the search of its
// whole branch.
engine::GameObject* Search(engine::Transform& at, std::string_view name, bool includeInactive) {
    engine::GameObject& go = at.GetGameObject();
    if (!includeInactive && !go.ActiveInHierarchy()) return nullptr;
    if (SameNameIgnoringCase(go.Name(), name)) return &go;
    for (int i = 0; i < at.ChildCount(); ++i) {
        if (engine::GameObject* found = Search(*at.GetChild(i), name, includeInactive)) return found;
    }
    return nullptr;
}

// Null-safe value equality for the data kinds elements are given; values of other types never
// compare equal, so assigning one always stores it.
template <typename T>
bool SameAs(const std::any& a, const std::any& b) {
    // The caller must have checked that both values hold T: any_cast gives a null pointer on a
    // mismatch, and it is dereferenced here.
    return *std::any_cast<T>(&a) == *std::any_cast<T>(&b);
}
bool SameData(const std::any& a, const std::any& b) {
    // Two empty values count as equal, an empty and a filled one as different.
    if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
    if (a.type() != b.type()) return false;
    const std::type_info& t = a.type();
    if (t == typeid(int)) return SameAs<int>(a, b);
    if (t == typeid(std::int64_t)) return SameAs<std::int64_t>(a, b);
    if (t == typeid(float)) return SameAs<float>(a, b);
    if (t == typeid(double)) return SameAs<double>(a, b);
    if (t == typeid(bool)) return SameAs<bool>(a, b);
    if (t == typeid(std::string)) return SameAs<std::string>(a, b);
    return false;
}

// Prefers the main canvas and falls back to the root's own object. It is null while there is no
// root, which CreateItem and Attach both allow for.
engine::GameObject* MainLayerObject() {
    UIRoot* root = UIRoot::Instance();
    if (root == nullptr) return nullptr;
    if (root->MainCanvas() != nullptr) return root->MainCanvas();
    return &root->GetGameObject();
}

}  // namespace

std::map<std::string, std::shared_ptr<engine::Template>, std::less<>>& UIElementBase::PrefabCache() {
    // Never destroyed: a template must not be let go after the engine's registry at exit.
    static auto* cache = new std::map<std::string, std::shared_ptr<engine::Template>, std::less<>>();
    return *cache;
}

// The result of CreateItem is not looked at, so Initialize runs even when the template was
// missing; an override must cope with a null mSelfObject.
void UIElementBase::Construct(engine::GameObject* parent, std::string_view name) {
    CreateItem(parent, name);
    Initialize();
}

void UIElementBase::Construct(engine::GameObject* object, engine::GameObject* parent, std::string_view name) {
    Attach(object, parent, name);
    Initialize();
}

// ---- Template ---------------------------------------------------------------------------------------

std::shared_ptr<engine::Template> UIElementBase::PrefabInstance() const {
    auto& cache = PrefabCache();
    const std::string path(PrefabName());
    // A template of an engine that has since gone has no tree left: it counts as absent.
    if (auto it = cache.find(path); it != cache.end() && it->second && it->second->Root() != nullptr) return it->second;
    std::string error;
    // A resource that loads but is not a Template fails the cast and is reported like a failed
    // load.
    auto loaded = std::dynamic_pointer_cast<engine::Template>(
        engine::Resources::TryLoad(path, engine::Template::StaticKind(), error));
    if (!loaded) {
        engine::Log::Error(std::string(str::kErrElementTemplate) + path);
        return nullptr;
    }
    cache[path] = loaded;
    return loaded;
}

void UIElementBase::DestroyAllPrefabInstance() {
    for (auto& [path, prefab] : PrefabCache()) engine::Resources::Release(prefab);
    PrefabCache().clear();
}

engine::GameObject* UIElementBase::CreateItem(engine::GameObject* parent, std::string_view name) {
    // The parent can still be null after this, when there is no UIRoot; the copy is then made
    // without a parent.
    if (parent == nullptr) parent = MainLayerObject();
    std::shared_ptr<engine::Template> prefab = PrefabInstance();
    if (!prefab) return nullptr;
    engine::GameObject* made = prefab->Instantiate(parent != nullptr ? &parent->GetTransform() : nullptr, false);
    if (made == nullptr) return nullptr;
    mSelfObject = made;
    made->SetName(prefab->Root()->Name());
    if (!name.empty()) made->SetName(std::string(name));
    return made;
}

void UIElementBase::Attach(engine::GameObject* object, engine::GameObject* parent, std::string_view name) {
    if (object == nullptr) {
        engine::Log::Warning(std::string(str::kWarnAttachNothing) + std::string(PrefabName()));
        return;
    }
    mSelfObject = object;
    engine::Transform& t = object->GetTransform();
    if (parent == nullptr) {
        if (t.Parent() == nullptr) {
            // The object taken over may be the main layer itself; the comparison keeps it from
            // becoming its own parent. The branch for a given parent makes the same test.
            if (engine::GameObject* main = MainLayerObject(); main != nullptr && main != object) {
                t.SetParent(&main->GetTransform(), true);
            }
        }
    } else if (&t != &parent->GetTransform() && !t.IsChildOf(parent->GetTransform())) {
        t.SetParent(&parent->GetTransform(), true);
    }
    if (!name.empty()) object->SetName(std::string(name));
}

// ---- Data and size ----------------------------------------------------------------------------------

void UIElementBase::SetData(std::any value) {
    // Equality skips only the store: OnUpdate runs on every call, even after a failed Initialize.
    // An Initialize that returns false and leaves mInitialized unset is tried again at the next
    // SetData.
    if (!SameData(mData, value)) mData = std::move(value);
    if (!mInitialized && !Initialize()) core::GameLog::Warn(str::kWarnInitFailed, PrefabName());
    OnUpdate();
}

void UIElementBase::SetSize(engine::Vector2 size) {
    const engine::Vector2 d = size - mSize;
    // Compares squares to spare the root: 1e-10 is 0.00001 squared. Since mSize starts at (0, 0),
    // a first call with a zero size also ends here and leaves the rectangle as the template made
    // it.
    if (d.x * d.x + d.y * d.y < 9.99999944e-11f) return;
    mSize = size;
    if (engine::ui::RectTransform* rect = Rect()) rect->SetSizeDelta(size);
    // The base IsLayoutElement has already filled mLayoutElement when it returns true. The
    // AddComponent below serves an override that answers true for an object without the component.
    if (IsLayoutElement()) {
        if (!mLayoutElement && mSelfObject) mLayoutElement = mSelfObject->AddComponent<engine::ui::LayoutElement>();
        if (mLayoutElement) {
            mLayoutElement->SetPreferredWidth(size.x);
            mLayoutElement->SetPreferredHeight(size.y);
        }
    }
}

bool UIElementBase::IsLayoutElement() {
    // Only a find is remembered; while the component is absent each call searches again, so one
    // added later is still picked up.
    if (!mLayoutElement && mSelfObject) mLayoutElement = mSelfObject->GetComponent<engine::ui::LayoutElement>();
    return static_cast<bool>(mLayoutElement);
}

engine::ui::RectTransform* UIElementBase::Rect() {
    if (!mSelfObject) return nullptr;
    return dynamic_cast<engine::ui::RectTransform*>(&mSelfObject->GetTransform());
}

// Adds a CanvasGroup when the object has none, so Show, Hide and Fade may each leave a new
// component on it.
engine::ui::CanvasGroup* UIElementBase::Fader() {
    if (!mSelfObject) return nullptr;
    if (!mFader) {
        mFader = mSelfObject->GetComponent<engine::ui::CanvasGroup>();
        if (!mFader) mFader = mSelfObject->AddComponent<engine::ui::CanvasGroup>();
    }
    return mFader.Get();
}

// ---- Show, hide, close, fade ------------------------------------------------------------------------

void UIElementBase::Show() {
    if (!mSelfObject) {
        core::GameLog::Warn(str::kWarnShowNothing, PrefabName());
        return;
    }
    // The hook runs before activation, so for a hidden element OnShow still sees an inactive
    // object; Hide likewise calls OnHide before deactivating.
    OnShow();
    mSelfObject->SetActive(true);
    if (engine::ui::CanvasGroup* fader = Fader(); fader != nullptr && fader->Alpha() < 1.0f) fader->SetAlpha(1.0f);
}

void UIElementBase::Hide() {
    if (!mSelfObject) return;
    OnHide();
    mSelfObject->SetActive(false);
    // The alpha stays 0 after hiding, so SetActive(true) alone brings back an invisible element.
    // Show sets it to 1 again, also after a Fade.
    if (engine::ui::CanvasGroup* fader = Fader(); fader != nullptr && fader->Alpha() > 0.0f) fader->SetAlpha(0.0f);
}

void UIElementBase::Close() {
    OnClose();
    if (!mSelfObject) return;
    // Copied before the object is handed to Destroy, because the log line below still needs the
    // name.
    const std::string name = mSelfObject->Name();
    engine::Destroy(mSelfObject.Get());
    core::GameLog::Info(str::kLogElementClosed, PrefabName(), name);
}

void UIElementBase::Fade(std::function<void()> callback) {
    if (!mSelfObject) return;
    // Called only for its side effect: FadeGroupTo is given the object and not the group, so the
    // CanvasGroup is made sure of first.
    Fader();
    internal::FadeGroupTo(*mSelfObject, 0.0f, core::GameConst::UI_Fade_Time, std::move(callback));
}

// ---- Lookups ----------------------------------------------------------------------------------------

engine::GameObject* UIElementBase::Control(std::string_view name, bool includeInactive) const {
    return mSelfObject ? Control(name, mSelfObject.Get(), includeInactive) : nullptr;
}

engine::GameObject* UIElementBase::Control(std::string_view name, engine::GameObject* parent, bool includeInactive) {
    if (parent == nullptr) return nullptr;
    return Search(parent->GetTransform(), name, includeInactive);
}

// Only red and alpha are written; green and blue keep their values. A colour (0.8, 0.5, 0.3, 0.6)
// becomes (0, 0.5, 0.3, 1) when greyed and (1, 0.5, 0.3, 1) when set back, so the earlier red and
// alpha are not restored.
void UIElementBase::SetGray(engine::GameObject* target, bool grey) {
    if (target == nullptr) return;
    const float red = grey ? 0.0f : 1.0f;
    for (engine::ui::Image* image : target->GetComponentsInChildren<engine::ui::Image>(true)) {
        if (!grey) image->SetMaterial(nullptr);
        const engine::Color c = image->GetColor();
        image->SetColor(engine::Color(red, c.g, c.b, 1.0f));
    }
    for (engine::ui::Text* text : target->GetComponentsInChildren<engine::ui::Text>(true)) {
        const engine::Color c = text->GetColor();
        text->SetColor(engine::Color(red, c.g, c.b, 1.0f));
    }
}

}  // namespace ui
