/*
 * Writes what the game reports to install attribution, event analytics, behaviour analytics and
 * the crash reporter into local records instead of sending it anywhere. The first three pass a
 * service, a kind, a name and JSON fields to AppendEvent, while the crash reporter builds its own
 * line. Event analytics and behaviour analytics also load identities from state files when
 * constructed, creating and saving them if there is no usable file. Behaviour analytics saves
 * again whenever its super properties or its once-only lists change, so those survive a restart.
 */
#include "engine/platform/Analytics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/internal/StateFile.h"

namespace engine {

using nlohmann::ordered_json;
using platform_detail::AppendEvent;
using platform_detail::PropertiesJson;

namespace {

ordered_json TextJson(const TextValues& values) {
    // Starting from object() makes an empty input come out as {} and not null. The ordered type
    // keeps the keys in the order of the input.
    ordered_json out = ordered_json::object();
    for (const auto& [key, value] : values) out[key] = value;
    return out;
}

// False (logged) for a name the services would drop.
bool ValidName(const char* service, const std::string& what, const std::string& name) {
    // Only an empty name is refused; spelling, length and characters are not checked.
    if (!name.empty()) return true;
    Log::Error(std::string("[platform] ") + service + " call without a name: " + what);
    return false;
}

}  // namespace

// ---- Install attribution -------------------------------------------------------------------------

void DesktopAttribution::SetAdditionalData(const TextValues& data) {
    AppendEvent("attribution", "additional_data", "", {{"values", TextJson(data)}});
}

void DesktopAttribution::Start(const std::string& devKey) {
    if (devKey.empty()) {
        Log::Warning(std::string("[platform] attribution key not set: setting ") + kDevKeySetting +
                     " (the desktop service starts without one)");
    }
    // Nothing else here tests this flag, so events logged before Start are recorded in the same
    // way.
    started_ = true;
    AppendEvent("attribution", "start", "");
}

void DesktopAttribution::LogEvent(const std::string& name, const TextValues& values) {
    if (!ValidName("attribution", "LogEvent", name)) return;
    AppendEvent("attribution", "event", name, {{"values", TextJson(values)}});
}

void DesktopAttribution::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                                      const std::string& currency, double revenue, const TextValues& extra) {
    // The monetization network takes the place of the event name, and it is not checked for being
    // empty.
    AppendEvent("attribution", "ad_revenue", monetizationNetwork,
                {{"mediationNetwork", mediationNetwork},
                 {"currency", currency},
                 {"revenue", revenue},
                 {"values", TextJson(extra)}});
}

// ---- Event analytics -----------------------------------------------------------------------------

DesktopEventAnalytics::DesktopEventAnalytics() {
    const auto kept = platform_detail::LoadState("event-analytics.json", [](const nlohmann::json& doc, std::string& error) {
        // is_object comes first because value() throws on any other JSON type. A missing
        // instanceId falls back to null, which fails is_string, so the id read below is known to
        // be non-empty text.
        if (doc.is_object() && doc.value("instanceId", nlohmann::json()).is_string() &&
            !doc["instanceId"].get<std::string>().empty()) {
            return true;
        }
        error = "expected an instanceId text";
        return false;
    });
    if (kept) {
        instanceId_ = (*kept)["instanceId"].get<std::string>();
    } else {
        instanceId_ = platform_detail::NewUuid();
        // Saved at once, so the next run finds the same id instead of making another.
        platform_detail::SaveState("event-analytics.json", {{"instanceId", instanceId_}});
    }
}

void DesktopEventAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void DesktopEventAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!ValidName("event analytics", "LogEvent", name)) return;
    // Built in place: an event fires on a tap, and a copy of its parameters would double its cost.
    ordered_json fields = ordered_json::object();
    // params refers to an element inside fields, and ordered_json stores its members in a vector.
    // Adding another key to fields while params is in use could move that element and leave the
    // reference dangling, so add further fields after the loop.
    ordered_json& params = fields["params"] = ordered_json::object();
    for (const AnalyticsParameter& p : parameters) {
        // Each value keeps its own JSON type, so a number is not turned into text. If two
        // parameters share a name, the later one replaces the earlier.
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    AppendEvent("event-analytics", "event", name, fields);
}

void DesktopEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!ValidName("event analytics", "SetUserProperty", name)) return;
    AppendEvent("event-analytics", "user_property", name, {{"value", value}});
}

void DesktopEventAnalytics::SetUserId(const std::string& userId) {
    AppendEvent("event-analytics", "user_id", "", {{"value", userId}});
}

