#pragma once
// engine/ui/InputField.h — a one-line (or multi-line) text entry.
//
// The field shows its text in textComponent (masked for passwords and pins) and its placeholder
// graphic while the text is empty. A click, or ActivateInputField, focuses it: it becomes the
// selected object and asks the platform's on-screen keyboard to open (the keyboard bridge below;
// the platform layer installs it). Typed text arrives through ProcessTextInput and keys through
// ProcessKey (the keyboard and the window backend call them; tests too). Every change of the text
// — typed or set with SetText — fires onValueChanged; SetTextWithoutNotify does not. Losing focus
// (DeactivateInputField, a press elsewhere, Enter on a single-line field) fires onEndEdit, Enter
// also onSubmit. characterLimit counts characters (code points); 0 means no limit. The content
// type filters what can be typed.
//
// Main thread only.

#include <functional>
#include <string>

#include "engine/content/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler, public ISubmitHandler {
    ENGINE_COMPONENT(InputField)
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
                             Password, Pin };
    enum class LineType { SingleLine, MultiLineNewline };
    enum class Key { Backspace, Delete, Enter, Escape };

    // What the on-screen keyboard is asked to show.
    struct KeyboardRequest {
        std::string text;
        ContentType contentType = ContentType::Standard;
        bool multiline = false;
        int characterLimit = 0;
    };
    // The platform's on-screen keyboard: open with a request, close. Unset: nothing opens.
    struct KeyboardBridge {
        std::function<void(const KeyboardRequest&)> open;
        std::function<void()> close;
    };
    static void SetKeyboardBridge(KeyboardBridge bridge);
    static bool KeyboardOpen();

    const std::string& GetText() const { return text_; }
    // Replaces the text (filtered and cut to the limit); fires onValueChanged when it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    Text* TextComponent() const;
    void SetTextComponent(Text* t);
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* g);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType t);
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    bool IsFocused() const { return focused_; }

    // Takes the focus (selects the field, opens the keyboard).
    void ActivateInputField();
    // Drops the focus and fires onEndEdit.
    void DeactivateInputField();
    // Typed characters (UTF-8), inserted at the end; ignored while not focused or read-only.
    void ProcessTextInput(std::string_view typed);
    void ProcessKey(Key key);

    PersistentEvent<std::string> onValueChanged;
    PersistentEvent<std::string> onEndEdit;
    PersistentEvent<std::string> onSubmit;

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    static void DeclareFields(FieldList<InputField>& f);

private:
    void Apply(const std::string& text, bool notify);
    std::string Filter(const std::string& text) const;
    void UpdateLabel();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    bool focused_ = false;
};

}  // namespace engine::ui
