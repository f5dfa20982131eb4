/*
 * Simulates the tracking prompt and the consent form by queuing answers in a Delays member that
 * Poll runs. The tracking status is loaded in the constructor, saved when a prompt is answered,
 * and posted as text to the receiver.
 */
#include "engine/platform/Privacy.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/internal/StateFile.h"

namespace engine {

const char* TrackingStatusText(TrackingStatus status) {
    switch (status) {
        case TrackingStatus::NotDetermined:
            return "NotDetermined";
        case TrackingStatus::Restricted:
            return "Restricted";
        case TrackingStatus::Denied:
            return "Denied";
        case TrackingStatus::Authorized:
            return "Authorized";
    }
    return "?";
}

namespace {
constexpr const char* kTrackingFile = "tracking.json";
}

DesktopTrackingAuthorization::DesktopTrackingAuthorization() {
    // The check runs on the loaded document, so a kept result surely has a status from 0 to 3 and
    // the cast below is valid: 3 becomes Authorized.
    const auto kept = platform_detail::LoadState(kTrackingFile, [](const nlohmann::json& doc, std::string& error) {
        const auto status = doc.is_object() ? doc.value("status", nlohmann::json()) : nlohmann::json();
        if (status.is_number_integer() && status.get<int>() >= 0 && status.get<int>() <= 3) return true;
        error = "expected a status from 0 to 3";
        return false;
    });
    if (kept) status_ = static_cast<TrackingStatus>((*kept)["status"].get<int>());
}

TrackingStatus DesktopTrackingAuthorization::Status() const {
    // Lack of support only hides the stored status, which shows again once support is turned on.
    return supported_ ? status_ : TrackingStatus::NotDetermined;
}

void DesktopTrackingAuthorization::Request() {
    if (!supported_) return;
    const bool ask = status_ == TrackingStatus::NotDetermined;
    if (ask) ++prompts_;
    delays_.After(ask ? answerDelay : 0.0f, [this, ask] {
        if (ask) {
            // The policy is read when the answer falls due, so SetAnswer still counts after
            // Request. Saving comes before the receiver check, so an answer without a receiver is
            // kept too.
            status_ = answer_;
            platform_detail::SaveState(kTrackingFile, {{"status", static_cast<int>(status_)}});
        }
        if (receiver_.empty()) {
            Log::Warning("[platform] tracking prompt has no receiver: Request");
            return;
        }
        NativeMessages::Post(receiver_, kReceiverMethod, TrackingStatusText(status_));
    });
}

void DesktopConsent::ShowPrivacyOptionsForm(std::function<void(const std::string& error)> done) {
    ++shown_;
    delays_.After(answerDelay, [done = std::move(done)] {
        if (done) done("");
    });
}

}  // namespace engine
