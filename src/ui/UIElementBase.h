#pragma once
// src/ui/UIElementBase.h — the base of interface elements: a logic object over one scene object.
//
// An element may live without its scene object (before it is attached, or after the object is
// destroyed); every operation then does nothing. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace ui {

class UIElementBase {
public:
    UIElementBase() = default;
    // Makes the element's template (resource path `prefabName`) as a child of `parent`; logs and
    // stays without an object when the template is missing.
    UIElementBase(engine::GameObject* parent, std::string_view prefabName);
    virtual ~UIElementBase() = default;

    void SetActive(bool active) {
        if (selfObject_) selfObject_->SetActive(active);
    }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // Destroys the element's object (at the end of the frame).
    void Close();
    // The first child of the element's object with that name, or null.
    engine::GameObject* Control(const std::string& name, bool includeInactive = true) const;

    // The element's scene object, or null.
    engine::GameObject* SelfObject() const { return selfObject_.Get(); }
    // Takes over an existing scene object.
    void Attach(engine::GameObject* object) { selfObject_ = object; }

    // Fades the object's opacity to 0 over the interface fade time, then runs `callback`; without
    // a scene object nothing happens and the callback never runs. The element stays active.
    virtual void Fade(std::function<void()> callback);

private:
    engine::Ref<engine::GameObject> selfObject_;
};

}  // namespace ui
