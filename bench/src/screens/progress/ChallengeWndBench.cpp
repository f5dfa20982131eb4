// The challenge window over a chain of 100 challenge songs: from Open to the first frame in which
// its list shows (the first opening ever: set-up, then the list load at the chain's end).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/src/ui/SongListWorld.h"
#include "engine/ui/Canvas.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/GameState.h"
#include "src/screens/progress/ChallengeWnd.h"
#include "src/ui/WindowRegistry.h"

namespace screens {
namespace {

using data::GameState;

// The song selection's bench world, with the challenge chain replaced by `songs` songs.
class ChallengeBenchWorld {
public:
    explicit ChallengeBenchWorld(int songs) : world_(1) {
        auto& table = data::ChallengeSongTable::Instance();
        saved_ = table.SongDataBySortRevList;
        const auto& first = table.TableData().front();
        // The highest sort id first, as the table keeps it; each song links to the one above.
        for (int i = songs - 1; i >= 0; --i) {
            auto song = std::make_shared<data::ChallengeSongData>();
            song->SongId = 30000 + i;
            song->SortId = i;
            song->Stars = i * 5;
            song->Name = first->Name;
            song->Author = first->Author;
            song->Cover = first->Cover;
            song->leaderboardId = first->leaderboardId;
            if (!chain_.empty()) song->NextSongDataChallenge = chain_.back().get();
            chain_.push_back(song);
        }
        table.SongDataBySortRevList = chain_;
        Step(2);
    }
    ~ChallengeBenchWorld() {
        ui::WindowRegistry::CloseAll();
        Step(1);
        data::ChallengeSongTable::Instance().SongDataBySortRevList = saved_;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world_.Step();
    }

private:
    SongListWorld world_;
    std::vector<std::shared_ptr<data::ChallengeSongData>> saved_, chain_;
};

void BM_ChallengeWndOpen100(benchmark::State& state) {
    ChallengeBenchWorld world(100);
    for (auto _ : state) {
        state.PauseTiming();
        ui::WindowRegistry::CloseAll();
        world.Step(1);
        GameState::SetOpenChallengeWndTimes(0);
        state.ResumeTiming();
        ChallengeWnd::Instance().Open();
        ChallengeWndMono* view = ChallengeWnd::Instance().View();
        auto* fader = view != nullptr && view->m_scrollView ? view->m_scrollView->GetComponent<engine::ui::CanvasGroup>() : nullptr;
        auto shown = [&] {
            return fader != nullptr && fader->Alpha() >= 1.0f && view->m_scrollView->Data() != nullptr &&
                   view->m_scrollView->Data()->Count() > 0;
        };
        int frames = 0;
        while (fader != nullptr && !shown() && frames < 10) {
            world.Step(1);
            ++frames;
        }
        if (!shown() || view->m_scrollView->Data()->Count() != 102) {
            state.SkipWithError("the list did not show its 100 songs");
            break;
        }
    }
    state.SetLabel("open to the first shown frame, 100 songs, headless");
}
BENCHMARK(BM_ChallengeWndOpen100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace screens
