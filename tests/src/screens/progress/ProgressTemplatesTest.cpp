// The shipped templates of the progression pop-ups open as their windows without an error line.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/app/GameHelper.h"
#include "src/screens/progress/ChestContinueWnd.h"
#include "src/screens/progress/IngameBackPopWnd.h"
#include "src/screens/progress/LimitTimeFreeSongWnd.h"
#include "src/screens/progress/MessageBoxWnd.h"
#include "src/screens/progress/PreparePopWnds.h"
#include "src/screens/progress/RateUsWnd.h"
#include "src/screens/progress/SongRecommendWnd.h"
#include "src/screens/progress/UnlockExpertSongWnd.h"
#include "tests/src/screens/progress/ProgressWorld.h"

namespace screens {
namespace {

// Runs one window through a whole life: open, two frames on screen, close, one frame for the
// closing to settle. The Exist test is needed because a window may already have closed itself
// while opening, as the song recommendation does when it finds no candidate.
template <typename W>
void OpenAndClose(testing::ProgressWorld& w) {
    app::GameHelper::OpenWnd<W>();
    w.world.Step(2);
    if (W::Exist()) W::Instance().Close();
    w.world.Step(1);
}

TEST(ProgressTemplatesTest, EveryWindowOpensWithoutAnErrorLine) {
    testing::ProgressWorld w;
    // Set before any window opens, because the expert pop-up shows the current song's name and
    // level.
    data::GameState::PlaySong = w.Song(1);
    // Made after the world, so the lines checked below come from the windows and not from the
    // world's own setup.
    engine::LogCapture log;
    OpenAndClose<MessageBoxWnd>(w);
    data::GameState::SetIsOldUserNextDay(true);
    OpenAndClose<SongRecommendWnd>(w);
    OpenAndClose<UnlockExpertSongWnd>(w);
    OpenAndClose<RateUsWnd>(w);
    OpenAndClose<ChestContinueWnd>(w);
    OpenAndClose<LimitTimeFreeSongWnd>(w);
    OpenAndClose<GuidePopWnd>(w);
    OpenAndClose<IngameBackPopWnd>(w);
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

}  // namespace
}  // namespace screens