std::shared_ptr<AsyncResult<std::string>> DesktopEventAnalytics::GetAppInstanceId() {
    auto op = std::make_shared<AsyncResult<std::string>>();
    // The lambda holds a share of the result, so it stays alive until the answer even if the
    // caller drops it. The delay lets the caller attach to the result before it completes.
    delays_.After(answerDelay, [this, op] { op->Succeed(instanceId_); });
    return op;
}

// ---- Behaviour analytics -------------------------------------------------------------------------

namespace {

constexpr const char* kBehaviourFile = "behaviour-analytics.json";

// Turns a JSON scalar back into the matching PropertyValue type. Whole and fractional numbers are
// kept apart: 3 becomes an int64 and 3.0 a double. Null, arrays and objects return false and leave
// `out` unchanged.
bool ReadProperty(const nlohmann::json& v, PropertyValue& out) {
    if (v.is_boolean()) {
        out = v.get<bool>();
    } else if (v.is_number_integer()) {
        out = v.get<std::int64_t>();
    } else if (v.is_number_float()) {
        out = v.get<double>();
    } else if (v.is_string()) {
        out = v.get<std::string>();
    } else {
        return false;
    }
    return true;
}

bool Names(const nlohmann::json& v) {
    // An empty array passes, which is what a fresh state holds; a missing key arrives here as null
    // and fails.
    return v.is_array() && std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_string(); });
}

}  // namespace

DesktopBehaviourAnalytics::DesktopBehaviourAnalytics() { Load(); }

void DesktopBehaviourAnalytics::Load() {
    // The check covers every field that is later read without a test, so the get calls further
    // down cannot meet a wrong type. superOrder is left out on purpose of the check, since the
    // loading below copes with a missing or partial list.
    const auto doc = platform_detail::LoadState(kBehaviourFile, [](const nlohmann::json& d, std::string& error) {
        if (!d.is_object() || !d.value("deviceId", nlohmann::json()).is_string() ||
            !d.value("distinctId", nlohmann::json()).is_string() || !Names(d.value("onceSet", nlohmann::json())) ||
            !Names(d.value("firstEvents", nlohmann::json())) || !d.value("superProperties", nlohmann::json()).is_object()) {
            error = "expected ids, property lists and super properties";
            return false;
        }
        PropertyValue unused;
        for (const auto& [key, value] : d["superProperties"].items()) {
            if (!ReadProperty(value, unused)) {
                error = "super property '" + key + "' is not a number, text or boolean";
                return false;
            }
        }
        return true;
    });
    // With no usable document both ids are new, and the super properties and once-only lists start
    // empty.
    if (!doc) {
        deviceId_ = platform_detail::NewUuid();
        distinctId_ = platform_detail::NewUuid();
        Save();
        return;
    }
    deviceId_ = (*doc)["deviceId"].get<std::string>();
    distinctId_ = (*doc)["distinctId"].get<std::string>();
    // Written by Save in insertion order; nlohmann::json reads objects sorted, so the order is
    // kept in a list beside them.
    const auto& order = doc->value("superOrder", nlohmann::json::array());
    const auto& props = (*doc)["superProperties"];
    // First pass: restore the saved order. With superOrder ["b","a"] and properties a, b and c,
    // this inserts b then a, and the next loop adds c. An entry that is not text or has no stored
    // value is skipped.
    for (const auto& key : order) {
        if (!key.is_string() || !props.contains(key.get<std::string>())) continue;
        PropertyValue value;
        ReadProperty(props[key.get<std::string>()], value);
        super_.Insert(key.get<std::string>(), value);
    }
    // Second pass: properties the order list does not mention are still kept, at the end and in
    // sorted key order.
    for (const auto& [key, value] : props.items()) {
        if (super_.Contains(key)) continue;
        PropertyValue v;
        ReadProperty(value, v);
        super_.Insert(key, v);
    }
    for (const auto& n : (*doc)["onceSet"]) onceSet_.insert(n.get<std::string>());
    for (const auto& n : (*doc)["firstEvents"]) firstEvents_.insert(n.get<std::string>());
}

void DesktopBehaviourAnalytics::Save() const {
    nlohmann::json doc;
    doc["deviceId"] = deviceId_;
    doc["distinctId"] = distinctId_;
    doc["superProperties"] = nlohmann::json::object();
    doc["superOrder"] = nlohmann::json::array();
    for (const auto& [key, value] : super_) {
        // The init-capture gives the key a plain name because lambdas could not capture structured
        // bindings before C++20.
        std::visit([&, &k = key](const auto& v) { doc["superProperties"][k] = v; }, value);
        doc["superOrder"].push_back(key);
    }
    // Both sets become JSON arrays of text, the shape Names asks for when the file is read back.
    doc["onceSet"] = onceSet_;
    doc["firstEvents"] = firstEvents_;
    platform_detail::SaveState(kBehaviourFile, doc);
}

