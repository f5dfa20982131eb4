/*
 * Tests the expert difficulty buttons of the prepare window by building a song level in a chosen
 * state, letting its panels start, and reading buttons, stars, effects and the best score straight
 * from the view. ExpertWorld stores the song state first and builds the level when Open is called,
 * so a test can still set static flags or prefs between the two. Taps go through the toggle's
 * pointer handler, while Counter objects record which dispatcher messages follow.
 * GameState::UseExpert is static and outlives a world, so the tests that turn it on set it back to
 * false.
 */
#include <gtest/gtest.h>

#include <string>

#include "PrepareWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/screens/prepare/PrepareExpertBtnPanel.h"
#include "src/screens/prepare/PrepareScorePanels.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/prepare/PrepareWndMono.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {
namespace {

using data::GameState;
using testing::PrepareWorld;

// Counts each message of a name while it lives.
struct Counter {
    // The handler captures this, so a Counter must stay at one address while it is registered.
    // Messages sent before its construction are not counted.
    explicit Counter(std::string_view name) : name_(name) {
        handler_ = core::MessageHandler([this](core::Message&) { ++count; });
        core::MessageDispatcher::AddListener(name_, handler_, true);
    }
    // Removal repeats the name, handler and flag of the registration. A handler left behind would
    // write to the count of a destroyed object.
    ~Counter() { core::MessageDispatcher::RemoveListener(name_, handler_, true); }
    int count = 0;

private:
    std::string name_;
    core::MessageHandler handler_;
};

// Gives null instead of dereferencing a missing window or view; Exist is asked before Instance is
// touched.
PrepareExpertBtnPanel* Panel() {
    if (!PrepareWnd::Exist()) return nullptr;
    PrepareWndMono* view = PrepareWnd::Instance().m_prepareWndMono.Get();
    return view != nullptr ? view->ExpertBtnPanel() : nullptr;
}

// Reads the object's own active flag, not that of its parents, which is why the first test checks
// ActiveInHierarchy of the panel separately. A null component counts as hidden.
bool Shown(const engine::Component* c) { return c != nullptr && c->GetGameObject().ActiveSelf(); }

int LitStars(const PrepareDiffBtn& button) {
    int lit = 0;
    // The && binds tighter than the ?:, so an empty slot adds 0, just like an inactive star.
    for (const auto& star : button.m_starArr) lit += star && star->ActiveSelf() ? 1 : 0;
    return lit;
}

// A person's tap on a difficulty button.
void Click(PrepareDiffBtn* button) {
    // A failed ASSERT returns from Click alone; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(button, nullptr);
    // The event goes to the toggle rather than to OnSelectChanged, so the toggle's on state and
    // its group change too.
    engine::ui::PointerEventData data(nullptr);
    button->m_toggle->OnPointerClick(data);
}

std::string BestScore() {
    PrepareBestScorePanel* panel = PrepareWnd::Instance().m_prepareWndMono->BestScorePanel();
    return panel != nullptr && panel->m_scoreTxt ? panel->m_scoreTxt->GetText() : std::string("<none>");
}

// Builds the level of song 1 in the given state and lets the panels start.
struct ExpertWorld : PrepareWorld {
    // The two high scores differ so that the label tells which mode is displayed: 1234 reads
    // "1,234" and 98765 reads "98,765". The second expert level gets two stars of its own, the
    // count that the level 2 case expects.
    ExpertWorld(int hard, int expert, int level, int stars) {
        auto song = Song(1);
        song->Hard = hard;
        song->Expert = expert;
        song->SetStarNum(stars);
        song->SetUnlockExpertLevel(level);
        song->SetStartNum_Expert_2(2);
        song->SetHighScore(1234);
        song->SetHighScore_Expert(98765);
    }
    // The notes are set after Build and before the two steps, so they are in place when the panels
    // start.
    void Open() {
        Build();
        gamer->notes2 = {"LevelExpert"};
        world.Step(2);
    }
};

// The class button and the expert button are chosen separately. Hard 1 with Expert 2 and level 2
// shows the normal button plus the second expert button, labelled "Expert II" with two stars. Hard
// 0 with Expert 1 and level 0 shows the easy button and the lock, with no expert button in use.
TEST(PrepareExpertPanelTest, TheButtonsShowBySongStateAndASelectionSwitchesTheLevelOnlyOnAChange) {
    struct Case {
        const char* name;
        int hard, expert, level, stars;
        int classIndex;     // 0 easy, 1 normal, 2 hard
        int expertIndex;    // -1 none, else the button of the level
        bool lockShown;
        const char* expertLabel;
        int expertStars;
    };
    const Case cases[] = {
        {"no expert notes", 2, 0, 0, 1, 2, -1, false, "", 0},
        {"expert locked", 0, 1, 0, 2, 0, -1, true, "", 0},
        {"expert level 1", 1, 1, 1, 3, 1, 0, false, "Expert", 0},
        {"expert level 2", 1, 2, 2, 3, 1, 1, false, "Expert II", 2},
        {"expert level 3", 1, 1, 3, 3, 1, 2, false, "Expert III", 0},
        // A saved level above 3 takes the third button; its label has no suffix.
        {"expert level above 3", 1, 1, 5, 3, 1, 2, false, "Expert", 0},
        {"an unknown class takes normal", 7, 0, 0, 3, 1, -1, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpertWorld w(c.hard, c.expert, c.level, c.stars);
        // The counters exist before Open, so the zero check below also covers messages sent while
        // the window opens.
        Counter rebuilds(core::EventNames::ChangeNoteType), switches(core::EventNames::ChangeSongHard),
            refreshes(core::EventNames::PlayAutoScrollAnim);
        w.Open();
        PrepareExpertBtnPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->GetGameObject().ActiveInHierarchy()) << "the choice is reachable";
        // The order here must match classIndex and expertIndex, which are used as subscripts into
        // these arrays.
        PrepareDiffBtn* classes[] = {panel->m_easyBtn.Get(), panel->m_normalBtn.Get(), panel->m_hardBtn.Get()};
        PrepareDiffBtn* experts[] = {panel->m_expertBtn.Get(), panel->m_expertBtn2.Get(), panel->m_expertBtn3.Get()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(classes[i]), i == c.classIndex) << "class " << i;
            EXPECT_EQ(Shown(experts[i]), i == c.expertIndex) << "expert " << i;
        }
        EXPECT_EQ(Shown(panel->m_expertLockBtn.Get()), c.lockShown);
        PrepareDiffBtn* classBtn = classes[c.classIndex];
        EXPECT_EQ(panel->HardClassBtn(), classBtn);
        EXPECT_EQ(LitStars(*classBtn), c.stars);
        // The first selection is the class button, without a switch.
        EXPECT_TRUE(classBtn->m_toggle->IsOn());
        EXPECT_FALSE(classBtn->m_bgImg->Enabled()) << "drawn selected";
        EXPECT_EQ(rebuilds.count + switches.count + refreshes.count, 0);
        EXPECT_EQ(BestScore(), "1,234");
        // The rest of the loop taps the expert button, so the cases without one end here.
        if (c.expertIndex < 0) {
            EXPECT_EQ(panel->ExpertBtnInUse(), nullptr);
            continue;
        }
        PrepareDiffBtn* expertBtn = experts[c.expertIndex];
        ASSERT_EQ(panel->ExpertBtnInUse(), expertBtn);
        EXPECT_EQ(expertBtn->m_txt->GetText(), c.expertLabel);
        EXPECT_EQ(LitStars(*expertBtn), c.expertStars);
        EXPECT_TRUE(expertBtn->m_redPoint->ActiveSelf()) << "three stars, never clicked";

        Click(expertBtn);
        EXPECT_TRUE(GameState::UseExpert);
        EXPECT_FALSE(classBtn->m_toggle->IsOn()) << "one group";
        EXPECT_TRUE(classBtn->m_bgImg->Enabled());
        EXPECT_EQ(rebuilds.count, 1);
        EXPECT_EQ(switches.count, 1);
        EXPECT_EQ(refreshes.count, 1);
        EXPECT_EQ(BestScore(), "98,765");
        EXPECT_TRUE(w.Song(1)->HasClickedExpert());
        EXPECT_TRUE(w.Song(1)->UnlockExpertSongWndPop());
        EXPECT_FALSE(expertBtn->m_redPoint->ActiveSelf());
        // The same choice again: the click message and nothing else.
        Counter clicks(core::EventNames::PrepareWndAnyObjClick);
        // The toggle is already on, so the callback is called directly to repeat the selection.
        // The comparison with the current mode must stop a second rebuild.
        expertBtn->OnSelectChanged(true);
        EXPECT_EQ(clicks.count, 1);
        EXPECT_EQ(rebuilds.count, 1);
        EXPECT_EQ(switches.count, 1);

        Click(classBtn);
        EXPECT_FALSE(GameState::UseExpert);
        EXPECT_EQ(rebuilds.count, 2);
        EXPECT_EQ(refreshes.count, 2);
        EXPECT_EQ(BestScore(), "1,234");
        GameState::UseExpert = false;
    }
}

