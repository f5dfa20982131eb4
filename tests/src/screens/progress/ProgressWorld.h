#pragma once
// A headless world for the progression pop-ups: the song world (shipped templates, interface
// root, a small song table), tracking on, and the platform's rewarded interstitial replaced by a
// counter of the shows asked for.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/CloudServiceStarter.h"
#include "src/ui/EventTriggerListener.h"
#include "tests/src/screens/songs/SongsWorld.h"
#include "tests/src/services/EventsFile.h"

namespace screens::testing {

class CountingInterReward final : public engine::IRewardedInterstitial {
public:
    explicit CountingInterReward(int* shows) : shows_(shows) {}
    void SetReceiver(const std::string&) override {}
    void Load() override {}
    void Show() override { ++*shows_; }

private:
    int* shows_;
};

class ProgressWorld : public SongsWorld {
public:
    explicit ProgressWorld(const std::vector<std::string>& rows = {"1\t1\t1\t0\t0\t0\t0\t0"}) : SongsWorld(rows) {
        services::AnalyticDataHelper::OpenTrack = true;
        services::CloudServiceStarter::Obtain().cloudStatus = services::CloudServiceStatus::READY;
        engine::Platform::SetRewardedInterstitial(std::make_unique<CountingInterReward>(&interRewardShows));
    }
    ~ProgressWorld() { services::AnalyticDataHelper::ResetRunState(); }

    // The names of the tracked events sent so far.
    static std::vector<std::string> Tracked() {
        std::vector<std::string> names;
        for (const auto& line : services::testing::EventLines("behaviour-analytics")) {
            if (line.contains("name")) names.push_back(line["name"].get<std::string>());
        }
        return names;
    }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        int n = 0;
        for (const auto& s : names) n += s == name ? 1 : 0;
        return n;
    }
    // The analytics events fired so far under `name`, with their parameters.
    static std::vector<nlohmann::ordered_json> Fired(const std::string& name) {
        std::vector<nlohmann::ordered_json> out;
        for (auto& line : services::testing::EventLines("event-analytics")) {
            if (line["name"] == name) out.push_back(std::move(line));
        }
        return out;
    }
    // A pointer click on the object's relay (nothing without an object).
    static void Tap(engine::GameObject* object) {
        if (object == nullptr) return;
        engine::ui::PointerEventData e(nullptr);
        ui::EventTriggerListener::Get(object)->OnPointerClick(e);
    }
    void Seconds(float seconds) { world.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    int interRewardShows = 0;
};

}  // namespace screens::testing
