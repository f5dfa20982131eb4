#pragma once
// engine/platform/Device.h — facts about the phone, its network and its vibrator.
//
// The desktop device reports the machine's memory and language and settable stand-ins for the
// rest (Values()); its unique and advertising ids are made once and kept in
// platform/device.json, as a phone keeps them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Service.h"
#include "engine/platform/internal/Delays.h"

namespace engine {

// ---- Device facts --------------------------------------------------------------------------------

// The advertising id's answer: the id ("" when the platform has none or the user limits
// tracking), whether tracking is allowed, and an error text ("" on success).
using AdvertisingIdCallback =
    std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

class IDeviceInfo : public PlatformService {
public:
    virtual int SystemMemorySizeMb() const = 0;         // installed memory in megabytes
    virtual std::string DeviceModel() const = 0;        // maker and model as the phone names them
    // The system language's name as the engine spells it: "English", "ChineseSimplified", ...;
    // "Unknown" when it has none of these.
    virtual std::string SystemLanguage() const = 0;
    virtual std::string SimCountryCode() const = 0;     // ISO 3166 letters of the SIM, upper case; "" without one
    virtual std::string CountryCode() const = 0;        // ISO 3166 letters of the phone's region setting
    virtual std::string AppVersion() const = 0;         // the installed build's version text
    virtual std::string AppIdentifier() const = 0;      // the store identifier of the application
    virtual std::string DeviceUniqueIdentifier() const = 0;  // stable for this device and application
    // Asks for the advertising id; `answer` runs in a later Poll.
    virtual void RequestAdvertisingIdentifier(AdvertisingIdCallback answer) = 0;
};

// What the desktop device reports; change freely (tests, the developer console).
struct DeviceValues {
    int systemMemoryMb = 0;
    std::string model = "Desktop";
    std::string systemLanguage = "English";
    std::string simCountryCode;
    std::string countryCode = "US";
    std::string appVersion = "1.0.0";
    std::string appIdentifier = "desktop.game";
    std::string uniqueIdentifier;
    std::string advertisingId;
    bool trackingEnabled = true;
};

class DesktopDeviceInfo final : public IDeviceInfo {
public:
    // Reads the machine's memory and language ($LANG), the settings app.version and
    // app.identifier, and the kept ids (made on first use).
    DesktopDeviceInfo();

    DeviceValues& Values() { return values_; }
    float answerDelay = 0.1f;  // seconds (scaled) before the advertising id arrives

    int SystemMemorySizeMb() const override { return values_.systemMemoryMb; }
    std::string DeviceModel() const override { return values_.model; }
    std::string SystemLanguage() const override { return values_.systemLanguage; }
    std::string SimCountryCode() const override { return values_.simCountryCode; }
    std::string CountryCode() const override { return values_.countryCode; }
    std::string AppVersion() const override { return values_.appVersion; }
    std::string AppIdentifier() const override { return values_.appIdentifier; }
    std::string DeviceUniqueIdentifier() const override { return values_.uniqueIdentifier; }
    void RequestAdvertisingIdentifier(AdvertisingIdCallback answer) override;
    void Poll() override { delays_.Run(); }

private:
    DeviceValues values_;
    platform_detail::Delays delays_;
};

// ---- Network -------------------------------------------------------------------------------------

enum class NetworkReachability : std::uint8_t { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class INetwork : public PlatformService {
public:
    virtual NetworkReachability Reachability() const = 0;
    bool IsReachable() const { return Reachability() != NetworkReachability::NotReachable; }
};

// Reachable over the local network until told otherwise.
class DesktopNetwork final : public INetwork {
public:
    NetworkReachability Reachability() const override { return reachability_; }
    void SetReachability(NetworkReachability r) { reachability_ = r; }

private:
    NetworkReachability reachability_ = NetworkReachability::ViaLocalAreaNetwork;
};

// ---- Vibration -----------------------------------------------------------------------------------

class IVibration : public PlatformService {
public:
    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Alternating off / on durations in milliseconds; `repeat` is the index to loop from, -1 for once.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

// Vibrates nothing; remembers the last kKeptCalls calls in order (older ones are dropped, so a
// long run that vibrates on every hit keeps a fixed amount of memory and allocates nothing for
// a call without a pattern).
class DesktopVibration final : public IVibration {
public:
    static constexpr std::size_t kKeptCalls = 64;
    DesktopVibration() { calls_.reserve(kKeptCalls); }

    struct Call {
        enum class Kind : std::uint8_t { Once, Pattern, Cancel } kind;
        std::int64_t milliseconds = 0;
        std::vector<std::int64_t> pattern;
        int repeat = -1;
    };
    const std::vector<Call>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    bool HasVibrator() const override { return true; }
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Cancel() override { Record({Call::Kind::Cancel, 0, {}, -1}); }

private:
    void Record(Call call);
    std::vector<Call> calls_;
};

}  // namespace engine
