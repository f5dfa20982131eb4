#include "engine/ui/InputField.h"

#include <cctype>
#include <cstring>

#include "engine/core/Text.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(InputField, Selectable)

namespace {
InputField::KeyboardBridge& Bridge() {
    static InputField::KeyboardBridge bridge;
    return bridge;
}
bool& KeyboardIsOpen() {
    static bool open = false;
    return open;
}
}  // namespace

void InputField::SetKeyboardBridge(KeyboardBridge bridge) { Bridge() = std::move(bridge); }
bool InputField::KeyboardOpen() { return KeyboardIsOpen(); }

void InputField::DeclareFields(FieldList<InputField>& f) {
    f.Add("text", &InputField::text_);
    f.Add("textComponent", &InputField::textComponent_);
    f.Add("placeholder", &InputField::placeholder_);
    f.Add("characterLimit", &InputField::characterLimit_);
    f.Add("contentType", &InputField::contentType_);
    f.Add("lineType", &InputField::lineType_);
    f.Add("readOnly", &InputField::readOnly_);
    f.Add("onValueChanged", &InputField::onValueChanged);
    f.Add("onEndEdit", &InputField::onEndEdit);
    f.Add("onSubmit", &InputField::onSubmit);
}

Text* InputField::TextComponent() const { return textComponent_.Get(); }
void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}
Graphic* InputField::Placeholder() const { return placeholder_.Get(); }
void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = std::max(0, n);
    Apply(text_, true);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    Apply(text_, true);
}

std::string InputField::Filter(const std::string& text) const {
    std::u32string out;
    const std::u32string in = Utf8ToCodepoints(text);
    for (char32_t c : in) {
        const bool digit = c >= U'0' && c <= U'9';
        const bool asciiLetter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        bool keep = true;
        switch (contentType_) {
            case ContentType::Standard:
            case ContentType::Autocorrected:
            case ContentType::Password:
                keep = lineType_ != LineType::SingleLine || c != U'\n';
                break;
            case ContentType::IntegerNumber:
                keep = digit || (c == U'-' && out.empty());
                break;
            case ContentType::DecimalNumber:
                keep = digit || (c == U'-' && out.empty()) || (c == U'.' && out.find(U'.') == std::u32string::npos);
                break;
            case ContentType::Alphanumeric:
                keep = digit || asciiLetter;
                break;
            case ContentType::Name:
                keep = !digit && c != U'\n' && c != U'\t';
                break;
            case ContentType::EmailAddress:
                keep = digit || asciiLetter || (c < 128 && std::strchr("!#$%&'*+-/=?^_`{|}~.@", static_cast<char>(c)) != nullptr);
                break;
            case ContentType::Pin:
                keep = digit;
                break;
        }
        if (!keep) continue;
        if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
        out.push_back(c);
    }
    return CodepointsToUtf8(out);
}

void InputField::Apply(const std::string& text, bool notify) {
    const std::string filtered = Filter(text);
    if (filtered == text_) {
        UpdateLabel();
        return;
    }
    text_ = filtered;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& text) { Apply(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Apply(text, false); }

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get()) {
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
            label->SetText(std::string(CodepointLength(text_), '*'));
        } else {
            label->SetText(text_);
        }
    }
    if (Graphic* ph = placeholder_.Get()) ph->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (!focused_) {
        focused_ = true;
        if (Bridge().open) {
            Bridge().open(KeyboardRequest{text_, contentType_, lineType_ != LineType::SingleLine, characterLimit_});
        }
        KeyboardIsOpen() = true;
    }
    if (EventSystem* es = EventSystem::Current(); es != nullptr && es->CurrentSelectedGameObject() != &GetGameObject()) {
        es->SetSelectedGameObject(&GetGameObject());
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    if (Bridge().close) Bridge().close();
    KeyboardIsOpen() = false;
    onEndEdit.Invoke(text_);
}

void InputField::ProcessTextInput(std::string_view typed) {
    if (!focused_ || readOnly_) return;
    Apply(text_ + std::string(typed), true);
}

void InputField::ProcessKey(Key key) {
    if (!focused_) return;
    switch (key) {
        case Key::Backspace:
        case Key::Delete:
            if (readOnly_ || text_.empty()) return;
            Apply(std::string(CodepointSubstring(text_, 0, CodepointLength(text_) - 1)), true);
            break;
        case Key::Enter:
            if (lineType_ == LineType::MultiLineNewline) {
                ProcessTextInput("\n");
                return;
            }
            onSubmit.Invoke(text_);
            DeactivateInputField();
            break;
        case Key::Escape:
            DeactivateInputField();
            break;
    }
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {}

void InputField::OnSubmit(BaseEventData&) {
    if (focused_) {
        ProcessKey(Key::Enter);
    } else {
        ActivateInputField();
    }
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    text_ = Filter(text_);
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine::ui
