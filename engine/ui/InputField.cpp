/*
 * Runs a text entry: filters what is typed, keeps an insertion point, mirrors the text into a
 * label and draws a blinking bar there. Changes made by setters, typing and erasing go through
 * Apply, which filters, clamps the caret, refreshes the label and notifies. A shared reference
 * names the focused field; activating another one ends that field's edit before the keyboard is
 * opened again. Moving the caret restarts the blink and marks the bar's mesh dirty, and the bar
 * takes its place from the label's caret stops.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <cstring>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(InputField, Selectable)
ENGINE_DEFINE_COMPONENT(InputCaret, Graphic)

namespace {
InputField::KeyboardBridge& Bridge() {
    static InputField::KeyboardBridge bridge;
    return bridge;
}
bool& KeyboardIsOpen() {
    static bool open = false;
    return open;
}
Ref<InputField>& FocusedField() {
    static Ref<InputField> field;
    return field;
}
}  // namespace

void InputField::SetKeyboardBridge(KeyboardBridge bridge) { Bridge() = std::move(bridge); }
bool InputField::KeyboardOpen() { return KeyboardIsOpen(); }
InputField* InputField::Focused() { return FocusedField().Get(); }

// The caret, the composition and the focus are not declared here: they are state of a running
// edit.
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

// A negative limit becomes 0, which means unlimited. Applying the current text again cuts it to
// the new limit at once.
void InputField::SetCharacterLimit(int n) {
    characterLimit_ = std::max(0, n);
    Apply(text_, true);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    Apply(text_, true);
}

// Builds the kept characters in order, so rules about position look at what was kept so far, not
// at the input: for an integer "a-5" gives "-5" and "5-5" gives "55".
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
                // Only the first point is kept: "1.5.2" becomes "1.52".
                keep = digit || (c == U'-' && out.empty()) || (c == U'.' && out.find(U'.') == std::u32string::npos);
                break;
            case ContentType::Alphanumeric:
                keep = digit || asciiLetter;
                break;
            case ContentType::Name:
                keep = !digit && c != U'\n' && c != U'\t';
                break;
            case ContentType::EmailAddress:
                // The range check comes first so that the cast to char cannot turn a larger code
                // point into one of the listed characters.
                keep = digit || asciiLetter || (c < 128 && std::strchr("!#$%&'*+-/=?^_`{|}~.@", static_cast<char>(c)) != nullptr);
                break;
            case ContentType::Pin:
                keep = digit;
                break;
        }
        if (!keep) continue;
        // Refused characters do not count towards the limit: an integer field limited to 3 turns
        // "12a45" into "124".
        if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
        out.push_back(c);
    }
    return CodepointsToUtf8(out);
}

// Does not look at readOnly_, which stops only typing, composing and erasing. The argument may be
// text_ itself, so the filtered copy is made before text_ is assigned.
void InputField::Apply(const std::string& text, bool notify) {
    const std::string filtered = Filter(text);
    // The label is refreshed even for unchanged text, since a new content type may switch the
    // masking on or off.
    if (filtered == text_) {
        UpdateLabel();
        return;
    }
    text_ = filtered;
    // Only pulls the caret back when the text got shorter: at 5 in "hello", it goes to 2 for "hi".
    // Callers that know a better place set caret_ before calling.
    caret_ = std::min(caret_, static_cast<int>(CodepointLength(text_)));
    UpdateLabel();
    CaretMoved();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& text) { Apply(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Apply(text, false); }

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get()) {
        std::string shown = text_;
        if (!composition_.empty()) {
            // The caret counts characters but insert() wants bytes: with "né" and the caret at 2,
            // the composition goes in at byte 3.
            const std::size_t at = std::string(CodepointSubstring(text_, 0, static_cast<std::size_t>(caret_))).size();
            shown.insert(at, composition_);
        }
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
            // One star per character, not per byte, so that caret positions still match the masked
            // label.
            label->SetText(std::string(CodepointLength(shown), '*'));
        } else {
            label->SetText(shown);
        }
    }
    if (Graphic* ph = placeholder_.Get()) ph->SetEnabled(text_.empty() && composition_.empty());
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(CodepointLength(text_)));
    CaretMoved();
}

void InputField::CaretMoved() {
    blinkStart_ = Time::UnscaledTime();
    if (Graphic* caret = caretGraphic_.Get()) caret->SetVerticesDirty();
}

bool InputField::CaretVisible() const {
    if (!focused_) return false;
    const double since = Time::UnscaledTime() - blinkStart_;
    // One period is 1.06 s, with the bar shown in the first half: 0.7 s after a move it is hidden,
    // at 1.3 s (0.24 s into the next period) it shows again.
    return std::fmod(std::max(0.0, since), 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
}

// Makes the caret object once, on the first call with a label, and later only switches it on and
// off. The alpha is set here too, so focused_ and blinkStart_ must be up to date before the call.
void InputField::ShowCaret(bool on) {
    Text* label = textComponent_.Get();
    if (on && !caretGraphic_ && label != nullptr) {
        // The caret shares the text's local space: stretched over it, with the same pivot.
        GameObject* go = GameObject::Create("Caret", &label->GetGameObject().GetTransform(), RectTransform::StaticType());
        auto& rt = static_cast<RectTransform&>(go->GetTransform());
        rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rt.SetPivot(label->GetRectTransform().Pivot());
        rt.SetSizeDelta({0.0f, 0.0f});
        rt.SetAnchoredPosition({0.0f, 0.0f});
        auto* caret = go->AddComponent<InputCaret>();
        caret->SetField(this);
        caret->SetRaycastTarget(false);
        caret->SetColor(label->GetColor());
        caretGraphic_ = caret;
        // The caret follows the text's layout, which is rebuilt before it in the same canvas walk.
        label->MeshRebuilt.Add([ref = Ref<InputCaret>(caret)] {
            // The handler holds a Ref and tests it at each rebuild, because the label may outlive
            // the caret.
            if (InputCaret* c = ref.Get()) c->SetVerticesDirty();
        });
    }
    if (Graphic* caret = caretGraphic_.Get()) {
        caret->GetGameObject().SetActive(on);
        caret->SetRendererAlpha(CaretVisible() ? 1.0f : 0.0f);
    }
}

// Takes the smallest box around the four projected corners, so a rotated field is still covered.
// The camera stays null for an overlay canvas or when there is no label.
Rect InputField::ScreenRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(&GetGameObject().GetTransform());
    if (rt == nullptr) return {};
    const Component* camera = nullptr;
    if (Text* label = textComponent_.Get()) {
        if (Canvas* canvas = label->GetCanvas(); canvas != nullptr && canvas->GetRenderMode() != RenderMode::ScreenSpaceOverlay) {
            camera = canvas->WorldCamera();
        }
    }
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    Vector2 lo{1e30f}, hi{-1e30f};
    for (const Vector3& c : corners) {
        const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

void InputField::Update() {
    if (Graphic* caret = caretGraphic_.Get(); caret != nullptr && focused_) {
        // Blinking changes only the renderer's alpha; the mesh is not marked dirty for it.
        caret->SetRendererAlpha(CaretVisible() ? 1.0f : 0.0f);
    }
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (!focused_) {
        // The other field must finish first: its deactivation closes the keyboard and clears the
        // shared reference, which would undo the steps below if it ran after them.
        if (InputField* other = Focused(); other != nullptr && other != this) other->DeactivateInputField();
        focused_ = true;
        FocusedField() = this;
        caret_ = static_cast<int>(CodepointLength(text_));
        composition_.clear();
        if (Bridge().open) {
            Bridge().open(KeyboardRequest{text_, contentType_, lineType_ != LineType::SingleLine, characterLimit_,
                                          ScreenRect()});
        }
        // Set with or without a bridge installed, so KeyboardOpen() follows the focus rather than
        // the platform.
        KeyboardIsOpen() = true;
        CaretMoved();
        ShowCaret(true);
    }
    // Outside the block above, so a field that is already focused is selected again if the
    // selection has moved elsewhere.
    if (EventSystem* es = EventSystem::Current(); es != nullptr && es->CurrentSelectedGameObject() != &GetGameObject()) {
        es->SetSelectedGameObject(&GetGameObject());
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before anything else, so that a nested call, such as one from OnDeselect, returns at
    // once and onEndEdit fires once per edit.
    focused_ = false;
    if (FocusedField().Get() == this) FocusedField() = nullptr;
    if (!composition_.empty()) {
        // Text still being composed is dropped, not committed: onEndEdit gets text_ alone.
        composition_.clear();
        UpdateLabel();
    }
    ShowCaret(false);
    if (Bridge().close) Bridge().close();
    KeyboardIsOpen() = false;
    // Comes last, so handlers find the field already unfocused and the keyboard closed.
    onEndEdit.Invoke(text_);
}

void InputField::ProcessComposition(std::string_view composing) {
    if (!focused_ || readOnly_ || composition_ == composing) return;
    composition_ = std::string(composing);
    UpdateLabel();
    CaretMoved();
}

void InputField::ProcessTextInput(std::string_view typed) {
    if (!focused_ || readOnly_) return;
    composition_.clear();
    // A character at a time, so that what the content type or the limit refuses is dropped and
    // the rest still lands where the caret is.
    std::u32string text = Utf8ToCodepoints(text_);
    std::size_t at = static_cast<std::size_t>(std::clamp(caret_, 0, static_cast<int>(text.size())));
    for (char32_t c : Utf8ToCodepoints(typed)) {
        std::u32string candidate = text;
        candidate.insert(at, 1, c);
        const std::string utf8 = CodepointsToUtf8(candidate);
        // Accepts a character only if the whole text would pass the filter unchanged. With limit
        // 5, typing "xyz" at caret 1 of "abc" gives "axybc" and caret 3; the z is dropped.
        if (Filter(utf8) != utf8) continue;
        text = std::move(candidate);
        ++at;
    }
    // Set before Apply, so that the redraw and the onValueChanged handlers see the new insertion
    // point.
    caret_ = static_cast<int>(at);
    const std::string next = CodepointsToUtf8(text);
    // Nothing was kept, but the label may still show the composition that was just ended.
    if (next == text_) {
        UpdateLabel();
        CaretMoved();
        return;
    }
    Apply(next, true);
}

void InputField::ProcessKey(Key key) {
    if (!focused_) return;
    const int length = static_cast<int>(CodepointLength(text_));
    auto erase = [&](int from) {
        // Covers both ends: Backspace at the start passes -1 and Delete at the end passes length,
        // and neither does anything. In "abcd" with the caret at 2, Backspace gives "acd" and
        // Delete gives "abd".
        if (readOnly_ || from < 0 || from >= length) return;
        const std::u32string text = Utf8ToCodepoints(text_);
        const std::string next = CodepointsToUtf8(text.substr(0, static_cast<std::size_t>(from)) +
                                                  text.substr(static_cast<std::size_t>(from) + 1));
        caret_ = from;
        Apply(next, true);
    };
    switch (key) {
        case Key::Backspace: erase(caret_ - 1); break;
        case Key::Delete: erase(caret_); break;
        case Key::Left: SetCaretPosition(caret_ - 1); break;
        case Key::Right: SetCaretPosition(caret_ + 1); break;
        case Key::Home: SetCaretPosition(0); break;
        case Key::End: SetCaretPosition(length); break;
        case Key::Enter:
            if (lineType_ == LineType::MultiLineNewline) {
                // Goes through the filter like typed text, so a content type that refuses line
                // breaks, such as a number, drops it.
                ProcessTextInput("\n");
                return;
            }
            // onSubmit fires before onEndEdit, which the deactivation raises.
            onSubmit.Invoke(text_);
            DeactivateInputField();
            break;
        case Key::Escape:
            // Escape keeps the edits made so far; the text is not put back.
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
    // Filters text that was set without Apply, such as a declared field's value, and does not fire
    // onValueChanged.
    text_ = Filter(text_);
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit, so disabling a focused field also closes the keyboard and fires
    // onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

// ---- InputCaret ---------------------------------------------------------------------------

void InputCaret::DeclareFields(FieldList<InputCaret>& f) { f.Add("width", &InputCaret::width); }

void InputCaret::SetField(InputField* field) {
    field_ = field;
    SetVerticesDirty();
}

Rect InputCaret::Bar() const {
    const InputField* field = field_.Get();
    const Text* label = field != nullptr ? field->TextComponent() : nullptr;
    if (label == nullptr || label->CaretStops().empty()) return {};
    const auto& stops = label->CaretStops();
    // The label shows the composition at the caret, so the bar stands after it: caret 2 with 3
    // composed characters gives stop 5. The clamp covers stops from a mesh built before the latest
    // edit.
    const int index = field->CaretPosition() + static_cast<int>(CodepointLength(field->Composition()));
    const TextCaretStop& stop = stops[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(stops.size()) - 1))];
    // Centred on the stop: with width 2 and x 10 the bar spans 9 to 11.
    return Rect(stop.x - width * 0.5f, stop.bottom, width, stop.top - stop.bottom);
}

void InputCaret::OnPopulateMesh(VertexHelper& vh) {
    // Cleared before the size check, so an empty bar leaves no old quad behind.
    vh.Clear();
    const Rect bar = Bar();
    if (bar.width <= 0.0f || bar.height <= 0.0f) return;
    const Color32 color = ToColor32(GetColor());
    UIVertex quad[4];
    const Vector2 corners[4] = {{bar.x, bar.YMax()}, {bar.XMax(), bar.YMax()}, {bar.XMax(), bar.y}, {bar.x, bar.y}};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = Vector3(corners[i], 0.0f);
        quad[i].color = color;
    }
    vh.AddUIVertexQuad(quad);
}

}  // namespace engine::ui
