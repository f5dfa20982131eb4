/*
 * Keeps the process-wide list of enabled providers and tells subscribers when one joins. OnEnable
 * adds the component before raising the event, so a handler already finds it in the registry;
 * OnDisable and OnDestroy both take it out, and the second removal finds nothing. The mutex guards
 * only the event's handlers, not the registry.
 */
#include "src/diy/analysis/BeatEventProvider.h"

#include <algorithm>

namespace diy::analysis {

ENGINE_DEFINE_COMPONENT(BeatEventProvider, engine::Component)

namespace {
std::vector<BeatEventProvider*>& Registry() {
    static std::vector<BeatEventProvider*> providers;
    return providers;
}

void Unregister(BeatEventProvider* provider) { std::erase(Registry(), provider); }
}  // namespace

const std::vector<BeatEventProvider*>& BeatEventProvider::eventProviders() { return Registry(); }

BeatEventProvider::EnabledEvent& BeatEventProvider::OnEventProviderEnabled() {
    static EnabledEvent event;
    return event;
}

int BeatEventProvider::EnabledEvent::Add(std::function<void(BeatEventProvider*)> handler) {
    const std::lock_guard lock(mutex_);
    const int token = nextToken_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
}

void BeatEventProvider::EnabledEvent::Remove(int token) {
    const std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
}

bool BeatEventProvider::EnabledEvent::HasHandlers() const {
    const std::lock_guard lock(mutex_);
    return !handlers_.empty();
}

void BeatEventProvider::EnabledEvent::Raise(BeatEventProvider* provider) const {
    std::vector<std::pair<int, std::function<void(BeatEventProvider*)>>> handlers;
    {
        const std::lock_guard lock(mutex_);
        // The handlers run from a copy after the lock is released, so one may call Add or Remove
        // without deadlock.
        handlers = handlers_;
    }
    for (const auto& h : handlers) h.second(provider);
}

void BeatEventProvider::OnEnable() {
    auto& providers = Registry();
    // Enabling twice must neither list the provider twice nor raise the event again.
    if (std::find(providers.begin(), providers.end(), this) != providers.end()) return;
    providers.push_back(this);
    if (OnEventProviderEnabled().HasHandlers()) OnEventProviderEnabled().Raise(this);
}

void BeatEventProvider::OnDisable() { Unregister(this); }
void BeatEventProvider::OnDestroy() { Unregister(this); }

}  // namespace diy::analysis
