#pragma once
// src/app/IAdRewardReceiver.h — what receives a rewarded advert's reward (the pay button, the
// windows that unlock by advert).
//
// An advert may end after its requester is gone (a window closed while the advert played): the
// receivers alive are kept in a set, and a reward for one that has been destroyed is dropped.
// Main thread only.

#include <string>
#include <unordered_set>

namespace app {

class IAdRewardReceiver {
public:
    IAdRewardReceiver() { Live().insert(this); }
    IAdRewardReceiver(const IAdRewardReceiver&) : IAdRewardReceiver() {}
    IAdRewardReceiver& operator=(const IAdRewardReceiver&) { return *this; }
    virtual ~IAdRewardReceiver() { Live().erase(this); }

    // The player has earned the reward of the advert this receiver asked for.
    virtual void OnAdRewarded() = 0;
    // How the receiver appears in the reward's log line.
    virtual std::string ToString() const { return {}; }

    // Whether `receiver` still exists (never dereferences it).
    static bool IsAlive(const IAdRewardReceiver* receiver) { return receiver != nullptr && Live().contains(receiver); }

private:
    static std::unordered_set<const IAdRewardReceiver*>& Live() {
        static std::unordered_set<const IAdRewardReceiver*> live;
        return live;
    }
};

}  // namespace app
