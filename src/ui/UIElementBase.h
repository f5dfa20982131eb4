#pragma once
// src/ui/UIElementBase.h — the base of interface elements that are not windows: a logic object
// over one scene object, made from the element's template or taken over from a window.
//
//     auto bar = ui::UIElementBase::Create<UIResourceBar>(parent);     // from the template
//     auto item = ui::UIElementBase::Take<StarItem>(existing, parent);  // an existing object
//     item->SetData(std::any(7));                                      // OnUpdate runs
//
// Lifetime: the holder owns the element; the scene object belongs to its parent and dies with
// it. Once the object is destroyed the element behaves as one without an object: Show warns,
// everything else does nothing. Templates are loaded once per PrefabName for the run (shared by
// every element class) and kept until DestroyAllPrefabInstance; a failed load is tried again on
// the next request. Construction: the creation step (CreateItem or Attach) and then Initialize,
// both run by Construct on the finished element (the factories call it; a leaf class's
// constructor may too), so the subclass's overrides take part. Main thread only.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class CanvasGroup;
class LayoutElement;
class RectTransform;
}  // namespace engine::ui

namespace ui {

class UIElementBase {
public:
    virtual ~UIElementBase() = default;
    UIElementBase(const UIElementBase&) = delete;
    UIElementBase& operator=(const UIElementBase&) = delete;

    // ---- Factories ---------------------------------------------------------------------------
    // From the template under `parent` (the main drawing layer when null); null when the
    // template is missing (its path is logged).
    template <typename T>
    static std::unique_ptr<T> Create(engine::GameObject* parent, std::string_view name = {}) {
        auto element = std::make_unique<T>();
        element->Construct(parent, name);
        if (element->SelfObject() == nullptr) return nullptr;
        return element;
    }
    // Takes over `object` (see Attach); the element lives on without an object when it is null.
    template <typename T>
    static std::unique_ptr<T> Take(engine::GameObject* object, engine::GameObject* parent,
                                   std::string_view name = {}) {
        auto element = std::make_unique<T>();
        element->Construct(object, parent, name);
        return element;
    }

    // ---- Virtual operations ------------------------------------------------------------------
    // The template's resource path, also its cache key.
    virtual std::string_view PrefabName() const = 0;
    // OnClose, then destroys the object (end of frame); logs only when there was one.
    virtual void Close();
    // Takes over `object`: a null object is logged and leaves the element empty. Without a parent
    // an object with a parent stays, one without goes under the main layer; with a parent it
    // moves there unless it already is somewhere below it. World positions are kept.
    virtual void Attach(engine::GameObject* object, engine::GameObject* parent, std::string_view name);
    // OnHide, deactivates, alpha 0; nothing without an object.
    virtual void Hide();
    // The loaded template, or null (logged) when it cannot be loaded.
    virtual std::shared_ptr<engine::Template> PrefabInstance() const;
    virtual bool IsWaitingRequestReturn() const { return false; }
    // OnShow, activates, alpha 1; without an object a warning and nothing else.
    virtual void Show();
    virtual bool OnUpdate() { return true; }
    virtual bool OnClose() { return true; }
    virtual bool OnHide() { return true; }
    virtual bool OnShow() { return true; }
    // Finds children and wires events; sets the initialised flag.
    virtual bool Initialize() {
        mInitialized = true;
        return true;
    }
    // Copies the template under `parent` (the main layer when null), named as the template or
    // `name`; null when there is no template.
    virtual engine::GameObject* CreateItem(engine::GameObject* parent, std::string_view name);
    // Fades the group alpha to 0 over the interface fade time, then runs `callback`; without an
    // object nothing happens (the callback never runs). The element stays active.
    virtual void Fade(std::function<void()> callback);
    // Whether the object has a layout element (looked up until one is found).
    virtual bool IsLayoutElement();

    // ---- Data and size -----------------------------------------------------------------------
    const std::any& Data() const { return mData; }
    // Stores the value (unless equal), initialises when not yet done, then OnUpdate.
    void SetData(std::any value);
    engine::Vector2 Size() const { return mSize; }
    // Ignores a change below 0.00001; sets the rectangle's size and, for a layout element, the
    // preferred size.
    void SetSize(engine::Vector2 size);

    // ---- Object ------------------------------------------------------------------------------
    engine::GameObject* SelfObject() const { return mSelfObject.Get(); }
    void SetActive(bool active) {
        if (mSelfObject) mSelfObject->SetActive(active);
    }
    void SetName(const std::string& name) {
        if (mSelfObject) mSelfObject->SetName(name);
    }
    // The object is inactive (false without an object).
    bool NeedShow() const { return mSelfObject && !mSelfObject->ActiveSelf(); }
    // A descendant (or the object itself) by name, ignoring case; null without an object.
    engine::GameObject* Control(std::string_view name, bool includeInactive = true) const;
    // The object itself first, then its descendants depth first; null for a null parent.
    static engine::GameObject* Control(std::string_view name, engine::GameObject* parent, bool includeInactive = true);
    // Grey (red channel 0) or normal (red 1, default material) look of every image and text below
    // `target`, inactive ones included; alpha forced to 1.
    static void SetGray(engine::GameObject* target, bool grey);
    // Lets go of every cached template.
    static void DestroyAllPrefabInstance();

    std::any tag;  // the holder's own value; never read here

    // The creation step and then Initialize (the factories call these).
    void Construct(engine::GameObject* parent, std::string_view name);
    void Construct(engine::GameObject* object, engine::GameObject* parent, std::string_view name);

protected:
    UIElementBase() = default;
    engine::ui::RectTransform* Rect();
    engine::ui::CanvasGroup* Fader();
    // Expires with the element: callbacks left on scene objects check it before touching `this`.
    std::weak_ptr<void> LifeToken() const { return life_; }

    std::any mData;
    bool mInitialized = false;
    engine::Vector2 mSize{0.0f, 0.0f};
    engine::Ref<engine::GameObject> mSelfObject;

private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    engine::Ref<engine::ui::LayoutElement> mLayoutElement;
    engine::Ref<engine::ui::CanvasGroup> mFader;

    static std::map<std::string, std::shared_ptr<engine::Template>, std::less<>>& PrefabCache();
};

}  // namespace ui
