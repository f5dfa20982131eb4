// The language window and its rows, the language switcher and the tip window, over the shipped
// templates and a three-language table.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "src/core/BehaviourSingleton.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/ui/LanguageSelectWnd.h"
#include "src/ui/TipWindow.h"
#include "src/ui/UILanguageItem.h"
#include "src/ui/UIQvm.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/ui/UiTestRoot.h"

namespace ui {
namespace {

// Each test gets a world holding the shipped templates, a three-language table and English as the
// current language, with a fresh UI root on top. The files have to be written before the root and
// the windows are built, since those are made from them.
class LanguageAndTipTest : public ::testing::Test {
protected:
    LanguageAndTipTest() {
        testing::WriteRootTemplates(world);
        for (const char* file : {"Prefabs/UI/LanguageSelectWnd.json", "Prefabs/UI/TipWindow.json",
                                 "Prefabs/UI/Common/UILanguageItem.json", "Prefabs/UI/Common/UIQvm.json",
                                 "Materials/UI/TipLoading.mat.json"}) {
            world.WriteResource(file, Shipped(file));
        }
        // The columns give the language codes and the LanguageName line their display names. The
        // window joins the two with an underscore, so the second language becomes the row data
        // "de_Deutsch".
        world.WriteResource("Tables/Languages.txt",
                            "x\nKey\ten\tde\tfr\nLanguageName\tEnglish\tDeutsch\tFrançais\nhello\tHello\tHallo\tBonjour\n");
        data::GameState::SetLanguage("en");
        data::LanguageManager::Instance().InitLanguage();
        root = testing::MakeRoot();
    }
    // The body runs before the members are destroyed, so windows left open by a test close while
    // the world still exists.
    ~LanguageAndTipTest() override { WindowRegistry::CloseAll(); }
    // Reads a file from the source tree. A file that can't be opened yields an empty string
    // instead of a failure here, so a wrong path first shows up when the template is used.
    static std::string Shipped(const std::string& file) {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/resources/" + file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    core::testing::TestWorld world;
    UIRoot* root = nullptr;
};

TEST_F(LanguageAndTipTest, TheWindowListsEveryLanguageAndAPickSetsExactlyTheCode) {
    ASSERT_NE(root, nullptr);
    LanguageSelectWnd& wnd = LanguageSelectWnd::Instance();
    wnd.Open();
    ASSERT_TRUE(LanguageSelectWnd::Exist());
    EXPECT_EQ(wnd.WinStyle().option, WindowOptions::Background | WindowOptions::HideResources);
    ASSERT_EQ(wnd.Items().size(), 3u);
    std::vector<bool> on;
    for (const auto& item : wnd.Items()) on.push_back(item->mToggle->IsOn());
    EXPECT_EQ(wnd.Items()[1]->Data(), "de_Deutsch");
    EXPECT_EQ(on, (std::vector<bool>{true, false, false}));
    // Filling reported nothing: the window is still open.
    wnd.Items()[2]->mToggle->SetIsOn(true);
    // The stored value is the part before the underscore, "fr", not the row data "fr_Français".
    EXPECT_EQ(data::GameState::Language(), "fr");
    EXPECT_EQ(data::LanguageManager::Instance().Name("hello"), "Bonjour");
    // Nothing here calls Close: the pick itself closes the window.
    EXPECT_FALSE(LanguageSelectWnd::Exist());
}

TEST_F(LanguageAndTipTest, ARowShowsTheNamePartOnlyAndReportsEveryChange) {
    ASSERT_NE(root, nullptr);
    engine::GameObject* parent = engine::GameObject::Create("list");
    UILanguageItem item(parent);
    std::vector<std::string> reported;
    // Attached before the first SetData, because filling a row can already report.
    item.onClickAction = [&](const std::string& d) { reported.push_back(d); };
    // The current language switches the toggle on while filling, which reports at once.
    item.SetData("en_Eng_lish");
    auto* name = item.Control("Name")->GetComponent<engine::ui::Text>();
    // The data is cut at its underscores and the second piece is shown, so "en_Eng_lish" displays
    // "Eng", while the callback still receives the whole string.
    EXPECT_EQ(name->GetText(), "Eng");
    EXPECT_EQ(name->FontSize(), 48);
    item.SetData("xx_Русский");
    EXPECT_EQ(name->FontSize(), 46);
    // "xx" is not the current language, so filling turns the toggle off again. That change is
    // reported too, which gives the second entry below.
    EXPECT_FALSE(item.mToggle->IsOn());
    EXPECT_EQ(reported, (std::vector<std::string>{"en_Eng_lish", "xx_Русский"}));
}

TEST_F(LanguageAndTipTest, TheSwitcherStepsThroughTheLanguagesBothWays) {
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* from;
        bool next;
        const char* to;
    };
    // Stepping wraps at both ends: back from en gives fr, forward from fr gives en. An unknown
    // code enters at an end, the last language going back and the first going forward.
    for (const Case c : {Case{"en", false, "fr"}, Case{"en", true, "de"}, Case{"fr", true, "en"},
                         Case{"xx", false, "fr"}, Case{"xx", true, "en"}}) {
        // Built before the language is set, so the label checked below must have been refreshed by
        // the step.
        UIQvm qvm(&root->GetGameObject());
        data::GameState::SetLanguage(c.from);
        if (c.next) qvm.OnNext();
        else qvm.OnPrev();
        EXPECT_EQ(data::GameState::Language(), c.to) << c.from << (c.next ? " next" : " prev");
        EXPECT_EQ(qvm.Control("Label")->GetComponent<engine::ui::Text>()->GetText(), c.to);
        qvm.Close();
    }
}

TEST_F(LanguageAndTipTest, TipTimesOutButClosesOnlyWhenAsked) {
    ASSERT_NE(root, nullptr);
    // With no tip open the answer is already true, and SetClose has to cope with there being
    // nothing to close.
    EXPECT_TRUE(TipWindow::NeedClose());
    TipWindow::SetClose();
    // Show(0): open, never active, and due from the first frame.
    auto* under = &LanguageSelectWnd::Instance();
    under->Open();
    TipWindow::Show(0.0f);
    EXPECT_TRUE(TipWindow::Exist());
    // The tip opened later, yet the window beneath it stays the active one.
    EXPECT_EQ(WindowRegistry::ActiveWindow(), under);
    EXPECT_TRUE(TipWindow::NeedClose());
    EXPECT_TRUE(TipWindow::Instance().Loading());
    TipWindow::SetClose();
    EXPECT_FALSE(TipWindow::Exist());
    world.Step();

    // Show(0.1): due after six frames of 1/60 s, and still open.
    TipWindow::Show(0.1f);
    // Five frames are 0.083 s and seven are 0.117 s, so the checks stand one frame clear of the
    // 0.1 s limit on either side.
    world.Step(5);
    EXPECT_FALSE(TipWindow::NeedClose());
    world.Step(2);
    EXPECT_TRUE(TipWindow::NeedClose());
    // Being due only changes what NeedClose answers; a tip opened by Show stays until SetClose.
    EXPECT_TRUE(TipWindow::Exist());
    // A second Show restarts the animation.
    TipWindow::Show(1.0f);
    EXPECT_TRUE(TipWindow::Instance().Loading());
    TipWindow::SetClose();
    world.Step();

    // The auto-closing tip closes itself, without animation.
    TipWindow::ShowThenAutoClose(0.05f);
    EXPECT_FALSE(TipWindow::Instance().Loading());
    // Two frames make 0.033 s, short of 0.05 s; four make 0.067 s, past it.
    world.Step(2);
    EXPECT_TRUE(TipWindow::Exist());
    world.Step(2);
    EXPECT_FALSE(TipWindow::Exist());
}

}  // namespace
}  // namespace ui