void DesktopBehaviourAnalytics::Initialize(const std::string& appId) {
    if (appId.empty()) {
        Log::Warning(std::string("[platform] behaviour analytics id not set: setting ") + kAppIdSetting +
                     " (the desktop service starts without one)");
    }
    initialized_ = true;
}

void DesktopBehaviourAnalytics::CalibrateTime(const std::string& timeServer) {
    // Only logs the server name; no clock is changed here.
    Log::Info("[platform] behaviour analytics clock calibration: " + timeServer);
}

void DesktopBehaviourAnalytics::Send(const char* kind, const std::string& event, const Properties& properties) {
    // Works on a copy, so a property of the event overrides the super property of the same name
    // for this record alone. With super level 3 and an event passing level 4, the record says 4
    // and super_ still holds 3.
    Properties merged = super_;
    for (const auto& [key, value] : properties) merged.Assign(key, value);
    AppendEvent("behaviour-analytics", kind, event,
                {{"distinctId", distinctId_}, {"properties", PropertiesJson(merged)}});
}

void DesktopBehaviourAnalytics::Track(const std::string& event, const Properties& properties) {
    if (!ValidName("behaviour analytics", "Track", event)) return;
    Send("track", event, properties);
}

void DesktopBehaviourAnalytics::TrackFirst(const std::string& event, const Properties& properties) {
    if (!ValidName("behaviour analytics", "TrackFirst", event)) return;
    // insert reports false for a name already in the set, including one restored from an earlier
    // run, so a repeat is dropped along with its properties.
    if (!firstEvents_.insert(event).second) return;
    // Saved before sending: if the program stops between the two steps, the event is missed but
    // not reported twice.
    Save();
    Send("track_first", event, properties);
}

void DesktopBehaviourAnalytics::SetSuperProperties(const Properties& properties) {
    // Merges into the existing set: a key not passed keeps its value. The record below lists only
    // what was passed, not the whole set.
    for (const auto& [key, value] : properties) super_.Assign(key, value);
    Save();
    AppendEvent("behaviour-analytics", "super_properties", "", {{"properties", PropertiesJson(properties)}});
}

void DesktopBehaviourAnalytics::UserSet(const Properties& properties) {
    // Leaves onceSet_ alone, so a later UserSetOnce of the same key still goes out.
    AppendEvent("behaviour-analytics", "user_set", "", {{"properties", PropertiesJson(properties)}});
}

void DesktopBehaviourAnalytics::UserSetOnce(const Properties& properties) {
    Properties fresh;
    for (const auto& [key, value] : properties) {
        // Keys are claimed one by one, whatever their value. If "a" was set before, a call with
        // a=2 and b=3 records only b.
        if (onceSet_.insert(key).second) fresh.Insert(key, value);
    }
    // With nothing new, neither the state file nor the log is touched.
    if (fresh.Empty()) return;
    Save();
    AppendEvent("behaviour-analytics", "user_set_once", "", {{"properties", PropertiesJson(fresh)}});
}

// Bits add up over calls, so 1 and then 4 gives 5. Save does not store them, so they must be
// enabled again in each run.
void DesktopBehaviourAnalytics::EnableAutoTrack(std::uint32_t events) { autoTrack_ |= events; }

// ---- Crash reporter ------------------------------------------------------------------------------

void DesktopCrashReporter::Log(const std::string& message) {
    breadcrumbs_.push_back(message);
    // Keeps the newest 64 messages: the 65th pushes out the oldest.
    if (breadcrumbs_.size() > 64) breadcrumbs_.erase(breadcrumbs_.begin());
}

void DesktopCrashReporter::RecordException(const std::string& type, const std::string& message) {
    ++reports_;
    ordered_json keys = ordered_json::object();
    for (const auto& [key, value] : keys_) keys[key] = value;
    ordered_json line;
    line["time"] = platform_detail::UtcNowText();
    line["type"] = type;
    line["message"] = message;
    line["userId"] = userId_;
    line["keys"] = keys;
    // The breadcrumbs are copied, not cleared, so a second report repeats those still held, oldest
    // first.
    line["breadcrumbs"] = breadcrumbs_;
    platform_detail::AppendJsonLine("crash-reports.jsonl", line);
}

}  // namespace engine
