#pragma once
// engine/ui/Selectable.h — interactive widgets' base and the Button.
//
// Selectable tracks pointer hover, press and selection and shows its state on a target graphic:
// a colour tint (faded over colors.fadeDuration, unscaled time) or a sprite swap on an Image.
// A selectable is interactable when its own flag is set and every CanvasGroup above it allows
// interaction; a non-interactable one ignores input and shows its disabled look.
//
// Button raises onClick on a click (press and release on it without moving past the drag
// threshold) and on submit. Listeners: onClick.AddListener(fn) returns a token for
// onClick.RemoveListener(token); RemoveAllListeners() drops the code listeners (calls bound in a
// template stay).
//
// Main thread only. Sections: ColorBlock, SpriteState · Selectable · Button

#include <memory>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/core/Component.h"
#include "engine/content/PersistentEvent.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

class Graphic;
class Image;

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    // Seconds (unscaled) a tint change takes; 0 is instant.
    float fadeDuration = 0.1f;
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

// ---- Selectable ---------------------------------------------------------------------------

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_COMPONENT(Selectable)
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    // Automatic: a press selects the object (the event system's selected object); None: never.
    enum class NavigationMode { None, Automatic };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Its own flag and the canvas groups above it.
    bool IsInteractable() const;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    NavigationMode navigation = NavigationMode::Automatic;
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    // The target graphic as an Image, or null.
    Image* GetImage() const;

    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    bool HasSelection() const { return hasSelection_; }
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    static void DeclareFields(FieldList<Selectable>& f);

    // Every enabled selectable, in enable order.
    static const std::vector<Selectable*>& AllSelectables();
    // Re-evaluates the look of the selectables below a changed canvas group.
    static void OnCanvasGroupChanged(const Transform& changed);

protected:
    // Shows a state (instant: no fade).
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    void InstantClearState();

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    bool groupsAllow_ = true;
};

// ---- Button -------------------------------------------------------------------------------

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_COMPONENT(Button)
public:
    // Listeners: AddListener / RemoveListener / RemoveAllListeners, or bound in a template.
    PersistentEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    static void DeclareFields(FieldList<Button>& f);

private:
    void Press();
};

}  // namespace engine::ui
