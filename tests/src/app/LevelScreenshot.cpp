// A level as a player sees it: a fresh start drawn by the game's renderer, a level entered from
// the song list and played by the self-steering character, frames sampled along it in the
// environments a player reaches this way.
// The tunnel must fill most of each frame (not the star dome over it), and the heads-up
// display's health bar and pause button must be drawn where the template puts them. Pictures:
// build/screenshots/level-<environment>-<second>.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <string>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Renderer.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/app/LevelScene.h"
#include "src/core/CommonUtils.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/core/GameTuning.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/data/SongManager.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/SceneTrigger.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "tests/src/app/WindowFixture.h"

namespace app {
namespace {

using testing::Frame;
using testing::PixelRect;
using testing::PixelRectOf;

// A pixel the tunnel's strips light: the star dome and a dark screen are far below this.
bool Lit(engine::Color32 c) { return std::max({c.r, c.g, c.b}) >= 48; }

// An environment and how a player comes to play in it.
struct Environment {
    const char* scene;
    bool green;             // the green scene's switch
    std::uint32_t pick;     // the random draw that picks a regular scene (0: the first)
    int sword = 0;          // a sword in use (a Halloween sword brings the Halloween scene)
    bool oldHalloween = false;
};

void PrintTo(const Environment& env, std::ostream* os) { *os << env.scene; }

class LevelScreenshot : public testing::WindowFixture, public ::testing::WithParamInterface<Environment> {
protected:
    // From the song list of a later day, enters the first song's level in `env` and starts it
    // with the self-steering character.
    void Play(const Environment& env) {
        data::GameState::SetGameDayofYear(core::CommonUtils::GetDayStamp(data::Now().AddDays(-1)));
        ASSERT_NE(engine::SceneManager::LoadScene(std::string(core::str::kStartUpSceneName)), nullptr);
        ASSERT_GT(StepUntil([] { return screens::SongListWnd::Exist(); }, 1200), 0);
        data::GameState::SetUseGreenScene(env.green);
        if (env.sword != 0) data::SwordTable::Instance().SetSwordId(env.sword);
        data::GameState::UseOldHalloweenScene = env.oldHalloween;
        // Past the first few preparations the regular scene is drawn at random.
        data::GameState::SetPrepareWndOpenTimes(3);
        // A player past a first result: the pause button shows.
        data::GameState::SetSettlementTimes(1);
        const std::uint32_t pick = env.pick;
        engine::Random::SetGenerator([pick] { return pick; });
        core::GameUtils::EnterGame("list", data::SongManager::Instance().GetItem(core::GameConst::firstSongId()));
        const int preparing = StepUntil([] { return LevelScene::IsPreparing(); }, 600);
        engine::Random::SetGenerator(nullptr);
        ASSERT_GT(preparing, 0);
        ASSERT_GT(StepUntil([] {
                      gameplay::Gamer* g = gameplay::Gamer::Instance();
                      return g != nullptr && g->CompleteEnterScene && !LevelScene::IsPreparing();
                  },
                            1200),
                  0);
        data::GameState::UseOldHalloweenScene = false;
        ASSERT_TRUE(engine::SceneManager::IsLoaded(env.scene)) << "the level is not in " << env.scene;
        // The loading window of the entry has gone.
        StepUntil([] { return false; }, 90);
        core::GameTuning::Instance()->SetCheatForRun(true);
        // Started as the player starts it: the preparation window closes and then starts the level.
        if (screens::PrepareWnd::Exist()) screens::PrepareWnd::Instance().StartGame();
        else core::MessageDispatcher::SendMessage(core::EventNames::StartGame);
        ASSERT_GT(StepUntil([] { return gameplay::Gamer::Instance()->isPlaying; }, 600), 0);
    }
    // Where the heads-up display's part is drawn: most pixels of its rectangle change when the
    // display is faded out over the same moment (drawn again, nothing else changes, so a small
    // change counts: a dark bar over a dark part of a scene changes little).
    void ExpectDrawn(const Frame& with, const Frame& without, engine::GameObject& hud, const char* part,
                     const std::string& shot) {
        engine::Transform* t = hud.GetTransform().Find(part);
        ASSERT_NE(t, nullptr) << part;
        const PixelRect r = PixelRectOf(t->GetGameObject(), kHeight);
        ASSERT_TRUE(r.x1 > r.x0 && r.y1 > r.y0 && r.x0 >= 0 && r.x1 <= kWidth && r.y0 >= 0 && r.y1 <= kHeight)
            << shot << ": " << part << " lies off the screen";
        const float changed = with.Share(r.x0, r.y0, r.x1, r.y1, [&](int x, int y) {
            const engine::Color32 a = with.At(x, y), b = without.At(x, y);
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 10;
        });
        EXPECT_GT(changed, 0.6f) << shot << ": " << part << " is not drawn (" << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1 << ")";
    }
};

TEST_P(LevelScreenshot, TheTunnelStaysDrawnAndTheHeadsUpDisplayShows) {
    const Environment& env = GetParam();
    Play(env);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(screens::IngameWnd::Exist());
    engine::GameObject* hud = screens::IngameWnd::Instance().WndObject();
    ASSERT_NE(hud, nullptr);
    auto* fader = hud->AddComponent<engine::ui::CanvasGroup>();

    // The rotating tunnel's shell, drawn while the rider passes through it.
    engine::MeshRenderer* shell = nullptr;
    for (auto* tunnel : engine::FindObjectsOfType<gameplay::RotateTunnel>(true)) {
        if (tunnel->Tong1MeshRenderer) shell = tunnel->Tong1MeshRenderer.Get();
    }
    ASSERT_NE(shell, nullptr) << env.scene << " has no rotating tunnel";
    bool tunnelShot = false;

    // Seconds into the song: the start, past the dome's fade-in (where the screen went dark), the
    // middle and near the end; and the first frame inside the rotating tunnel.
    const float end = gameplay::Gamer::Instance()->EndTime;
    int stepped = 0;
    const float moments[] = {1.0f, 9.0f, end * 0.5f, end - 4.0f};
    for (std::size_t m = 0; m < std::size(moments);) {
        const float at = moments[m];
        const int frame = static_cast<int>(at * 60.0f);
        bool inTunnel = false;
        for (; stepped < frame; ++stepped) {
            Step();
            if (!tunnelShot && shell->Enabled() && shell->GetGameObject().ActiveInHierarchy()) {
                inTunnel = true;
                break;
            }
        }
        stepped += 2;
        ASSERT_TRUE(gameplay::Gamer::Instance()->isPlaying) << "the level ended before " << at << " s";
        tunnelShot = tunnelShot || inTunnel;
        // The tunnel's frame comes on top of the moments: the moment is taken next.
        if (!inTunnel) ++m;
        const std::string shot = std::string("level-") + env.scene + "-" +
                                 (inTunnel ? std::string("rotating") : std::to_string(static_cast<int>(at)));
        const Frame with = Capture(shot);
        fader->SetAlpha(0.0f);
        const Frame without = Capture(shot + "-bare", 0.0f);
        fader->SetAlpha(1.0f);
        ASSERT_FALSE(with.rgb.empty() || without.rgb.empty());
        EXPECT_GT(without.Share(0, 0, kWidth, kHeight, [&](int x, int y) { return Lit(without.At(x, y)); }), 0.5f)
            << shot << ": the tunnel is not drawn";
        ExpectDrawn(with, without, *hud, "HpBar", shot);
        ExpectDrawn(with, without, *hud, "PauseBtn", shot);
        // An image without a sprite draws a white box: a combo place shows only with its digit.
        const auto& places = screens::IngameWnd::Instance().comboDigitImages;
        for (std::size_t i = 1; i < places.size(); ++i) {
            const engine::ui::Image* place = places[i].Get();
            ASSERT_NE(place, nullptr);
            EXPECT_TRUE(!place->GetGameObject().ActiveInHierarchy() || place->GetSprite() != nullptr)
                << shot << ": combo place " << i << " is shown without a digit";
        }
    }
    EXPECT_TRUE(tunnelShot) << env.scene << ": the rider never passed through the rotating tunnel";
}

// The three regular scenes by the draw that picks each (a third of the range apiece), the green
// scene by its switch, the two Halloween scenes by a Halloween sword (the old one by its switch).
INSTANTIATE_TEST_SUITE_P(EveryEnvironment, LevelScreenshot,
                         ::testing::Values(Environment{"Tunnel", false, 0u}, Environment{"Universe", false, 0x60000000u},
                                           Environment{"City", false, 0xB0000000u}, Environment{"Green", true, 0u},
                                           Environment{"Halloween", false, 0u, 4130},
                                           Environment{"HalloweenOld", false, 0u, 4130, true}),
                         [](const ::testing::TestParamInfo<Environment>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace app
