// The self-contained in-game panel from its template: health icons with the flying lost point and
// the endless miss flash at 0, the fever tip stopped once when the percentage drops, the
// three-step count-down, the staggered add-score texts, the surplus number plain and emphasised,
// and the judgement pop text with its backgrounds and animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/data/LanguageManager.h"
#include "src/screens/ingame/InGamePanel.h"
#include "src/screens/ingame/IngameStrings.h"
#include "tests/src/screens/ingame/IngameWorld.h"

namespace screens {
namespace {

// The panel made from its template over the level world, its start run.
struct PanelWorld {
    PanelWorld() {
        auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/InGamePanel");
        if (prefab) go = prefab->Instantiate(nullptr, false);
        w.world.Step(1);
        panel = go != nullptr ? go->GetComponent<InGamePanel>() : nullptr;
    }
    ~PanelWorld() {
        if (go != nullptr) engine::DestroyImmediate(go);
    }
    testing::IngameWorld w;
    engine::GameObject* go = nullptr;
    InGamePanel* panel = nullptr;
};

float Alpha(const engine::Ref<engine::GameObject>& text) { return text->GetComponent<engine::ui::Text>()->GetColor().a; }

TEST(InGamePanelTest, HealthFeverAndCountDown) {
    testing::IngameWorld w;
    engine::LogCapture log;
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/InGamePanel");
    ASSERT_TRUE(prefab);
    engine::GameObject* go = prefab->Instantiate(nullptr, false);
    ASSERT_NE(go, nullptr);
    w.world.Step(1);
    InGamePanel* panel = go->GetComponent<InGamePanel>();
    ASSERT_NE(panel, nullptr);
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;

    panel->RefreshHp("1/3");
    panel->RefreshHp("0/3");
    ASSERT_EQ(panel->hpObjs.size(), 3u);
    for (auto& icon : panel->hpObjs) EXPECT_EQ(icon->GetColor(), panel->hpEmptyColor);
    ASSERT_EQ(panel->flyTexts.size(), 1u) << "the point just lost flies";
    EXPECT_EQ(panel->flyTexts.front()->GetComponent<engine::ui::Text>()->GetText(), "-1");
    EXPECT_TRUE(panel->missScreenTween && panel->missScreenTween->IsActive());
    EXPECT_EQ(panel->hpTxt->GetText(), "0/3");
    panel->RefreshHp("bad");
    EXPECT_EQ(panel->hpTxt->GetText(), "0/3") << "a text that does not parse is ignored";
    w.world.Step(60);
    EXPECT_TRUE(panel->flyTexts.empty()) << "back to the pool after its rise";

    panel->UpdateFever(100);
    EXPECT_TRUE(panel->isFeverOn);
    panel->UpdateFever(99);
    EXPECT_FALSE(panel->isFeverOn);
    EXPECT_EQ(panel->ferverText->GetText(), "99%");

    panel->ShowCountDown();
    EXPECT_TRUE(panel->countDownPanel->ActiveSelf());
    EXPECT_EQ(panel->countDownText->GetText(), "3");
    w.world.Step(61);
    EXPECT_EQ(panel->countDownText->GetText(), "2");
    w.world.Step(120);
    EXPECT_FALSE(panel->countDownPanel->ActiveSelf());
    engine::DestroyImmediate(go);
}

// Three add-score texts in one frame fade and rise 0.03 s apart, coloured by their kind, and go
// back to the pool when their rise ends.
TEST(InGamePanelTest, AddScoreTextsStaggerByKind) {
    PanelWorld p;
    ASSERT_NE(p.panel, nullptr);
    InGamePanel& panel = *p.panel;
    const engine::Color templateColour = panel.diamondAddScoreTxt->GetColor();
    panel.SetAddScoreText("diamond_+5");
    panel.SetAddScoreText("white_+10");
    panel.SetAddScoreText("other_+20");
    ASSERT_EQ(panel.flyTexts.size(), 3u);
    const engine::ui::Text* texts[3];
    for (std::size_t i = 0; i < 3; ++i) texts[i] = panel.flyTexts[i]->GetComponent<engine::ui::Text>();
    EXPECT_EQ(texts[0]->GetText(), "+5");
    EXPECT_EQ(texts[2]->GetText(), "+20");
    const engine::Color cyan{44.0f / 255.0f, 241.0f / 255.0f, 1.0f, 1.0f};
    EXPECT_EQ(texts[0]->GetColor(), cyan);
    EXPECT_EQ(texts[1]->GetColor(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(texts[2]->GetColor().r, templateColour.r) << "another kind keeps the template's colour";
    const float startY = panel.flyTexts[2]->GetTransform().LocalPosition().y;
    // One frame on the first has begun and the third not; later texts stay behind the earlier ones.
    p.w.world.Step(1);
    EXPECT_LT(Alpha(panel.flyTexts[0]), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(panel.flyTexts[2]), 1.0f);
    EXPECT_FLOAT_EQ(panel.flyTexts[2]->GetTransform().LocalPosition().y, startY);
    for (int f = 0; f < 20; ++f) {
        p.w.world.Step(1);
        EXPECT_LT(Alpha(panel.flyTexts[0]), Alpha(panel.flyTexts[1]));
        EXPECT_LT(Alpha(panel.flyTexts[1]), Alpha(panel.flyTexts[2]));
    }
    p.w.world.Step(40);
    EXPECT_TRUE(panel.flyTexts.empty()) << "back to the pool after 0.06 + 0.75 s";
}

// The surplus number: plain it keeps its size and flies 0.6 s; with the marker it swells to 2.5,
// settles at 1.5 and flies 1.8 s; a text that does not parse shows nothing.
TEST(InGamePanelTest, SurplusNumberPlainAndEmphasised) {
    PanelWorld p;
    ASSERT_NE(p.panel, nullptr);
    InGamePanel& panel = *p.panel;
    panel.ShowSurplusTxt("seven");
    EXPECT_TRUE(panel.surplusTexts.empty());

    panel.ShowSurplusTxt("7");
    panel.ShowSurplusTxt(std::string(str::kPanelSurplusMarker) + "3");
    ASSERT_EQ(panel.surplusTexts.size(), 2u);
    engine::Ref<engine::GameObject> plain = panel.surplusTexts[0];
    engine::Ref<engine::GameObject> emphasised = panel.surplusTexts[1];
    EXPECT_EQ(plain->GetComponent<engine::ui::Text>()->GetText(), data::TextLookup::Name(str::kPanelSurplusKey, 7));
    EXPECT_EQ(emphasised->GetComponent<engine::ui::Text>()->GetText(), data::TextLookup::Name(str::kPanelSurplusKey, 3));
    const float startY = emphasised->GetTransform().LocalPosition().y;
    float largest = 0.0f, plainLargest = 0.0f;
    int plainFrames = 0, emphasisedFrames = 0;
    for (int f = 0; f < 240 && !panel.surplusTexts.empty(); ++f) {
        p.w.world.Step(1);
        if (std::find(panel.surplusTexts.begin(), panel.surplusTexts.end(), plain) != panel.surplusTexts.end()) {
            ++plainFrames;
            plainLargest = std::max(plainLargest, plain->GetTransform().LocalScale().x);
        }
        if (std::find(panel.surplusTexts.begin(), panel.surplusTexts.end(), emphasised) != panel.surplusTexts.end()) {
            ++emphasisedFrames;
            largest = std::max(largest, emphasised->GetTransform().LocalScale().x);
            if (emphasisedFrames == plainFrames + 1) {
                EXPECT_NEAR(emphasised->GetTransform().LocalScale().x, 1.5f, 0.01f) << "settled";
                EXPECT_GT(emphasised->GetTransform().LocalPosition().y, startY + 50.0f);
            }
        }
    }
    EXPECT_TRUE(panel.surplusTexts.empty()) << "both back to the pool";
    EXPECT_NEAR(largest, 2.5f, 0.05f);
    EXPECT_FLOAT_EQ(plainLargest, 1.0f);
    // 0.7 s against 1.9 s of rise.
    EXPECT_NEAR(static_cast<float>(emphasisedFrames) / static_cast<float>(plainFrames), 1.9f / 0.7f, 0.2f);
}

// The pop text by judgement kind: its text and the one background shown; the holder swells to
// 1.2, shrinks to 0.8, waits and fades, then the not-miss line and not-good sign hide; a new
// judgement restarts it; a miss flashes the screen once.
TEST(InGamePanelTest, PopTextByKindAndItsAnimation) {
    PanelWorld p;
    ASSERT_NE(p.panel, nullptr);
    InGamePanel& panel = *p.panel;
    struct Case {
        const char* text;
        std::string shown;
        bool perfect, miss, good;
    };
    const std::string perfect = data::TextLookup::Name(str::kPanelKindPerfect);
    const Case cases[] = {
        {"5_perfect", perfect + std::string(str::kPanelValueSeparator) + "5", true, false, false},
        {"0_perfect", perfect, true, false, false},
        {"1_good", data::TextLookup::Name(str::kPanelKindGood), false, false, true},
        {"1_miss", data::TextLookup::Name(str::kPanelKindMiss), false, true, false},
        {"2_combo", "combo", false, true, false},  // another kind: backgrounds as they were
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        panel.ShowText(c.text);
        EXPECT_EQ(panel.popText->GetText(), c.shown);
        EXPECT_EQ(panel.perfectBG->GetGameObject().ActiveSelf(), c.perfect);
        EXPECT_EQ(panel.missBG->GetGameObject().ActiveSelf(), c.miss);
        EXPECT_EQ(panel.goodBG->GetGameObject().ActiveSelf(), c.good);
    }
    panel.ShowText("x_perfect");
    EXPECT_EQ(panel.popText->GetText(), "combo") << "a value that does not parse changes nothing";

    engine::Transform* holder = panel.popText->GetTransform().Parent();
    auto* group = holder->GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    panel.ShowText("1_miss");
    EXPECT_TRUE(panel.missAllScreen->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(holder->LocalScale().x, 0.0f);
    panel.ShowNotGood();
    // Swelling, shrinking to 0.8 with the group still opaque, then the fade.
    float largest = 0.0f;
    int frames = 0;
    while (group->Alpha() >= 1.0f && frames < 120) {
        p.w.world.Step(1);
        ++frames;
        largest = std::max(largest, holder->LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    EXPECT_NEAR(holder->LocalScale().x, 0.8f, 0.01f);
    EXPECT_FALSE(panel.missAllScreen->GetGameObject().ActiveSelf()) << "the flash ends before the fade";
    EXPECT_TRUE(panel.notGoodObj->ActiveSelf());
    p.w.world.Step(5);
    ASSERT_LT(group->Alpha(), 1.0f);
    ASSERT_GT(group->Alpha(), 0.0f);
    panel.ShowText("1_good");
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "restarted";
    EXPECT_FALSE(panel.notGoodObj->ActiveSelf()) << "hidden by the killed animation";
    panel.ShowNotMissLine();
    EXPECT_TRUE(panel.notMissLine->ActiveSelf());
    p.w.world.Step(240);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(panel.notMissLine->ActiveSelf()) << "hidden when the animation ends";
}

}  // namespace
}  // namespace screens