// The flag is set before Open, so the first selection must land on the expert button. Level 2
// means m_expertBtn2 and the level 2 effect, without the level 3 one.
TEST(PrepareExpertPanelTest, AnOpeningInExpertPlaySelectsTheExpertButtonAndTheRedPointStaysAwayOnceClicked) {
    ExpertWorld w(1, 1, 2, 3);
    w.Song(1)->SetHasClickedExpert(true);
    GameState::UseExpert = true;
    w.Open();
    PrepareExpertBtnPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    PrepareDiffBtn* expert = panel->ExpertBtnInUse();
    ASSERT_EQ(expert, panel->m_expertBtn2.Get());
    EXPECT_TRUE(expert->m_toggle->IsOn());
    EXPECT_FALSE(panel->HardClassBtn()->m_toggle->IsOn());
    EXPECT_FALSE(expert->m_redPoint->ActiveSelf());
    EXPECT_TRUE(panel->m_expertEffectGo->ActiveSelf()) << "expert play from level 2 on";
    EXPECT_TRUE(panel->m_expertEffectUnlockLevelGo2->ActiveSelf());
    EXPECT_FALSE(panel->m_expertEffectUnlockLevelGo3->ActiveSelf());
    EXPECT_EQ(BestScore(), "98,765");
    GameState::UseExpert = false;
}

