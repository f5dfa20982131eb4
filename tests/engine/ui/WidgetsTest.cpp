/*
 * Builds small widget trees in code, drives them by direct calls and by simulated pointer input,
 * and compares what they report with exact expected values. Listeners write each event into locals
 * of the test, so a missing, extra or misordered event fails the comparison. The fixture's helpers
 * attach the parts a widget needs, and the pointer tests run a frame after building and before the
 * first press. Pointer positions are in screen units, where a widget placed at {0, 0} is centred
 * on (500, 1000).
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

using test::UITest;

class WidgetsTest : public UITest {
protected:
    // A field with a background and a label as large as itself.
    std::pair<InputField*, Text*> MakeField(const std::string& name, Vector2 size) {
        RectTransform& rt = Make(name, size);
        rt.GetGameObject().AddComponent<Image>();
        auto* field = rt.GetGameObject().AddComponent<InputField>();
        auto* label = Make("Label", size, {0, 0}, &rt).GetGameObject().AddComponent<Text>();
        // The label covers the whole field, so it is taken out of raycasts and leaves the Image
        // behind it as the thing a pointer hits.
        label->SetRaycastTarget(false);
        field->SetTextComponent(label);
        return {field, label};
    }
    // The listener keeps a reference to `log`, so the vector must outlive the last event of the
    // toggle. Each entry pairs `id` with the new state, which lets one log show the order of
    // events across several toggles.
    Toggle* MakeToggle(ToggleGroup* group, Vector2 position, std::vector<std::pair<int, bool>>& log, int id) {
        RectTransform& rt = Make("Toggle", {100, 100}, position);
        rt.GetGameObject().AddComponent<Image>();
        auto* t = rt.GetGameObject().AddComponent<Toggle>();
        // Set silently, before the group and the listener are attached, so the starting state is
        // off and the set-up leaves no entry in the log.
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(group);
        t->onValueChanged.AddListener([&log, id](bool on) { log.emplace_back(id, on); });
        return t;
    }
};

TEST_F(WidgetsTest, ToggleGroupFiresOnlyOnRealChanges) {
    ToggleGroup* group = Make("Group", {10, 10}).GetGameObject().AddComponent<ToggleGroup>();
    std::vector<std::pair<int, bool>> log;
    Toggle* a = MakeToggle(group, {-200, 0}, log, 0);
    Toggle* b = MakeToggle(group, {0, 0}, log, 1);
    Toggle* c = MakeToggle(group, {200, 0}, log, 2);
    a->SetIsOn(true);
    Frame();
    EXPECT_EQ(log, (std::vector<std::pair<int, bool>>{{0, true}}));

    // Clicking b: a goes off, b goes on; each fires once.
    log.clear();
    // The press lands on b, whose box of 100 spans 450 to 550; a and c are centred 200 to either
    // side and are not touched.
    Gesture({500, 1000}, {});
    // The order is part of the check: the toggle that loses its place reports before the one that
    // takes it.
    EXPECT_EQ(log, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());

    // Clicking b again: without allowSwitchOff it stays on and nothing fires; setting it on again
    // from code fires nothing either.
    log.clear();
    Gesture({500, 1000}, {});
    b->SetIsOn(true);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(b->IsOn());

    // With allowSwitchOff a click switches it off.
    group->SetAllowSwitchOff(true);
    Gesture({500, 1000}, {});
    EXPECT_EQ(log, (std::vector<std::pair<int, bool>>{{1, false}}));
    EXPECT_FALSE(group->AnyTogglesOn());

    // Turning all off fires only for those that were on; silent sets fire nothing.
    log.clear();
    c->SetIsOn(true);
    group->SetAllowSwitchOff(false);
    // The ban on switching off holds for clicks, not for this call: c goes off although the group
    // no longer allows an empty choice.
    group->SetAllTogglesOff();
    a->SetIsOnWithoutNotify(true);
    EXPECT_EQ(log, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
    // A silent set still changes the state the group sees, so a is found although the log has no
    // entry for it.
    EXPECT_EQ(group->GetFirstActiveToggle(), a);
}

TEST_F(WidgetsTest, SliderValueAndVisuals) {
    RectTransform& area = Make("Slider", {400, 40});
    auto* slider = area.GetGameObject().AddComponent<Slider>();
    RectTransform& fillArea = Make("FillArea", {400, 40}, {0, 0}, &area);
    RectTransform& fill = Make("Fill", {0, 0}, {0, 0}, &fillArea);
    fill.GetGameObject().AddComponent<Image>();
    // The fill has no size of its own; the slider stretches it by moving its anchors, which is why
    // the check below reads AnchorMax.
    slider->SetFillRect(&fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    slider->SetValue(3.4f);
    slider->SetValue(3.2f);  // rounds to 3 again: no change
    // The silent set adds nothing to `changes` but still updates the visuals: 8 on a range of 0 to
    // 10 gives 0.8 for both the normalized value and the fill's anchor.
    slider->SetValueWithoutNotify(8);
    EXPECT_EQ(changes, (std::vector<float>{3}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.8f);
    EXPECT_EQ(fill.AnchorMax().x, 0.8f);
    // A press at a quarter of the bar sets the value there.
    Frame();
    // The bar is 400 wide and centred on 500, so it starts at 300. A press 100 further in is 0.25
    // of the range, or 2.5, and the whole-number rule takes that half up to 3.
    events->FeedPointer(0, {300 + 100, 1000}, true);
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    // The drag to the right edge and the release arrive before the same frame; the move must still
    // count, giving 10.
    events->FeedPointer(0, {300 + 400, 1000}, true);
    events->FeedPointer(0, {300 + 400, 1000}, false);
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
}

TEST_F(WidgetsTest, InputFieldEditsFiltersAndFocuses) {
    auto [field, label] = MakeField("Search", {400, 60});
    int opened = 0;
    // The bridge is static and shared by all fields, and this one holds a reference to the local
    // `opened`, so it has to be replaced before the test returns.
    InputField::SetKeyboardBridge({[&](const InputField::KeyboardRequest&) { ++opened; }, [] {}});
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });

    field->SetText("abc");  // code sets fire the change event too
    field->SetTextWithoutNotify("ab");
    field->ActivateInputField();  // focus at creation
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(opened, 1);
    field->ProcessTextInput("cd");
    field->ProcessKey(InputField::Key::Backspace);
    // Lowering the limit below the present length cuts the text at once, from "abc" to "ab", and
    // that cut fires a change event of its own.
    field->SetCharacterLimit(2);
    field->ProcessKey(InputField::Key::Enter);
    // The silent "ab" is absent from the list. Its effect shows in the next entry, where "cd" is
    // added to "ab" and not to "abc".
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", "abcd", "abc", "ab"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(label->GetText(), "ab");

    field->SetContentType(InputField::ContentType::Pin);
    field->SetCharacterLimit(4);
    // The letter is dropped and the rest is cut at four characters, leaving "1234". The label
    // shows one star per character while GetText keeps the real digits.
    field->SetText("12a3456");
    EXPECT_EQ(field->GetText(), "1234");
    EXPECT_EQ(label->GetText(), "****");
    InputField::SetKeyboardBridge({});
}

TEST_F(WidgetsTest, InputFieldEditsWhereItsCaretStands) {
    auto [field, label] = MakeField("Name", {600, 60});
    label->SetFontSize(24);
    int changes = 0;
    field->onValueChanged.AddListener([&](std::string) { ++changes; });

    field->ActivateInputField();
    EXPECT_EQ(InputField::Focused(), field);
    field->ProcessTextInput("Hello");
    for (auto key : {InputField::Key::Left, InputField::Key::Left}) field->ProcessKey(key);
    // The caret stood at 5 after "Hello" and two steps left put it at 3, so X goes between the two
    // l's and the caret moves on to 4.
    field->ProcessTextInput("X");
    EXPECT_EQ(field->GetText(), "HelXlo");
    EXPECT_EQ(field->CaretPosition(), 4);
    // Delete takes the l after the caret and Backspace the X before it, so "HelXlo" becomes
    // "HelXo" and then "Helo".
    field->ProcessKey(InputField::Key::Delete);
    field->ProcessKey(InputField::Key::Backspace);
    EXPECT_EQ(field->GetText(), "Helo");
    field->ProcessKey(InputField::Key::Home);
    field->ProcessKey(InputField::Key::Backspace);  // nothing before the caret
    field->ProcessKey(InputField::Key::End);
    field->ProcessKey(InputField::Key::Delete);  // nothing after it
    field->ProcessTextInput(" Привет مرحبا");
    EXPECT_EQ(field->GetText(), "Helo Привет مرحبا");
    // Positions count characters, not UTF-8 bytes: 4 for "Helo", then 1 + 6 and 1 + 5 for the two
    // spaces and words, 17 in all.
    EXPECT_EQ(field->CaretPosition(), 17);
    // One event for each call that altered the text, however many characters it brought: two
    // insertions, Delete, Backspace and the long insertion. The two keys with nothing to remove
    // fire none.
    EXPECT_EQ(changes, 5);

    // Text being composed shows at the caret without changing the text, until it is committed.
    field->ProcessKey(InputField::Key::Home);
    field->ProcessComposition("e");
    EXPECT_EQ(label->GetText(), "eHelo Привет مرحبا");
    EXPECT_EQ(changes, 5);
    // The commit replaces the composed "e" instead of adding to it, and leaves the composition
    // empty.
    field->ProcessTextInput("é");
    EXPECT_EQ(field->GetText(), "éHelo Привет مرحبا");
    EXPECT_EQ(field->Composition(), "");

    // The caret is drawn at the insertion point and blinks on unscaled time.
    Frame();
    auto* caret = label->GetGameObject().GetComponentInChildren<InputCaret>();
    ASSERT_NE(caret, nullptr);
    // Four vertices make one quad, the caret's bar.
    EXPECT_EQ(caret->Mesh().CurrentVertCount(), 4);
    const float afterFirst = caret->Bar().x;
    field->ProcessKey(InputField::Key::End);
    Frame();
    EXPECT_GT(caret->Bar().x, afterFirst + 100.0f);
    EXPECT_EQ(caret->Bar().height, label->Lines()[0].height);
    EXPECT_TRUE(field->CaretVisible());
    // These frame counts are chosen to land inside the hidden and then the visible part of the
    // blink, so they depend on the length of a frame and on the blink rate.
    for (int i = 0; i < 36; ++i) Frame();
    EXPECT_FALSE(field->CaretVisible());
    // Blinking works through the renderer's alpha; the caret's object is switched off when the
    // field loses focus, as checked at the end.
    EXPECT_EQ(caret->RendererAlpha(), 0.0f);
    for (int i = 0; i < 32; ++i) Frame();
    EXPECT_TRUE(field->CaretVisible());

    field->ProcessKey(InputField::Key::Escape);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_FALSE(caret->GetGameObject().ActiveSelf());
}

TEST_F(WidgetsTest, InputFieldContentTypeAndLimitFilterEachTypedCharacter) {
    InputField* field = MakeField("Amount", {400, 60}).first;
    struct Case {
        InputField::ContentType type;
        int limit;
        std::string start;
        int caret;
        std::string typed;
        std::string text;
    };
    // Refused characters are skipped one at a time and the rest still go in. A minus is taken at
    // the start but not after "12"; a second decimal point is dropped, so ".2" adds just the 2;
    // with a limit of 5, "abcd" has room for X alone; a line break is left out; the letter in the
    // Pin row uses up none of its four places.
    const std::vector<Case> cases = {
        {InputField::ContentType::IntegerNumber, 0, "12", 0, "-", "-12"},
        {InputField::ContentType::IntegerNumber, 0, "12", 2, "-3a4", "1234"},
        {InputField::ContentType::DecimalNumber, 0, "1.5", 1, ".2", "12.5"},
        {InputField::ContentType::Standard, 5, "abcd", 1, "XYZ", "aXbcd"},
        {InputField::ContentType::Standard, 0, "one", 3, "\ntwo", "onetwo"},
        {InputField::ContentType::Pin, 4, "", 0, "12a3456", "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start + " + " + c.typed);
        // Type and limit come before SetText, which filters by them, and the caret is placed after
        // activation, which puts it at the end of the text.
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.start);
        field->ActivateInputField();
        field->SetCaretPosition(c.caret);
        field->ProcessTextInput(c.typed);
        EXPECT_EQ(field->GetText(), c.text);
        field->DeactivateInputField();
    }
}

TEST_F(WidgetsTest, ButtonListenersAndInteractable) {
    RectTransform& rt = Make("Button", {200, 100});
    rt.GetGameObject().AddComponent<Image>();
    auto* button = rt.GetGameObject().AddComponent<Button>();
    int a = 0, b = 0;
    // The token identifies this listener alone, so removing it leaves the second one to count the
    // next click: a ends at 1 and b at 2.
    const int tokenA = button->onClick.AddListener([&] { ++a; });
    button->onClick.AddListener([&] { ++b; });
    Frame();
    Gesture({500, 1000}, {});
    button->onClick.RemoveListener(tokenA);
    Gesture({500, 1000}, {});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // A non-interactable button (itself or through a group) ignores clicks and tints disabled.
    button->colors.fadeDuration = 0;
    rt.GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Gesture({500, 1000}, {});
    EXPECT_EQ(b, 2);
    EXPECT_EQ(rt.GetGameObject().GetComponent<Image>()->RendererTint(), button->colors.disabledColor);
    // The listeners go before the button is enabled again, so the last click reaches a working
    // button that has nothing left to call.
    button->onClick.RemoveAllListeners();
    rt.GetGameObject().GetComponent<CanvasGroup>()->SetInteractable(true);
    Gesture({500, 1000}, {});
    EXPECT_EQ(b, 2);
}

}  // namespace
}  // namespace engine::ui
