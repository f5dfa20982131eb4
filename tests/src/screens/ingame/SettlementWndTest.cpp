// The result screen over a played level: what it saves by song kind, the wait for the result
// interstitial, the gems credited once whatever ends the screen, the next button by song kind and
// advert outcome, the after-result chain's windows and the recommended list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/RenderTexture.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/gameplay/PlayerBinding.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/ScoreManager.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/ChallengePopWnd.h"
#include "src/screens/shop/ChestWnd.h"
#include "src/screens/shop/FreeSongUnlockWnd.h"
#include "src/services/AdSlotIds.h"
#include "src/services/AdsManager.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/screens/ingame/IngameWorld.h"

namespace screens {
namespace {

using data::GameState;
using testing::IngameWorld;

// Songs: 1 free (played), 2 free, 3 to 6 locked by advert (UnlockType 1).
std::vector<std::string> Rows(int locked = 4) {
    std::vector<std::string> rows = {"1\t1\t0\t0\t1\t0\t0\t0", "2\t2\t0\t0\t1\t0\t0\t0"};
    for (int i = 0; i < locked; ++i) rows.push_back(std::to_string(3 + i) + "\t" + std::to_string(3 + i) + "\t1\t0\t1\t0\t0\t0");
    return rows;
}

class ResultWorld : public IngameWorld {
public:
    explicit ResultWorld(int locked = 4) : IngameWorld(Rows(locked)) {
        BuildWithDisplay();
        GameState::SetSettlementTimes(10);
        GameState::SetNewUserShowedChallengeWnd(true);
        app::GameHelper::IsShowIntersAd = false;
    }
    ~ResultWorld() {
        app::GameHelper::IsShowIntersAd = false;
        GameState::UseExpert = false;
    }
    // The level's numbers as the level left them, then the result screen.
    SettlementWnd& Open(int score, int stars) {
        gameplay::ScoreManager& s = gameplay::ScoreManager::Instance();
        s.Score = score;
        s.Perfect = 3;
        s.RingCount = 0;
        gamer->starCount = stars;
        SettlementWnd::Instance().Open();
        return SettlementWnd::Instance();
    }
};

// What the results save, by song kind.
TEST(SettlementWndTest, SavingBySongKind) {
    struct Case {
        const char* name;
        int songId;
        bool dailyLocked;
        bool expert;
        int highScore;  // saved best of the played difficulty
        int stars;      // saved stars of the played difficulty
        int totalStar;
    };
    const Case cases[] = {
        {"unlocked", 2, false, false, 1000, 2, 2},
        {"locked daily song", 3, true, false, 0, 0, 0},
        {"first song of the table", 1, false, false, 1000, 2, 0},
        {"expert play", 2, false, true, 1000, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultWorld w;
        auto song = w.Song(c.songId);
        GameState::PlaySong = song;
        if (c.dailyLocked) song->SetisDailyFreeSong(true);
        if (c.expert) {
            GameState::UseExpert = true;
            song->SetUnlockExpertLevel(1);
        }
        w.Open(1000, 2);
        EXPECT_EQ(c.expert ? song->HighScore_Expert() : song->HighScore(), c.highScore);
        EXPECT_EQ(c.expert ? song->StartNum_Expert() : song->StarNum(), c.stars);
        EXPECT_EQ(w.Account().TotalStar(), c.totalStar);
        EXPECT_TRUE(song->Played());
        EXPECT_FALSE(std::isnan(song->PerfectRate())) << "no rings: a rate of 0";
        EXPECT_FLOAT_EQ(song->PerfectRate(), 0.0f);
    }
}

// With an interstitial showing the reveal waits for its close, or for the word that it could
// not be shown after all; a close after the screen went starts nothing.
TEST(SettlementWndTest, TheRevealWaitsForTheInterstitial) {
    for (const bool shown : {true, false}) {
        for (const bool closedFirst : {false, true}) {
            SCOPED_TRACE(std::string(shown ? "shown" : "not shown") + (closedFirst ? ", screen closed first" : ""));
            ResultWorld w;
            GameState::PlaySong = w.Song(2);
            app::GameHelper::IsShowIntersAd = true;
            SettlementWnd& wnd = w.Open(1000, 1);
            w.world.Step(30);
            EXPECT_EQ(wnd.CurrentStage(), SettlementWnd::Stage::SetUp);
            if (closedFirst) {
                wnd.Close();
                w.world.Step(1);
            }
            app::GameHelper::IsShowIntersAd = false;
            app::GameHelper::EndIntersAdRequest(shown);
            w.world.Step(1);
            EXPECT_EQ(SettlementWnd::Exist(), !closedFirst);
            if (!closedFirst) {
                EXPECT_EQ(wnd.CurrentStage(), SettlementWnd::Stage::Revealing);
            }
        }
    }
}

// The next button by the next song's kind and the advert's outcome.
TEST(SettlementWndTest, NextPlaysByKindAndAdvertOutcome) {
    enum class Kind { Unlocked, Locked, LockedDaily };
    struct Case {
        const char* name;
        Kind kind;
        bool granted;
        bool starts;
    };
    const Case cases[] = {
        {"unlocked", Kind::Unlocked, false, true},
        {"locked, advert granted", Kind::Locked, true, true},
        {"locked, advert closed", Kind::Locked, false, false},
        {"locked daily song", Kind::LockedDaily, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultWorld w;
        auto& mediation = static_cast<engine::DesktopAdMediation&>(engine::Platform::Ads());
        mediation.SetLoadDelay(0.1f);
        mediation.SetShowDuration(1.0f);
        mediation.Initialize("");
        if (!c.granted) mediation.CloseNextShowEarly(services::AdSlotIds::Reward_Android(), 0.2f);
        services::AdsManager::Instance().CheckAdLoad();
        w.world.Step(90);
        GameState::PlaySong = w.Song(1);
        GameState::UseExpert = true;
        SettlementWnd& wnd = w.Open(1000, 1);
        auto next = c.kind == Kind::Unlocked ? w.Song(2) : w.Song(4);
        if (c.kind == Kind::LockedDaily) next->SetisDailyFreeSong(true);
        SettlementBottom* bottom = wnd.Bottom();
        ASSERT_NE(bottom, nullptr);
        bottom->SetNextSongData(next);
        EXPECT_EQ(bottom->m_adCornerGo->ActiveSelf(), c.kind != Kind::Unlocked);
        // The level scene is missing in this world: its error lines are kept out of the output.
        engine::LogCapture log;
        bottom->OnNext();
        for (int f = 0; f < 200 && GameState::PlaySong != next; ++f) w.world.Step(1);
        EXPECT_EQ(GameState::PlaySong == next, c.starts);
        if (c.starts) {
            EXPECT_FALSE(GameState::UseExpert) << "next is always normal";
        }
        EXPECT_EQ(next->IsUnLock(), c.kind == Kind::Unlocked ? 1 : 0) << "played, not unlocked";
    }
}

// The character beside the results: a human model's skate holder, ground mesh and weapon holder
// are placed by actor and put back at the close; a model that is not human keeps them as they are.
TEST(SettlementWndTest, PlayerModelPlacementByModelKind) {
    using engine::Vector3;
    struct Case {
        const char* name;
        bool human;
        int actor;
        Vector3 skate;   // the skate holder's angles on the screen
        Vector3 ground;  // the ground mesh's place on the screen
        bool weaponShown;
    };
    const Case cases[] = {
        // Past 3020: the weapon holder stays shown.
        {"rider 3033", true, 3033, {-82.0f, -37.0f, -36.0f}, {1.545f, 0.105f, 4.0f}, true},
        {"another rider, up to 3020", true, 3001, {0.0f, 0.0f, 20.0f}, {1.44f, 0.02f, 4.0f}, false},
        {"not a human model", false, 3001, {5.0f, 6.0f, 7.0f}, {0.0f, 2.0f, 0.0f}, true},
    };
    auto near = [](const Vector3& a, const Vector3& b) { return glm::distance(a, b) < 1e-3f; };
    auto angles = [](const Vector3& degrees) { return engine::EulerAngles(engine::QuaternionEuler(degrees)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultWorld w;
        GameState::PlaySong = w.Song(2);
        GameState::SetSelectedPlayerId(c.actor);
        // The holders of the world's human model, and a ground mesh on the binding of the model in play.
        gameplay::PlayerHuman& human = *w.human;
        engine::Transform& body = human.GetTransform();
        human.SkateParent = &engine::GameObject::Create("Skate", &body)->GetTransform();
        human.SkateParent->SetLocalEulerAngles({5.0f, 6.0f, 7.0f});
        human.WeaponParent = &engine::GameObject::Create("Weapon", &body)->GetTransform();
        gameplay::IPlayer* player = &human;
        if (!c.human) player = engine::GameObject::Create("Ball")->AddComponent<gameplay::IPlayer>();
        player->Id = c.actor;
        engine::GameObject* ground = engine::GameObject::Create("Ground", &player->GetTransform());
        ground->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        ground->SetActive(false);
        auto* binding = player->GetGameObject().AddComponent<gameplay::PlayerBinding>();
        binding->m_diMeshRenderer = ground->AddComponent<engine::MeshRenderer>();
        player->m_playerBinding = binding;
        gameplay::skins::PlayerManager::Instance()->player = player;
        // The level's pose: the model where the level measures the rider from, the board in its
        // riding pose.
        human.ModelTs = &engine::GameObject::Create("Model", &body)->GetTransform();
        human.ModelTs->SetLocalPosition({0.0f, 0.02f, 3.965f});
        gameplay::skins::PlayerManager::Instance()->SetSkateParent(true, false);
        const engine::Quaternion ridingBoard = human.SkateParent->LocalRotation();

        engine::ui::UI::SetScreenSize({1080.0f, 1920.0f});
        engine::Screen::SetResolution(1080, 1920);
        SettlementWnd& wnd = w.Open(1000, 1);
        w.world.Step(1);
        EXPECT_TRUE(near(human.SkateParent->LocalEulerAngles(), angles(c.skate)));
        EXPECT_TRUE(near(ground->GetTransform().LocalPosition(), c.ground));
        EXPECT_EQ(ground->ActiveSelf(), c.human);
        EXPECT_EQ(human.WeaponParent->GetGameObject().ActiveSelf(), c.weaponShown);
        // The view's camera draws the character, standing over the player anchor, into the picture.
        SettlementWndMono* view = wnd.View();
        ASSERT_NE(view, nullptr);
        engine::Camera* camera = view->PlayerCamera();
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(camera->TargetTexture());
        EXPECT_EQ(view->m_playerPicture->GetTexture(), camera->TargetTexture());
        const engine::Vector3 seen = camera->WorldToViewportPoint(player->GetTransform().Position());
        EXPECT_GT(seen.x, 0.0f);
        EXPECT_LT(seen.x, 1.0f);
        EXPECT_GT(seen.y, 0.0f);
        EXPECT_LT(seen.y, 1.0f);
        EXPECT_GT(seen.z, 0.0f) << "in front of the camera";

        wnd.Close();
        EXPECT_TRUE(human.WeaponParent->GetGameObject().ActiveSelf());
        EXPECT_FALSE(ground->ActiveSelf());
        EXPECT_TRUE(near(human.ModelTs->LocalPosition(), {0.0f, 0.02f, 3.965f})) << "back where the level measures from";
        EXPECT_LT(glm::distance(glm::vec4(human.SkateParent->LocalRotation().x, human.SkateParent->LocalRotation().y,
                                          human.SkateParent->LocalRotation().z, human.SkateParent->LocalRotation().w),
                                glm::vec4(ridingBoard.x, ridingBoard.y, ridingBoard.z, ridingBoard.w)),
                  1e-4f)
            << "the board back in its riding pose";
        gameplay::skins::PlayerManager::Instance()->player = &human;
    }
}

// Every way out at every stage of the reveal credits the result's gems exactly once.
TEST(SettlementWndTest, GemsAreCreditedOnceWhateverEndsTheScreen) {
    enum class Exit { Home, Restart, NextGame, Close, Challenge };
    enum class Stage { WaitingForAdvert, Revealing, Granting, Idle };
    for (Exit exit : {Exit::Home, Exit::Restart, Exit::NextGame, Exit::Close, Exit::Challenge}) {
        for (Stage stage : {Stage::WaitingForAdvert, Stage::Revealing, Stage::Granting, Stage::Idle}) {
            SCOPED_TRACE(static_cast<int>(exit) * 10 + static_cast<int>(stage));
            ResultWorld w;
            GameState::PlaySong = w.Song(2);
            w.Account().SetGem(7);
            app::GameHelper::IsShowIntersAd = stage == Stage::WaitingForAdvert;
            // The character's skin buff takes its share of score / 200.
            SettlementWnd& wnd = w.Open(400000, 1);
            const int gems = wnd.InitDiamondNum();
            ASSERT_GT(gems, 0);
            const int frames = stage == Stage::Revealing ? 5 : stage == Stage::Granting ? 40 : stage == Stage::Idle ? 120 : 0;
            w.world.Step(frames);
            if (stage == Stage::Granting) {
                EXPECT_EQ(wnd.CurrentStage(), SettlementWnd::Stage::Granting);
            }
            if (exit == Exit::Home) {
                wnd.Back();
                if (SettlementWnd::Exist()) wnd.Back();
            }
            if (exit == Exit::Restart) wnd.RestartGame();
            if (exit == Exit::NextGame) wnd.NextGame();
            if (exit == Exit::Challenge) wnd.OnChallenge();
            if (SettlementWnd::Exist()) wnd.Close();
            w.world.Step(120);
            EXPECT_EQ(w.Account().Gem(), 7 + gems);
        }
    }
}

// The chain's windows by the state the result meets.
TEST(SettlementWndTest, AfterResultChainOrder) {
    enum class State { ThreeKeys, FreeSongOfferDue, NewUsersFifthResult, Plain };
    for (State state : {State::ThreeKeys, State::FreeSongOfferDue, State::NewUsersFifthResult, State::Plain}) {
        SCOPED_TRACE(static_cast<int>(state));
        ResultWorld w;
        GameState::PlaySong = w.Song(2);
        if (state == State::ThreeKeys) w.Account().SetChestKeyNum(3);
        if (state == State::FreeSongOfferDue) GameState::SetDailyShowAdCount(3);
        if (state == State::NewUsersFifthResult) {
            GameState::SetSettlementTimes(4);
            GameState::SetNewUserShowedChallengeWnd(false);
        }
        w.Open(1000, 1);
        // At the start of the reveal.
        EXPECT_EQ(FreeSongUnlockWnd::Exist(), state == State::FreeSongOfferDue);
        EXPECT_EQ(ChallengePopWnd::Exist(), state == State::NewUsersFifthResult);
        EXPECT_FALSE(ChestWnd::Exist()) << "the chest waits for the reveal's end";
        w.world.Step(150);
        EXPECT_EQ(ChestWnd::Exist(), state == State::ThreeKeys);
        if (state == State::FreeSongOfferDue) {
            EXPECT_EQ(GameState::DailyShowAdCount(), 0);
            EXPECT_EQ(GameState::ADGetFreeSongCount(), 1);
        }
    }
}

// Recommended lists with many, few and no locked candidates.
TEST(SettlementWndTest, RecommendedLists) {
    struct Case {
        int locked;
        std::size_t entries;
    };
    // Few candidates: the table fills the list from its start (skipping the first entry and the
    // played song), so candidates may come twice; a table of 7 songs stops at 11.
    for (const Case c : {Case{30, 21}, Case{5, 11}, Case{0, 1}}) {
        SCOPED_TRACE(c.locked);
        ResultWorld w(c.locked);
        GameState::PlaySong = w.Song(1);
        w.Song(1)->SetPlayedPrepareWnd(true);
        SettlementWnd& wnd = w.Open(1000, 1);
        const auto& list = wnd.RecommendedSongs();
        EXPECT_EQ(list.size(), c.entries);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front()->SongId, 2) << "the free song not yet opened in the preparation window first";
        EXPECT_EQ(wnd.Bottom()->NextSongData(), list.front());
        if (c.locked >= 5) {
            for (int i = 1; i <= std::min(c.locked, 20); ++i) EXPECT_GT(list[static_cast<std::size_t>(i)]->SongId, 2) << i;
        }
    }
}

// The screen's fixed labels take the shipped texts of the current language and follow a change.
TEST(SettlementWndTest, FixedLabelsFollowTheLanguage) {
    ResultWorld w;
    GameState::PlaySong = w.Song(2);
    SettlementWnd& wnd = w.Open(1000, 2);
    ASSERT_NE(wnd.WndObject(), nullptr);
    const auto label = [&](const char* path) -> std::string {
        engine::Transform* found = wnd.WndObject()->GetTransform().Find(path);
        if (found == nullptr) return "(missing)";
        auto* text = found->GetGameObject().GetComponent<engine::ui::Text>();
        return text != nullptr ? text->GetText() : "(no text)";
    };
    data::LanguageManager& languages = data::LanguageManager::Instance();
    const auto use = [&](const char* language) {
        GameState::SetLanguage(language);
        languages.InitLanguage();
    };
    use("English");
    EXPECT_EQ(label("Bottom/HomeBtn/Label"), "HOME");
    EXPECT_EQ(label("NewRecord"), "NEW RECORD");
    use("Spanish");
    EXPECT_EQ(label("Bottom/HomeBtn/Label"), "INICIO");
    EXPECT_EQ(label("NewRecord"), "NUEVO RÉCORD");
    EXPECT_EQ(label("Bottom/RestartBtn/Label"), "REPETIR");
    use("English");
    EXPECT_EQ(label("Bottom/HomeBtn/Label"), "HOME");
    EXPECT_EQ(label("Bottom/RestartBtn/Label"), "RETRY");
}

}  // namespace
}  // namespace screens
