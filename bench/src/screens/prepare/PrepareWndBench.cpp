// The preparation window over a built level: opening it from its cached templates until its
// panels have started (one frame), and a difficulty switch that rebuilds a 1,000-point level and
// sends its two messages.

#include <benchmark/benchmark.h>

#include "bench/src/screens/prepare/PrepareBenchWorld.h"
#include "src/screens/prepare/PrepareExpertBtnPanel.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/prepare/PrepareWndMono.h"

namespace screens {
namespace {

void BM_PrepareWndOpen(benchmark::State& state) {
    PrepareBenchWorld world(40);
    for (auto _ : state) {
        state.PauseTiming();
        ui::WindowRegistry::CloseAll();
        world.Step(1);
        state.ResumeTiming();
        PrepareWnd::Instance().Open();
        // The frame in which the view and its panels start.
        world.Step(1);
        PrepareWndMono* view = PrepareWnd::Exist() ? PrepareWnd::Instance().m_prepareWndMono.Get() : nullptr;
        if (view == nullptr || view->ExpertBtnPanel() == nullptr || view->ExpertBtnPanel()->HardClassBtn() == nullptr) {
            state.SkipWithError("the window or its panels did not start");
            break;
        }
    }
    state.SetLabel("open + first frame, headless");
}
BENCHMARK(BM_PrepareWndOpen)->Unit(benchmark::kMillisecond);

void BM_DifficultySwitch1000(benchmark::State& state) {
    PrepareBenchWorld world(1000);
    PrepareExpertBtnPanel* panel = PrepareWnd::Instance().m_prepareWndMono->ExpertBtnPanel();
    PrepareDiffBtn* expert = panel->ExpertBtnInUse();
    PrepareDiffBtn* normal = panel->HardClassBtn();
    int messages = 0;
    core::MessageHandler count([&messages](core::Message&) { ++messages; });
    core::MessageDispatcher::AddListener(core::EventNames::PlayAutoScrollAnim, count, true);
    bool toExpert = true;
    for (auto _ : state) {
        (toExpert ? expert : normal)->SetIsOn(true);
        toExpert = !toExpert;
    }
    core::MessageDispatcher::RemoveListener(core::EventNames::PlayAutoScrollAnim, count, true);
    state.counters["switches"] = static_cast<double>(messages);
    state.SetLabel("1,000 points rebuilt per switch");
}
BENCHMARK(BM_DifficultySwitch1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace screens

