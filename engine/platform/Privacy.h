#pragma once
// engine/platform/Privacy.h — the tracking-authorisation prompt and the consent form.
//
// The tracking prompt answers as a text message (TrackingStatusText) to the method
// OnReceiveCallback of the receiver object, through NativeMessages. The desktop prompt answers
// from a settable policy and, as the phone does, asks only once: later requests answer the
// status already given, which is kept in platform/tracking.json. A platform without the prompt
// (SetSupported(false)) answers NotDetermined and its requests do nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/Service.h"
#include "engine/platform/internal/Delays.h"

namespace engine {

enum class TrackingStatus : std::uint8_t { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
// "NotDetermined", "Restricted", "Denied", "Authorized".
const char* TrackingStatusText(TrackingStatus status);

class ITrackingAuthorization : public PlatformService {
public:
    static constexpr const char* kReceiverMethod = "OnReceiveCallback";

    virtual TrackingStatus Status() const = 0;
    virtual void SetReceiver(const std::string& objectName) = 0;
    // Shows the prompt (when it has not been answered yet); the answer goes to the receiver.
    virtual void Request() = 0;
};

class DesktopTrackingAuthorization final : public ITrackingAuthorization {
public:
    DesktopTrackingAuthorization();

    float answerDelay = 0.3f;  // seconds (scaled)
    void SetAnswer(TrackingStatus status) { answer_ = status; }
    void SetSupported(bool supported) { supported_ = supported; }
    int Prompts() const { return prompts_; }

    TrackingStatus Status() const override;
    void SetReceiver(const std::string& objectName) override { receiver_ = objectName; }
    void Request() override;
    void Poll() override { delays_.Run(); }

private:
    TrackingStatus status_ = TrackingStatus::NotDetermined;
    TrackingStatus answer_ = TrackingStatus::Authorized;
    bool supported_ = true;
    int prompts_ = 0;
    std::string receiver_;
    platform_detail::Delays delays_;
};

class IConsent : public PlatformService {
public:
    // Shows the consent form for a player who has answered before; `done` gets "" or an error.
    virtual void ShowPrivacyOptionsForm(std::function<void(const std::string& error)> done) = 0;
};

class DesktopConsent final : public IConsent {
public:
    float answerDelay = 0.3f;  // seconds (scaled)
    int FormsShown() const { return shown_; }

    void ShowPrivacyOptionsForm(std::function<void(const std::string& error)> done) override;
    void Poll() override { delays_.Run(); }

private:
    int shown_ = 0;
    platform_detail::Delays delays_;
};

}  // namespace engine
