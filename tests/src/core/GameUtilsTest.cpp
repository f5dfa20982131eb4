/*
 * Runs the static helpers of GameUtils against an in-memory test world and compares their answers
 * with fixed tables. Inputs reach the helpers through shared state: the screen resolution, the
 * platform device, saved preferences, the random generator and the static fields of GameState.
 * Each test therefore sets that state before it calls a helper, and the fixture puts some of it
 * back afterwards. Helpers that work over time, such as entering a game, the chest flight and the
 * loading scroll, are started first and then driven by stepping the world, with checks between the
 * steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "src/app/InstallHooks.h"
#include "src/app/LoadingWnd.h"
#include "src/core/CoreHooks.h"
#include "src/core/GameUtils.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/SongData.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/UIRoot.h"
#include "tests/src/core/TestWorld.h"

namespace core {
namespace {

using data::GameState;

class GameUtilsTest : public ::testing::Test {
protected:
    // These fields are static and would carry over into the next test. Resetting CountryCodeByIp
    // leaves it without a value, which RegionTests shows is not the same as an empty code.
    ~GameUtilsTest() override {
        GameState::CountryCodeByIp.reset();
        GameState::CountryCodeSIM.clear();
        GameState::CountryCodePhoneSet.clear();
        GameState::PlaySong.reset();
        engine::Random::SetGenerator(nullptr);
    }
    engine::DesktopDeviceInfo& Device() {
        auto device = std::make_unique<engine::DesktopDeviceInfo>();
        // The reference is taken before the move, since the unique_ptr is empty afterwards while
        // the device itself stays where it was. Every call installs a new device, so values set
        // through an earlier call are not carried over.
        engine::DesktopDeviceInfo& ref = *device;
        engine::Platform::SetDevice(std::move(device));
        return ref;
    }
    testing::TestWorld world;
};

TEST_F(GameUtilsTest, ScreenShapes) {
    struct Case {
        int width, height;
        bool pad, nearPad;
    };
    // The shape is judged by width over height. 1080/1920 = 0.5625 is neither, 0.6 and 0.605 are
    // only near a pad, and 0.61 and 0.75 are both, so the pad limit lies above 0.605 and no higher
    // than 0.61.
    const Case cases[] = {{1080, 1920, false, false}, {1536, 2048, true, true}, {600, 1000, false, true},
                          {1210, 2000, false, true}, {1220, 2000, true, true}};
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(GameUtils::IsPad(), c.pad) << c.width << "x" << c.height;
        EXPECT_EQ(GameUtils::IsNearPad(), c.nearPad) << c.width << "x" << c.height;
    }
}

TEST_F(GameUtilsTest, DeviceLevelIsMeasuredOnceFromMemory) {
    struct Case {
        int megabytes, level;
    };
    for (const Case& c : {Case{1900, 1}, Case{2048, 2}, Case{3071, 2}, Case{4096, 4}, Case{8192, 5}}) {
        // A saved level would be returned without measuring, so the key has to go before each row.
        // The rows also pin the edges: 2048 and 3071 MB share level 2, while 4096 MB gives 4.
        engine::Prefs::DeleteKey(str::kKeyDeviceLevel);
        Device().Values().systemMemoryMb = c.megabytes;
        EXPECT_EQ(GameUtils::DeviceLevel(), c.level) << c.megabytes;
    }
    // Saved: not measured again.
    engine::Prefs::SetInt(str::kKeyDeviceLevel, 3);
    Device().Values().systemMemoryMb = 512;
    // None of the measured rows gives 3, so this answer can only be the saved one.
    EXPECT_EQ(GameUtils::DeviceLevel(), 3);
}

TEST_F(GameUtilsTest, Colours) {
    struct Case {
        const char* text;
        engine::Color color;
    };
    const engine::Color white(1, 1, 1, 1);
    // Short forms double each digit, so "#1234" reads as 11 22 33 44 with the last pair as alpha.
    // Seven digits are read as six and the odd one is dropped, leaving alpha at 1. Five digits, a
    // non-hex letter or empty text give transparent black.
    const Case cases[] = {
        {"#FFF", white},
        {"FFF", white},
        {"FF000080", engine::Color(1, 0, 0, 128 / 255.0f)},
        {"#00ff00", engine::Color(0, 1, 0, 1)},
        {"#1234", engine::Color(0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f)},
        {"#1234567", engine::Color(0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1)},
        {"#12345", engine::Color(0, 0, 0, 0)},
        {"#GGG", engine::Color(0, 0, 0, 0)},
        {"", engine::Color(0, 0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::HexToColor(c.text), c.color) << c.text;
}

TEST_F(GameUtilsTest, AnglesAndRotations) {
    // Results lie from -180 up to but not including 180: 180 turns into -180, 540 - 720 = -180 and
    // -190 + 360 = 170.
    const std::pair<float, float> angles[] = {{180, -180}, {-190, 170}, {540, -180}, {-180, -180}, {0, 0}, {359, -1}};
    for (const auto& [in, out] : angles) EXPECT_FLOAT_EQ(GameUtils::GetUsefulAngle(in), out) << in;

    // Each angle alone is a turn about its own axis.
    struct Axis {
        engine::Vector3 euler, axis;
    };
    for (const Axis& a : {Axis{{30, 0, 0}, {1, 0, 0}}, Axis{{0, 45, 0}, {0, 1, 0}}, Axis{{0, 0, 60}, {0, 0, 1}}}) {
        const engine::Quaternion q = GameUtils::Degree2Quaternion(a.euler.x, a.euler.y, a.euler.z);
        // Two of the three angles are zero in each row, so their sum is the one angle that is set.
        const engine::Quaternion expected = engine::QuaternionAngleAxis(a.euler.x + a.euler.y + a.euler.z, a.axis);
        // A quaternion and its negative are the same rotation, so the dot product may come out as
        // 1 or -1; only its size is compared.
        EXPECT_NEAR(std::fabs(glm::dot(q, expected)), 1.0f, 1e-5f);
    }
}

TEST_F(GameUtilsTest, TimeTexts) {
    struct Case {
        double seconds;
        std::string text;
    };
    // Halves round to the even second: 59.5 becomes 60 and shows "01:00", while 58.5 becomes 58.
    // Hours appear only when there are some, and whole days are dropped, so 90000 s (25 hours)
    // shows one hour. A negative value keeps its sign in the seconds, and NaN, infinity or a huge
    // value gives "00:00".
    const Case cases[] = {
        {59.5, "01:00"},        {58.5, "00:58"},     {3600, "01:00:00"}, {90000, "01:00:00"},
        {3725, "01:02:05"},     {7, "00:07"},        {-30, "00:-30"},    {-60, "00:00"},
        {-3600, "00:00"},       {1e300, "00:00"},    {std::numeric_limits<double>::quiet_NaN(), "00:00"},
        {std::numeric_limits<double>::infinity(), "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtils::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(GameUtilsTest, RandomPicks) {
    // Draw as the engine's generator gives: with an injected source every draw is the lowest.
    engine::Random::SetGenerator([] { return 0u; });
    EXPECT_EQ(GameUtils::GetRandom(0, 2, 1), (std::vector<int>{0}));
    // Asking for the whole range must give each value once even though every draw is the same
    // number. A method that simply drew again on a duplicate would never finish here.
    std::vector<int> all = GameUtils::GetRandom(0, 5, 5);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));
    engine::Random::SetGenerator(nullptr);
    // The fixed seed makes the twenty rounds repeatable.
    engine::Random::InitState(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<int> picks = GameUtils::GetRandom(10, 20, 4);
        ASSERT_EQ(picks.size(), 4u);
        for (int v : picks) EXPECT_TRUE(v >= 10 && v < 20) << v;
        // Sorting brings equal values side by side, so adjacent_find reports any duplicate.
        std::sort(picks.begin(), picks.end());
        EXPECT_EQ(std::adjacent_find(picks.begin(), picks.end()), picks.end());
    }
    engine::LogCapture log;
    // More picks than values, or a negative count, gives an empty list and one error each, hence
    // the two errors counted below.
    EXPECT_TRUE(GameUtils::GetRandom(0, 3, 4).empty());
    EXPECT_TRUE(GameUtils::GetRandom(0, 3, -1).empty());
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 2);
}

TEST_F(GameUtilsTest, Texts) {
    EXPECT_EQ(GameUtils::GetString("{0} of {1}", {"3", "5"}), "3 of 5");
    EXPECT_EQ(GameUtils::GetString({"a", "b", "c"}), "abc");
    EXPECT_TRUE(GameUtils::CheckEastAsia("歌曲"));
    EXPECT_TRUE(GameUtils::CheckEastAsia("mix カタカナ"));
    EXPECT_TRUE(GameUtils::CheckEastAsia("노래"));
    // Cyrillic is outside ASCII too, so the check has to look for the East Asian scripts and not
    // just for non-ASCII text.
    EXPECT_FALSE(GameUtils::CheckEastAsia("Песня song"));
}

TEST_F(GameUtilsTest, RegionTests) {
    GameState::CountryCodeByIp = "";
    GameState::CountryCodeSIM = "";
    GameState::CountryCodePhoneSet = "RU";
    EXPECT_TRUE(GameUtils::CheckRU());
    EXPECT_FALSE(GameUtils::CheckUS());
    // The phone setting is enough for CheckRU, but the check by network must ignore it.
    EXPECT_FALSE(GameUtils::CheckRUByIp());
    GameState::CountryCodeByIp = "RU";
    EXPECT_TRUE(GameUtils::CheckRUByIp());

    struct Case {
        std::optional<std::string> ip;
        std::string sim, phone, answer;
    };
    const Case cases[] = {
        {"US", "RU", "", "RU"},       // a usable SIM code wins
        {"US", "NOSIM", "RU", "US"},  // no SIM: the network code
        {std::nullopt, "", "RU", "OTHER"},  // network still unknown: other region
        {"", "", "US", "US"},         // no network code: the phone setting
        {"", "", "", "OTHER"},
        {"DE", "", "", "OTHER"},
    };
    for (const Case& c : cases) {
        GameState::CountryCodeByIp = c.ip;
        GameState::CountryCodeSIM = c.sim;
        GameState::CountryCodePhoneSet = c.phone;
        EXPECT_EQ(GameUtils::CheckRUUS(), c.answer) << c.ip.value_or("(none)") << "/" << c.sim << "/" << c.phone;
    }
}

TEST_F(GameUtilsTest, RestrictedRegionCheckHonoursTheClosedCodes) {
    // The desktop device reports "US" for the phone setting.
    GameState::CountryCodeByIp = "HK";
    GameState::SetCloseIpSim(true);
    // The same HK network code gives false while the flag is set and true once it is cleared, so
    // the flag alone decides here.
    EXPECT_FALSE(GameUtils::CheckIsIP());
    GameState::SetCloseIpSim(false);
    EXPECT_TRUE(GameUtils::CheckIsIP());
    GameState::CountryCodeByIp = "FR";
    // With FR as the network code, the TW reported by the device's SIM is enough to make the check
    // true.
    Device().Values().simCountryCode = "TW";
    EXPECT_TRUE(GameUtils::CheckIsIP());
}

class EnterGameTest : public GameUtilsTest {
protected:
    std::shared_ptr<data::SongData> Song(int id) {
        auto song = std::make_shared<data::SongData>();
        song->SongId = id;
        song->UnlockType = 1;  // locked until unlocked
        return song;
    }
};

TEST_F(EnterGameTest, UnlocksALockedSongButNotTheDailyFreeOne) {
    auto locked = Song(8001);
    // Confirms that the song starts locked; otherwise the unlock below would prove nothing.
    ASSERT_EQ(locked->IsUnLock(), 0);
    GameUtils::EnterGame("list", locked);
    EXPECT_EQ(locked->IsUnLock(), 1);
    EXPECT_EQ(GameState::PlaySong, locked);

    auto free = Song(8002);
    free->SetisDailyFreeSong(true);
    GameUtils::EnterGame("list", free);
    EXPECT_EQ(free->IsUnLock(), 0);
}

TEST_F(EnterGameTest, WithoutASongOrATaskRunnerNothingOpens) {
    engine::LogCapture log;
    GameUtils::EnterGame("list", nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "EnterGame"));
    EXPECT_FALSE(app::LoadingWnd::Exist());
    // Entry is delayed, so some frames must pass before an unset PlaySong shows that nothing was
    // started.
    world.Step(30);
    EXPECT_FALSE(GameState::PlaySong);

    // Nothing would run the entry: no loading window is left standing, and the failure is told.
    hooks::TaskRunner.Install([]() -> engine::Component* { return nullptr; });
    GameUtils::EnterGame("list", Song(8004));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "task runner"));
    EXPECT_FALSE(app::LoadingWnd::Exist());
    // Replaces the null runner installed above, so that it does not stay in the shared hook.
    app::InstallHooks();
}

TEST_F(EnterGameTest, AfterAMomentThePreviewEndsAndTheSongListFadesBeforeTheLevel) {
    world.WriteResource("Prefabs/UI/SongListWnd.json", R"({"name": "SongListWnd"})");
    screens::SongListWnd::Instance().Open();
    ASSERT_TRUE(screens::SongListWnd::Exist());
    world.Step();
    auto song = Song(8003);
    GameUtils::EnterGame("list", song);
    world.Step(5);  // within the 0.15 s wait
    auto* group = screens::SongListWnd::Instance().WndObject()->GetComponent<engine::ui::CanvasGroup>();
    // The fade adds the CanvasGroup when it begins, so a null group means the wait is still
    // running.
    EXPECT_EQ(group, nullptr);
    world.Step(10);
    group = screens::SongListWnd::Instance().WndObject()->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    world.Step(70);  // the fade is over: the song list stays open (not closed), transparent
    EXPECT_TRUE(screens::SongListWnd::Exist());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(GameUtilsTest, ChestViewFliesThenRefreshesTheBar) {
    int refreshes = 0;
    int kind = 0;
    MessageDispatcher::AddListener(
        str::kMsgUpdateResourceBar,
        [&](Message& m) {
            ++refreshes;
            // The payload must hold exactly an int, or any_cast throws.
            kind = std::any_cast<int>(m.Data);
        },
        true);
    bool ended = false;
    ui::UIRoot::Instance()->StartTask(GameUtils::DelayGetChestView(1, {0, 0, 0}, 3, [&] { ended = true; }, false));
    world.Step(30);
    EXPECT_FALSE(ended);
    world.Step(60);
    EXPECT_TRUE(ended);
    // The bar is told once for the whole flight, although 3 is passed as the count.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(kind, 14);
}

TEST_F(GameUtilsTest, LoadingTextureScrollsAndFlips) {
    auto material = engine::Material::Create("Unlit");
    const std::string offset(str::kLoadingOffsetProperty);
    const std::string flip(str::kLoadingFlipProperty);
    const engine::TaskHandle task = ui::UIRoot::Instance()->StartTask(GameUtils::LoadingTexture(material, 0.25f));
    // Holds before any step: starting the task already runs it as far as its first wait.
    EXPECT_FLOAT_EQ(material->GetFloat(offset), -0.3f);
    EXPECT_EQ(material->GetInt(flip), 0);
    world.Step(3);  // -0.05, 0.2, 0.45
    EXPECT_NEAR(material->GetFloat(offset), 0.45f, 1e-5f);
    EXPECT_EQ(material->GetInt(flip), 0);
    world.Step();  // 0.7 is past 0.6: back to the start, flipped
    EXPECT_NEAR(material->GetFloat(offset), -0.3f, 1e-5f);
    EXPECT_EQ(material->GetInt(flip), 1);
    // Four steps reach 0.7 again and flip back to 0; the fifth only moves the offset on to -0.05.
    world.Step(5);
    EXPECT_EQ(material->GetInt(flip), 0);
    // Passing the end restarts the scroll and does not finish it, so the task is ended through its
    // handle.
    task.Stop();
}

}  // namespace
}  // namespace core
