#pragma once
// engine/platform/Analytics.h — install attribution, the two analytics services and the crash
// reporter.
//
// The desktop services send nothing anywhere: every event, user property, super property and
// revenue report is written as one JSON line to platform/events.jsonl, with the time (UTC, on the
// engine clock), the service ("attribution", "event-analytics", "behaviour-analytics"), the kind
// of call and its name and values, types kept (numbers stay numbers, texts stay texts). What a
// real service keeps on the device is kept too: the behaviour service's ids, super properties,
// once-only user properties and first-time events (platform/behaviour-analytics.json), the event
// service's instance id (platform/event-analytics.json). Keys come from settings and are never
// written to the log or the events file.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/OrderedMap.h"
#include "engine/platform/Service.h"
#include "engine/platform/internal/Delays.h"

namespace engine {

// ---- Install attribution -------------------------------------------------------------------------

// Text values in the order they were added.
using TextValues = OrderedMap<std::string, std::string>;

class IAttribution : public PlatformService {
public:
    static constexpr const char* kDevKeySetting = "attribution.dev_key";

    // Values sent along with the install report (set before Start).
    virtual void SetAdditionalData(const TextValues& data) = 0;
    virtual void Start(const std::string& devKey) = 0;
    virtual bool IsStarted() const = 0;
    virtual void LogEvent(const std::string& name, const TextValues& values) = 0;
    // One paid advert impression.
    virtual void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                              const std::string& currency, double revenue, const TextValues& extra) = 0;
};

class DesktopAttribution final : public IAttribution {
public:
    void SetAdditionalData(const TextValues& data) override;
    void Start(const std::string& devKey) override;
    bool IsStarted() const override { return started_; }
    void LogEvent(const std::string& name, const TextValues& values) override;
    void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                      const std::string& currency, double revenue, const TextValues& extra) override;

private:
    bool started_ = false;
};

// ---- Event analytics -----------------------------------------------------------------------------

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

class IEventAnalytics : public PlatformService {
public:
    static constexpr const char* kParameterValue = "value";
    static constexpr const char* kParameterCurrency = "currency";

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // The service's id of this installation; completes in a later Poll.
    virtual std::shared_ptr<AsyncResult<std::string>> GetAppInstanceId() = 0;
};

class DesktopEventAnalytics final : public IEventAnalytics {
public:
    DesktopEventAnalytics();
    float answerDelay = 0.1f;  // seconds (scaled) for the instance id

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    std::shared_ptr<AsyncResult<std::string>> GetAppInstanceId() override;
    void Poll() override { delays_.Run(); }

private:
    std::string instanceId_;
    platform_detail::Delays delays_;
};

// ---- Behaviour analytics -------------------------------------------------------------------------

class IBehaviourAnalytics : public PlatformService {
public:
    static constexpr const char* kAppIdSetting = "behaviour.app_id";
    // Automatic events the service can send by itself.
    enum AutoTrack : std::uint32_t { AppStart = 1, AppEnd = 2, AppInstall = 4, AppCrash = 8, AllAutoTrack = 0xFFFFFFFFu };

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::string DeviceId() const = 0;
    virtual std::string DistinctId() const = 0;
    // Asks the service to correct its clock against a time server.
    virtual void CalibrateTime(const std::string& timeServer) = 0;
    // Sends an event; the super properties go with it, its own properties win on a clash.
    virtual void Track(const std::string& event, const Properties& properties = {}) = 0;
    // Sends the event only the first time it is tracked on this device.
    virtual void TrackFirst(const std::string& event, const Properties& properties = {}) = 0;
    // Properties merged into every later event (they are kept across runs).
    virtual void SetSuperProperties(const Properties& properties) = 0;
    virtual void UserSet(const Properties& properties) = 0;
    // Sets only the user properties that have never been set.
    virtual void UserSetOnce(const Properties& properties) = 0;
    virtual void EnableAutoTrack(std::uint32_t events) = 0;
};

class DesktopBehaviourAnalytics final : public IBehaviourAnalytics {
public:
    // Loads the kept ids and properties (made on first use).
    DesktopBehaviourAnalytics();

    bool Initialized() const { return initialized_; }
    std::uint32_t AutoTrackEvents() const { return autoTrack_; }
    const Properties& SuperProperties() const { return super_; }

    void Initialize(const std::string& appId) override;
    std::string DeviceId() const override { return deviceId_; }
    std::string DistinctId() const override { return distinctId_; }
    void CalibrateTime(const std::string& timeServer) override;
    void Track(const std::string& event, const Properties& properties = {}) override;
    void TrackFirst(const std::string& event, const Properties& properties = {}) override;
    void SetSuperProperties(const Properties& properties) override;
    void UserSet(const Properties& properties) override;
    void UserSetOnce(const Properties& properties) override;
    void EnableAutoTrack(std::uint32_t events) override;

private:
    void Load();
    void Save() const;
    void Send(const char* kind, const std::string& event, const Properties& properties);

    std::string deviceId_;
    std::string distinctId_;
    Properties super_;
    std::set<std::string> onceSet_;
    std::set<std::string> firstEvents_;
    std::uint32_t autoTrack_ = 0;
    bool initialized_ = false;
};

// ---- Crash reporter ------------------------------------------------------------------------------

class ICrashReporter : public PlatformService {
public:
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    // A breadcrumb: sent with the next report.
    virtual void Log(const std::string& message) = 0;
    // A report of an error the game survived.
    virtual void RecordException(const std::string& type, const std::string& message) = 0;
};

// Writes each report, with the last 64 breadcrumbs, the custom keys and the user id, as a JSON
// line to platform/crash-reports.jsonl.
class DesktopCrashReporter final : public ICrashReporter {
public:
    int Reports() const { return reports_; }

    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetCustomKey(const std::string& key, const std::string& value) override { keys_[key] = value; }
    void Log(const std::string& message) override;
    void RecordException(const std::string& type, const std::string& message) override;

private:
    std::string userId_;
    OrderedMap<std::string, std::string> keys_;
    std::vector<std::string> breadcrumbs_;
    int reports_ = 0;
};

}  // namespace engine
