// The heads-up display over a built level: judgement labels and colours in and out of fever, the
// fever gauge through its states, health icons, star marks and the count-down after a revive.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/core/EventNames.h"
#include "src/gameplay/ScoreManager.h"
#include "src/screens/ingame/IngameCard.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/ingame/ReviveWnd.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/shop/ComStar.h"
#include "tests/src/screens/ingame/IngameWorld.h"

namespace screens {
namespace {

using testing::IngameWorld;

bool Shown(const engine::Ref<engine::ui::RectTransform>& label, const IngameWnd& w) {
    return label && label->GetGameObject().ActiveSelf() && label->AnchoredPosition() == w.labelShowPos;
}

TEST(IngameTemplatesTest, EveryWindowOpensWithoutAnErrorLine) {
    IngameWorld w;
    w.BuildWithDisplay();
    // The level's own content is not under test: the display is opened again over it.
    IngameWnd::Instance().Close();
    w.world.Step(1);
    engine::LogCapture log;
    IngameWnd& wnd = IngameWnd::Instance();
    wnd.Open();
    w.world.Step(1);
    ASSERT_TRUE(IngameWnd::Exist());
    EXPECT_NE(wnd.Mono(), nullptr);
    EXPECT_EQ(wnd.comboDigitImages.size(), 5u);
    for (auto& mark : wnd.starMarks) EXPECT_TRUE(mark) << "three star marks";
    ReviveWnd::Instance().Open();
    w.world.Step(2);
    ReviveWnd::Instance().Close();
    ReviveExpertWnd::Instance().Open();
    w.world.Step(2);
    ReviveExpertWnd::Instance().Close();
    w.world.Step(1);
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

// Each judgement, in and out of fever: the label it pops, the colour of the hit text and whether
// the combo number shows; a miss also moves the gauge on.
TEST(IngameWndTest, JudgementsPopTheirLabelAndColour) {
    struct Case {
        const char* name;
        int kind;  // 1 perfect, 2 normal, 3 miss
        bool fever;
        bool feverSwitch;
        const char* label;
        bool comboShown;
    };
    const Case cases[] = {
        {"perfect", 1, false, true, "perfect", true},      {"perfect in fever", 1, true, true, "fever", true},
        {"normal", 2, false, true, "good", true},          {"normal in fever", 2, true, true, "good", true},
        {"miss", 3, false, true, "miss", false},           {"miss in fever", 3, true, true, "miss", false},
        {"perfect, fever off", 1, false, false, "perfect", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IngameWorld w;
        IngameWorld::SetFever(c.feverSwitch, 3, 8);
        IngameWnd& wnd = w.BuildWithDisplay();
        IngameWndMono* mono = wnd.Mono();
        ASSERT_NE(mono, nullptr);
        if (c.fever) {
            data::GameState::SetcurFeverCount(3);
            ASSERT_TRUE(wnd.IsFeverState());
        }
        const int before = data::GameState::curFeverCount();
        if (c.kind == 1) wnd.PerfectEvent();
        if (c.kind == 2) wnd.NormalEvent();
        if (c.kind == 3) core::MessageDispatcher::SendMessage(core::EventNames::PlayerMiss);
        const std::string label = c.label;
        EXPECT_EQ(Shown(wnd.feverPerfectLabel, wnd), label == "fever");
        EXPECT_EQ(Shown(wnd.perfectLabel, wnd), label == "perfect");
        EXPECT_EQ(Shown(wnd.goodLabel, wnd), label == "good");
        EXPECT_EQ(wnd.missLabel->AnchoredPosition() == wnd.labelShowPos, label == "miss");
        EXPECT_EQ(mono->m_comboActive, c.comboShown);
        const engine::Color colour = wnd.hitColorTxt->GetColor();
        const float green = c.kind == 1 ? 1.0f : c.kind == 2 ? 228.0f / 255.0f : 66.0f / 255.0f;
        EXPECT_NEAR(colour.g, green, 1e-3f);
        EXPECT_EQ(data::GameState::curFeverCount(), c.feverSwitch ? std::min(before + 1, 3) : before);
    }
}

// N judgements fill the gauge; scores double from the hit after the filling one; after the fever
// time the gauge is empty again and counts from 0.
TEST(IngameWndTest, FeverGaugeFillsDoublesAndEndsAfterItsTime) {
    IngameWorld w;
    IngameWorld::SetFever(true, 3, 1);
    IngameWnd& wnd = w.BuildWithDisplay();
    IngameWndMono* mono = wnd.Mono();
    gameplay::ScoreManager& score = gameplay::ScoreManager::Instance();
    EXPECT_EQ(mono->feverState, FeverState::Empty);
    const auto hit = [&] {
        const int before = score.Score;
        score.PerfectHandle(0.0f);
        wnd.PerfectEvent();
        return score.Score - before;
    };
    const int plain = hit();
    EXPECT_EQ(mono->feverState, FeverState::Fill);
    EXPECT_NEAR(mono->m_feverFillImg->FillAmount(), 1.0f / 3.0f, 1e-4f);
    hit();
    // A perfect hit's points grow by 2 a hit in a row, never near double in three hits.
    EXPECT_LT(hit(), 2 * plain) << "the filling hit is not doubled";
    EXPECT_EQ(mono->feverState, FeverState::Full);
    EXPECT_TRUE(Shown(wnd.perfectLabel, wnd) == false && Shown(wnd.feverPerfectLabel, wnd))
        << "the filling hit already shows the fever label";
    EXPECT_GE(hit(), 2 * plain) << "doubled from the hit after the filling one";
    w.world.Step(62);
    EXPECT_EQ(mono->feverState, FeverState::Empty);
    EXPECT_EQ(data::GameState::curFeverCount(), 0);
    EXPECT_LT(hit(), 2 * plain) << "no longer doubled";
}

TEST(IngameWndTest, HealthIconsFollowCurrentAndTotal) {
    struct Step {
        const char* text;
        std::string shown;  // '1' filled, '0' empty, per icon
        float bg;
    };
    const Step steps[] = {
        {"1/4", "1000", 138.0f}, {"2/2", "1100", 73.0f}, {"x/3", "1100", 73.0f}, {"5/3", "1100", 105.5f},
    };
    IngameWorld w;
    IngameWnd& wnd = w.BuildWithDisplay();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        core::MessageDispatcher::SendMessage(std::any{}, core::EventNames::RefreshHP, std::any(std::string(s.text)), 0.0f);
        std::string shown;
        for (auto& icon : wnd.hpIconList) shown += icon->m_showObj->ActiveSelf() ? '1' : '0';
        EXPECT_EQ(shown, s.shown);
        EXPECT_FLOAT_EQ(wnd.hpBarBg->SizeDelta().x, s.bg);
    }
}

// A rate equal to a threshold lights nothing; two thresholds passed in one call light one star,
// the next call the next; a difficulty switch before the start picks the other panel.
TEST(IngameWndTest, StarMarksLightOnePerCallPastTheirThreshold) {
    IngameWorld w;
    IngameWnd& wnd = w.BuildWithDisplay();
    gameplay::Gamer* gamer = w.gamer.Get();
    gamer->starValues = {0.3f, 0.6f, 0.9f};
    data::GameState::UseExpert = true;
    core::MessageDispatcher::SendMessage(core::EventNames::ChangeSongHard);
    EXPECT_FALSE(wnd.Control("StarPanel")->ActiveSelf());
    EXPECT_TRUE(wnd.Control("StarPanelExpert")->ActiveSelf());
    EXPECT_FLOAT_EQ(wnd.starMarks[1]->Threshold(), 0.6f);
    struct Call {
        float rate;
        int stars;
    };
    for (const Call c : {Call{0.3f, 0}, Call{0.7f, 1}, Call{0.7f, 2}, Call{0.95f, 3}, Call{1.0f, 3}}) {
        wnd.RefreshProgress(c.rate);
        EXPECT_EQ(gamer->starCount, c.stars) << c.rate;
    }
    data::GameState::UseExpert = false;
}

// After a revive: 3, 2, 1 at 0.7 s steps, the resume action at 2.1 s, once; the pause button
// hidden meanwhile; a second revive runs only its own action.
TEST(IngameWndTest, PostReviveCountDownRunsItsActionOnce) {
    IngameWorld w;
    IngameWnd& wnd = w.BuildWithDisplay();
    ReviveTimePanel* panel = wnd.GetReviveTimePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "hidden from the first frame";
    for (int revive = 0; revive < 2; ++revive) {
        int runs[2] = {0, 0};
        panel->SetActive(true);
        panel->StartTiming();
        panel->OnEndTimingAction.Add([&runs, revive] { ++runs[revive]; });
        EXPECT_EQ(panel->ShownNumber(), 3);
        EXPECT_FALSE(wnd.pauseBtn->ActiveSelf());
        w.world.Step(42);
        EXPECT_EQ(panel->ShownNumber(), 2);
        w.world.Step(42);
        EXPECT_EQ(panel->ShownNumber(), 1);
        w.world.Step(41);
        EXPECT_EQ(runs[revive], 0);
        w.world.Step(2);
        EXPECT_EQ(panel->ShownNumber(), 0);
        EXPECT_EQ(runs[revive], 1);
        EXPECT_TRUE(wnd.pauseBtn->ActiveSelf());
        EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    }
}

}  // namespace
}  // namespace screens

namespace screens {
namespace {

// The card pop: the number shows, the card hides after 1.1 s, and the number's per-frame fade
// ends (at 60 fps) around alpha 0.4 when its second is over, then everything is put back.
TEST(IngameCardTest, PopsFloatsAndResets) {
    testing::IngameWorld w;
    IngameWnd& wnd = w.BuildWithDisplay();
    IngameCard* card = nullptr;
    if (engine::GameObject* go = wnd.Control("IngameCard")) card = go->GetComponent<IngameCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->GetGameObject().ActiveSelf()) << "hidden from the start";
    const engine::Vector2 start = card->m_txtRts->AnchoredPosition();
    card->Show(3);
    EXPECT_EQ(card->m_txt->GetText(), "x3");
    w.world.Step(61);
    EXPECT_TRUE(card->m_cardGo->ActiveSelf());
    w.world.Step(7);
    EXPECT_FALSE(card->m_cardGo->ActiveSelf());
    float lowest = 1.0f;
    for (int f = 0; f < 70 && card->GetGameObject().ActiveSelf(); ++f) {
        lowest = std::min(lowest, card->m_txt->GetColor().a);
        w.world.Step(1);
    }
    EXPECT_NEAR(lowest, 0.4f, 0.03f);
    EXPECT_FALSE(card->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(card->m_txt->GetColor().a, 1.0f);
    EXPECT_EQ(card->m_txtRts->AnchoredPosition(), start);
}

}  // namespace
}  // namespace screens
