/*
 * Keeps a switch's on/off value, its graphic's alpha and its group's membership in step. Value
 * changes after loading run through Toggle::Set, which stores the new value, lets the group veto
 * or spread it, fades the graphic and then fires the event. The group holds weak references that
 * toggles add when enabled and drop when disabled, so its rules see only registered members. Set
 * and NotifyToggleOn call each other, and the early return on an unchanged value helps end that
 * recursion.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/TypeImpl.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(Toggle, Selectable)
ENGINE_DEFINE_COMPONENT(ToggleGroup, Component)

// ---- Toggle -------------------------------------------------------------------------------

void Toggle::DeclareFields(FieldList<Toggle>& f) {
    f.Add("isOn", &Toggle::isOn_);
    f.Add("group", &Toggle::group_);
    f.Add("graphic", &Toggle::graphic_);
    f.Add("toggleTransition", &Toggle::toggleTransition);
    f.Add("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    // Registration comes before the notification below, because members being switched off ask the
    // group whether another one is still on.
    if (group != nullptr && IsActiveAndEnabled()) group->RegisterToggle(this);
    // A toggle that joins while on switches the others off.
    if (group != nullptr && isOn_ && IsActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    const bool before = isOn_;
    // Stored before the group is asked, since AnyTogglesOn reads this field through the member
    // list.
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Example: A is the only member on and gets Set(false). No member is on now, so A returns
        // to true, and no event fires because the value equals `before`. With a disabled toggle or
        // group this check is skipped and the value stands.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            // Either this one went on, or it was the last one on and may not go off.
            isOn_ = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic_.Get();
    if (g == nullptr) return;
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // The group pointer and the value stay, so enabling again rejoins the same group.
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Start() {
    // Silent, so settling the loaded values at start fires no change events on the other members.
    if (ToggleGroup* g = group_.Get(); g != nullptr && isOn_) g->NotifyToggleOn(this, false);
    PlayEffect(true);
}

// ---- ToggleGroup --------------------------------------------------------------------------

void ToggleGroup::DeclareFields(FieldList<ToggleGroup>& f) { f.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff_); }

void ToggleGroup::RegisterToggle(Toggle* t) {
    // Drops references to destroyed toggles, then keeps one entry per toggle, as SetGroup and
    // OnEnable may both register it. List order decides which member counts as first.
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    for (const Ref<Toggle>& r : toggles_) {
        if (r.Get() == t) return;
    }
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool notify) {
    // A copy: a change handler may add or remove members.
    std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& r : members) {
        Toggle* other = r.Get();
        if (other == nullptr || other == t) continue;
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Ref<Toggle>& r : toggles_) {
        if (r && r->IsOn()) return true;
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_) {
        if (r && r->IsOn()) out.push_back(r.Get());
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& r : toggles_) {
        if (r && r->IsOn()) return r.Get();
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = allowSwitchOff_;
    // Lifted for the loop, otherwise Set would turn the last member straight back on.
    allowSwitchOff_ = true;
    std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& r : members) {
        if (Toggle* t = r.Get()) t->Set(false, notify);
    }
    allowSwitchOff_ = allow;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_ || AnyTogglesOn() || toggles_.empty()) return;
    for (const Ref<Toggle>& r : toggles_) {
        if (Toggle* t = r.Get()) {
            // Goes through Set with notification, so listeners hear about the forced choice.
            t->SetIsOn(true);
            return;
        }
    }
}

// Checked here as well as in OnEnable, since members may register in between; an empty group is
// left alone.
void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace engine::ui
