#pragma once
// engine/ui/Toggle.h — on/off switches and groups of them.
//
// A Toggle flips on a click or submit (while interactable) and shows its graphic while on.
// onValueChanged fires only when the value really changes, whatever changed it (a click, SetIsOn,
// its group); SetIsOnWithoutNotify changes it silently. In a ToggleGroup at most one member is on;
// switching one on switches the others off (each firing its own change). Without allowSwitchOff
// the last toggle that is on cannot be switched off, and a group with none on switches its first
// member on when it starts.
//
// Main thread only.

#include <vector>

#include "engine/content/PersistentEvent.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_COMPONENT(Toggle)
public:
    enum class ToggleTransition { None, Fade };

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    // Shown (renderer alpha 1) while on, hidden (0) while off.
    Graphic* GraphicOn() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);
    ToggleTransition toggleTransition = ToggleTransition::Fade;

    PersistentEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    static void DeclareFields(FieldList<Toggle>& f);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void InternalToggle();
    void PlayEffect(bool instant);
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

class ToggleGroup : public Component {
    ENGINE_COMPONENT(ToggleGroup)
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Switches every other member off (firing their changes when `notify`).
    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Switches every member off, even without allowSwitchOff.
    void SetAllTogglesOff(bool notify = true);
    // Switches the first member on when none is on and switching off is not allowed.
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;
    static void DeclareFields(FieldList<ToggleGroup>& f);

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
