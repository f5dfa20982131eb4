#pragma once
// engine/ui/InputField.h — a one-line (or multi-line) text entry.
//
// The field shows its text in textComponent (masked for passwords and pins) and its placeholder
// graphic while the text is empty. A click, or ActivateInputField, focuses it: it becomes the
// selected object and asks the platform's keyboard to open (the keyboard bridge below; the window
// backend installs one that starts the window's text input). Typed text arrives through
// ProcessTextInput, text being composed (an input method's candidate) through ProcessComposition,
// and keys through ProcessKey (the keyboard and the window backend call them; tests too). Every
// change of the text — typed or set with SetText — fires onValueChanged; SetTextWithoutNotify
// does not. Losing focus (DeactivateInputField, a press elsewhere, Enter on a single-line field,
// Escape) fires onEndEdit, Enter also onSubmit. characterLimit counts characters (code points);
// 0 means no limit. The content type filters what can be typed, a character at a time: what it
// refuses, or what would pass the limit, is dropped.
//
// The caret: an insertion point counted in characters, put at the end on focus, moved by Left,
// Right, Home and End; typing inserts there, Backspace deletes the character before it, Delete
// the one after. While focused the field draws it as a thin bar (an InputCaret on a child of the
// text component, made on first focus) that blinks every half second of unscaled time and shows
// steadily for a moment after each edit or move. There is no selection.
//
// Main thread only. Sections: InputField · InputCaret

#include <functional>
#include <string>

#include "engine/content/PersistentEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler, public ISubmitHandler {
    ENGINE_COMPONENT(InputField)
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
                             Password, Pin };
    enum class LineType { SingleLine, MultiLineNewline };
    enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End };

    // The caret blinks on and off for this long each (seconds of unscaled time).
    static constexpr float kCaretBlinkSeconds = 0.53f;

    // What the on-screen keyboard is asked to show.
    struct KeyboardRequest {
        std::string text;
        ContentType contentType = ContentType::Standard;
        bool multiline = false;
        int characterLimit = 0;
        // The field on screen (pixels from the bottom left), where an input method puts its
        // candidate window.
        Rect screenRect;
    };
    // The platform's on-screen keyboard: open with a request, close. Unset: nothing opens.
    struct KeyboardBridge {
        std::function<void(const KeyboardRequest&)> open;
        std::function<void()> close;
    };
    static void SetKeyboardBridge(KeyboardBridge bridge);
    static bool KeyboardOpen();
    // The field that has the focus now, or null.
    static InputField* Focused();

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
    // Typed or pasted characters (UTF-8), inserted at the caret, which moves past what was kept;
    // ignored while not focused or read-only. Ends a composition.
    void ProcessTextInput(std::string_view typed);
    // Text being composed, shown at the caret but not yet part of the text ("" ends it).
    void ProcessComposition(std::string_view composing);
    const std::string& Composition() const { return composition_; }
    void ProcessKey(Key key);
    // The insertion point, in characters from the start (0 .. character count).
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    // Whether the blinking caret is drawn now.
    bool CaretVisible() const;

    PersistentEvent<std::string> onValueChanged;
    PersistentEvent<std::string> onEndEdit;
    PersistentEvent<std::string> onSubmit;

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    static void DeclareFields(FieldList<InputField>& f);

private:
    void Apply(const std::string& text, bool notify);
    std::string Filter(const std::string& text) const;
    void UpdateLabel();
    // Restarts the blink with the caret shown and has the caret drawn again.
    void CaretMoved();
    void ShowCaret(bool on);
    Rect ScreenRect() const;

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    bool focused_ = false;
    int caret_ = 0;
    std::string composition_;
    double blinkStart_ = 0.0;
    Ref<Graphic> caretGraphic_;
};

// ---- InputCaret ---------------------------------------------------------------------------

// The caret of an InputField: a bar as wide as `width` and as high as the text's line at the
// field's insertion point, drawn from the text's caret stops. Its object is stretched over the
// text's rectangle with the same pivot, so both share one local space. Takes no pointer hits.
class InputCaret : public Graphic {
    ENGINE_COMPONENT(InputCaret)
public:
    float width = 2.0f;
    InputField* Field() const { return field_.Get(); }
    void SetField(InputField* field);
    // The bar's rectangle in local space from the text's last mesh build (empty without a text).
    Rect Bar() const;
    static void DeclareFields(FieldList<InputCaret>& f);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<InputField> field_;
};

}  // namespace engine::ui
