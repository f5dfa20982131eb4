#pragma once
// src/diy/analysis/BeatEventProvider.h — lets components follow the playing own song.
//
// A provider carries seven events and an offset: its listeners hear about a frame `offset`
// frames before the audio player reaches it. Every enabled provider stands in one process-wide
// registry, in the order enabled; the analysis driver finds providers only there and raises
// their events (the new-song event when a song is loaded, the frame and timing events once a
// frame while it plays). Main thread, except OnEventProviderEnabled, whose handlers may be added
// and removed from any thread.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"
#include "src/diy/analysis/Analysis.h"
#include "src/diy/analysis/BeatTracker.h"

namespace diy::analysis {

enum class OnsetBand : int { Low = 0, Mid = 1, High = 2, All = 3 };

// Listeners bound on the template (persistent) and added at run time. The count of run-time
// listeners follows the calls: removing one that was never added still lowers it.
template <typename... Args>
class ProviderEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the token for RemoveListener.
    int AddListener(Listener listener) {
        const int token = nextToken_++;
        runtime_.push_back({token, std::move(listener)});
        ++runtimeListeners;
        return token;
    }
    void RemoveListener(int token) {
        std::erase_if(runtime_, [token](const auto& e) { return e.token == token; });
        --runtimeListeners;
    }
    void AddPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }
    int listenerCount() const { return runtimeListeners + static_cast<int>(persistent_.size()); }
    void Invoke(Args... args) const {
        // Copies: a listener may add or remove listeners.
        const auto persistent = persistent_;
        const auto runtime = runtime_;
        for (const auto& l : persistent) l(args...);
        for (const auto& e : runtime) e.listener(args...);
    }

    int runtimeListeners = 0;

private:
    struct Entry {
        int token;
        Listener listener;
    };
    std::vector<Listener> persistent_;
    std::vector<Entry> runtime_;
    int nextToken_ = 1;
};

using OnBeat = ProviderEvent<const Beat&>;
using OnSubBeat = ProviderEvent<const Beat&, int>;
using OnOnset = ProviderEvent<OnsetBand, const Onset&>;
using OnChange = ProviderEvent<int, float>;
using TimingUpdate = ProviderEvent<int, float, float, float>;
using OnFrameChanged = ProviderEvent<int, int>;
using OnNewSong = ProviderEvent<const std::string&, int>;

class BeatEventProvider : public engine::Component {
    ENGINE_COMPONENT(BeatEventProvider)
public:
    int targetOffset = 0;
    int offset = 0;
    float lastBeatTime = 0.0f;
    int currentFrame = 0;
    float interpolation = 0.0f;
    int totalFrames = 0;

    OnBeat onBeat;
    OnSubBeat onSubBeat;
    OnOnset onOnset;
    OnChange onChange;
    TimingUpdate timingUpdate;
    OnFrameChanged onFrameChanged;
    OnNewSong onNewSong;

    static void DeclareFields(engine::FieldList<BeatEventProvider>& f) { f.Add("targetOffset", &BeatEventProvider::targetOffset); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The enabled providers, in the order enabled.
    static const std::vector<BeatEventProvider*>& eventProviders();

    // Raised with a provider when it enters the registry; any thread may subscribe.
    class EnabledEvent {
    public:
        int Add(std::function<void(BeatEventProvider*)> handler);
        void Remove(int token);
        bool HasHandlers() const;
        void Raise(BeatEventProvider* provider) const;

    private:
        mutable std::mutex mutex_;
        std::vector<std::pair<int, std::function<void(BeatEventProvider*)>>> handlers_;
        int nextToken_ = 1;
    };
    static EnabledEvent& OnEventProviderEnabled();
};

}  // namespace diy::analysis
