/*
 * Keeps the interaction state of UI controls and shows it on a target graphic as a tint or a
 * swapped sprite. Event handlers only set flags for pointer inside, pointer down and selected;
 * CurrentSelectionState reduces these to one state and DoStateTransition displays it. Enabled
 * controls are listed in a shared registry, through which canvas group changes reach them. Button
 * adds a click event that pointer clicks and submit both raise through Press.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(Selectable, Component)
ENGINE_DEFINE_COMPONENT(Button, Selectable)

void Button::DeclareFields(FieldList<Button>& f) { f.Add("onClick", &Button::onClick); }

namespace {
// Holds plain pointers without ownership. OnEnable adds an entry and OnDisable removes it, so the
// list is valid only as long as that pairing holds.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}
}  // namespace

// ---- Selectable ---------------------------------------------------------------------------

void Selectable::DeclareFields(FieldList<Selectable>& f) {
    f.Add("interactable", &Selectable::interactable_);
    f.Add("transition", &Selectable::transition);
    f.Add("targetGraphic", &Selectable::targetGraphic_);
    f.Add("navigation", &Selectable::navigation);
}

const std::vector<Selectable*>& Selectable::AllSelectables() { return Registry(); }

void Selectable::OnCanvasGroupChanged(const Transform& changed) {
    // Walks the live registry, so nothing called from this loop may enable or disable a
    // Selectable. Disabled controls are not listed and refresh their cached groupsAllow_ in
    // OnEnable instead.
    for (Selectable* s : Registry()) {
        if (!s->GetTransform().IsChildOf(changed)) continue;
        const bool allow = CanvasGroup::AllowsInteraction(s->GetTransform());
        if (allow != s->groupsAllow_) {
            s->groupsAllow_ = allow;
            s->EvaluateAndTransition(true);
        }
    }
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // A control that is switched off gives up the selection. Being blocked by a canvas group does
    // not do this; it changes only the displayed state.
    if (!on && EventSystem::Current() != nullptr && EventSystem::Current()->CurrentSelectedGameObject() == &GetGameObject()) {
        EventSystem::Current()->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && groupsAllow_; }

Graphic* Selectable::TargetGraphic() const { return targetGraphic_.Get(); }
void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    EvaluateAndTransition(true);
}
Image* Selectable::GetImage() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

// The order of the checks is the priority. A selected control under the pointer shows Selected,
// not Highlighted, and shows Pressed while held down. The flags are kept even when the control is
// not interactable, so the right state appears once it is again.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // Flags may still change while the control is inactive; OnEnable evaluates them afresh.
    if (!IsActiveAndEnabled()) return;
    Graphic* g = targetGraphic_.Get();
    if (g == nullptr) return;
    if (transition == Transition::ColorTint) {
        Color c = colors.normalColor;
        switch (state) {
            case SelectionState::Normal: c = colors.normalColor; break;
            case SelectionState::Highlighted: c = colors.highlightedColor; break;
            case SelectionState::Pressed: c = colors.pressedColor; break;
            case SelectionState::Selected: c = colors.selectedColor; break;
            case SelectionState::Disabled: c = colors.disabledColor; break;
        }
        // The multiplier scales alpha too: a colour with alpha 0.5 and a multiplier of 2 is passed
        // on with alpha 1.
        const float m = colors.colorMultiplier;
        g->CrossFadeColor(Color(c.r * m, c.g * m, c.b * m, c.a * m), instant ? 0.0f : colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        Image* image = GetImage();
        if (image == nullptr) return;
        // Stays null for Normal, which removes the override set by an earlier state. Sprites
        // change at once, whatever instant says.
        std::shared_ptr<Sprite> s;
        switch (state) {
            case SelectionState::Normal: break;
            case SelectionState::Highlighted: s = spriteState.highlightedSprite; break;
            case SelectionState::Pressed: s = spriteState.pressedSprite; break;
            case SelectionState::Selected: s = spriteState.selectedSprite; break;
            case SelectionState::Disabled: s = spriteState.disabledSprite; break;
        }
        image->SetOverrideSprite(std::move(s));
    }
}

void Selectable::EvaluateAndTransition(bool instant) { DoStateTransition(CurrentSelectionState(), instant); }

// Writes to the graphic directly because DoStateTransition does nothing for a control that is not
// active and enabled, and OnDisable needs the reset to take effect.
void Selectable::InstantClearState() {
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    if (transition == Transition::ColorTint) {
        if (Graphic* g = targetGraphic_.Get()) g->CrossFadeColor(Color::White(), 0.0f, true, true);
    } else if (transition == Transition::SpriteSwap) {
        if (Image* image = GetImage()) image->SetOverrideSprite(nullptr);
    }
}

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    // A request made while the event system is already changing its selection is dropped, not
    // queued.
    if (es == nullptr || es->AlreadySelecting()) return;
    es->SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // With navigation set to None a press does not take the selection, but the control still shows
    // Pressed.
    if (IsInteractable() && navigation != NavigationMode::None && e.eventSystem != nullptr) {
        e.eventSystem->SetSelectedGameObject(&GetGameObject());
    }
    // Recorded even when the control is not interactable; Disabled outranks it in
    // CurrentSelectionState.
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    // Only fills in a missing target; an assigned graphic is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    auto& all = Registry();
    // The search keeps a control from being listed twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    // Must come before the evaluation, which reads the cached value through IsInteractable.
    groupsAllow_ = CanvasGroup::AllowsInteraction(GetTransform());
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    std::erase(Registry(), this);
    InstantClearState();
}

void Selectable::OnTransformParentChanged() {
    // A new parent can bring different canvas groups, so the cached answer is worked out again.
    groupsAllow_ = CanvasGroup::AllowsInteraction(GetTransform());
    EvaluateAndTransition(true);
}

// ---- Button -------------------------------------------------------------------------------

void Button::Press() {
    // Checked here so that clicks, submits and direct calls from code obey the same rule.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Handlers of onClick may have disabled the button, so the state is checked again before the
    // press is shown.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Shows Pressed without setting pointerDown_, so the next evaluation returns to the state the
    // flags describe.
    DoStateTransition(SelectionState::Pressed, false);
}

}  // namespace engine::ui