TEST(PrepareExpertPanelTest, ASelectionWithoutALevelControllerIsIgnored) {
    ExpertWorld w(1, 1, 1, 3);
    w.Open();
    PrepareExpertBtnPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    PrepareDiffBtn* expert = panel->ExpertBtnInUse();
    ASSERT_NE(expert, nullptr);
    // The level object goes away while the window and its buttons live on, so the callback must
    // leave before it touches the flag, the message or the background.
    engine::DestroyImmediate(&w.gamer->GetGameObject());
    Counter clicks(core::EventNames::PrepareWndAnyObjClick);
    expert->OnSelectChanged(true);
    EXPECT_FALSE(GameState::UseExpert);
    EXPECT_EQ(clicks.count, 0);
    EXPECT_TRUE(expert->m_bgImg->Enabled()) << "not even the background changes";
}

TEST(PrepareExpertPanelTest, TheTouchHintShowsOnceFromTheSecondOpeningOfAnInstall) {
    struct Case {
        const char* name;
        int openingsBefore;
        int flag;  // -1: never written
        bool shown;
    };
    for (const Case c : {Case{"first opening of an install", 0, -1, false}, Case{"second opening, hint due", 1, -1, true},
                         Case{"hint already shown", 4, 0, false}}) {
        SCOPED_TRACE(c.name);
        ExpertWorld w(1, 0, 0, 0);
        GameState::SetPrepareWndOpenTimes(c.openingsBefore);
        // The key is written just for a flag of 0 or more; -1 leaves it alone, so the panel meets
        // an install that has not stored it. This must precede Open, as the check runs while the
        // panel starts.
        if (c.flag >= 0) engine::Prefs::SetInt("PrepareTouchHint", c.flag);
        w.Open();
        PrepareExpertBtnPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_touchAnimGo->ActiveSelf(), c.shown);
        EXPECT_EQ(PrepareExpertBtnPanel::TouchHintFlag(), 0) << "every check spends the hint";
        if (!c.shown) continue;
        EXPECT_FALSE(panel->m_lineAnimGo->ActiveSelf());
        // A touch in the window takes the hint away and shows the line.
        core::MessageDispatcher::SendMessage(core::EventNames::PrepareWndAnyObjClick);
        EXPECT_FALSE(panel->m_touchAnimGo->ActiveSelf());
        EXPECT_TRUE(panel->m_lineAnimGo->ActiveSelf());
    }
}

TEST(PrepareExpertPanelTest, ASwitchSlidesTheRowInAgainAndTheGoodsMessagesHideThePanels) {
    ExpertWorld w(1, 1, 1, 3);
    w.Open();
    PrepareExpertBtnPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The first row stands for the slide: x runs from -1000 up to 0 and must stop exactly there.
    engine::ui::RectTransform* row = panel->m_autoScrollGosRts.at(0).Get();
    Click(panel->ExpertBtnInUse());
    EXPECT_LT(row->AnchoredPosition().x, 0.0f);
    EXPECT_GT(row->AnchoredPosition().x, -1000.0f) << "the first step runs at once";
    // 2500 units a second from -1000: in place after 0.4 s.
    w.StepUntil([row] { return row->AnchoredPosition().x >= 0.0f; }, 60);
    EXPECT_EQ(row->AnchoredPosition().x, 0.0f);
    w.world.Step(20);
    Click(panel->HardClassBtn());
    EXPECT_LT(row->AnchoredPosition().x, 0.0f) << "the next switch starts the slide again";
    PrepareBestScorePanel* best = PrepareWnd::Instance().m_prepareWndMono->BestScorePanel();
    // The two messages are not mirror images: the first hides both panels, the second brings back
    // the best score and leaves the difficulty panel hidden.
    core::MessageDispatcher::SendMessage(core::EventNames::ClickPrepareWndGoodsBtn);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(best->GetGameObject().ActiveSelf());
    core::MessageDispatcher::SendMessage(core::EventNames::ClosePrepareWndGoodsBtn);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(best->GetGameObject().ActiveSelf());
}

TEST(PrepareExpertPanelTest, StarCountsOutOfRangeLightOnlyTheMarksThereAre) {
    ExpertWorld w(1, 0, 0, 0);
    w.Open();
    PrepareDiffBtn* button = Panel()->HardClassBtn();
    ASSERT_NE(button, nullptr);
    // There are three marks, so 99 lights 3 and -3 lights 0. One button takes all values in turn,
    // so going from 3 down to a lower count is not covered by this order.
    for (const auto& [num, lit] : {std::pair{-3, 0}, std::pair{0, 0}, std::pair{2, 2}, std::pair{3, 3}, std::pair{99, 3}}) {
        button->SetStars(num);
        EXPECT_EQ(LitStars(*button), lit) << num;
    }
}

}  // namespace
}  // namespace screens
