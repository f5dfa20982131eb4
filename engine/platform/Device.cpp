/*
 * Gathers facts about the machine once, at construction, and records vibration requests. Memory
 * comes from the system, language and country from the locale variables, and version and
 * identifier from settings. The two identifiers are read from device.json, or made and saved
 * together when no valid pair is found. The advertising id is handed out later through the delay
 * queue, while vibration calls are checked and go into a bounded history.
 */
#include "engine/platform/Device.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/internal/StateFile.h"

namespace engine {

namespace {

// The engine's language names for the codes of a locale such as "pt_BR.UTF-8".
std::string LanguageName(const std::string& code, const std::string& region) {
    static const std::pair<const char*, const char*> names[] = {
        {"en", "English"},   {"fr", "French"},     {"de", "German"},     {"es", "Spanish"},  {"it", "Italian"},
        {"pt", "Portuguese"}, {"ru", "Russian"},   {"ja", "Japanese"},   {"ko", "Korean"},   {"ar", "Arabic"},
        {"tr", "Turkish"},   {"id", "Indonesian"}, {"th", "Thai"},       {"vi", "Vietnamese"}, {"pl", "Polish"},
        {"nl", "Dutch"},     {"sv", "Swedish"},    {"uk", "Ukrainian"},  {"cs", "Czech"},    {"el", "Greek"},
        {"he", "Hebrew"},    {"hu", "Hungarian"},  {"ro", "Romanian"},   {"fi", "Finnish"},  {"da", "Danish"},
        {"nb", "Norwegian"}, {"no", "Norwegian"},
    };
    // Chinese is the one language whose name depends on the region. The comparison needs upper
    // case, which the constructor provides; a bare "zh" gives ChineseSimplified.
    if (code == "zh") return region == "TW" || region == "HK" || region == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    for (const auto& [c, name] : names) {
        if (code == c) return name;
    }
    return "Unknown";
}

// Checks the shape alone: 32 hex digits of either case in groups of 8-4-4-4-12, parted by dashes.
bool LooksLikeUuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    return true;
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo() {
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf answers -1 when it cannot tell; the default memory size then stays.
    if (pages > 0 && pageSize > 0) {
        // Widened before multiplying, as the byte count can exceed a 32-bit long: 4194304 pages of
        // 4096 bytes make 16384 MB.
        values_.systemMemoryMb = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
    // In the order POSIX ranks them: the first variable that is set and not empty decides, and the
    // rest are not read.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value == nullptr || *value == '\0') continue;
        const std::string locale = value;
        // The C and POSIX locales name no language, so the search ends with the default language
        // and country kept.
        if (locale == "C" || locale.starts_with("C.") || locale == "POSIX") break;
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        std::string region;
        if (const auto u = locale.find('_'); u != std::string::npos) {
            // For "pt_BR.UTF-8" u is 2 and the dot is at 5, so 5 - 2 - 1 = 2 characters from index
            // 3 give "BR". With no dot or "@" the count becomes huge and substr stops at the end
            // of the text.
            region = locale.substr(u + 1, locale.find_first_of(".@", u) - u - 1);
            for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        values_.systemLanguage = LanguageName(code, region);
        // Regions of another length leave the default country: "es_419" still sets Spanish but no
        // country.
        if (region.size() == 2) values_.countryCode = region;
        break;
    }
    values_.appVersion = Platform::Setting("app.version", values_.appVersion);
    values_.appIdentifier = Platform::Setting("app.identifier", values_.appIdentifier);

    const auto kept = platform_detail::LoadState("device.json", [](const nlohmann::json& doc, std::string& error) {
        // The object test must come first, since value() throws on other JSON types. A missing key
        // yields null, which fails the text test like a wrong type does.
        if (!doc.is_object() || !doc.value("uniqueIdentifier", nlohmann::json()).is_string() ||
            !doc.value("advertisingId", nlohmann::json()).is_string()) {
            error = "expected uniqueIdentifier and advertisingId texts";
            return false;
        }
        if (!LooksLikeUuid(doc["uniqueIdentifier"].get<std::string>()) ||
            !LooksLikeUuid(doc["advertisingId"].get<std::string>())) {
            error = "an identifier is not a UUID";
            return false;
        }
        return true;
    });
    if (kept) {
        values_.uniqueIdentifier = (*kept)["uniqueIdentifier"].get<std::string>();
        values_.advertisingId = (*kept)["advertisingId"].get<std::string>();
    } else {
        // Both are replaced even if just one was bad, so the file holds a pair made together.
        values_.uniqueIdentifier = platform_detail::NewUuid();
        values_.advertisingId = platform_detail::NewUuid();
        platform_detail::SaveState("device.json", {{"uniqueIdentifier", values_.uniqueIdentifier},
                                                   {"advertisingId", values_.advertisingId}});
    }
}

void DesktopDeviceInfo::RequestAdvertisingIdentifier(AdvertisingIdCallback answer) {
    if (!answer) return;
    delays_.After(answerDelay, [this, answer = std::move(answer)] {
        // Tracking is read when the answer runs, not when it was asked for; if it is off by then,
        // the callback gets an empty id and false.
        const bool enabled = values_.trackingEnabled;
        answer(enabled ? values_.advertisingId : std::string(), enabled, std::string());
    });
}

void DesktopVibration::Vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0) {
        Log::Error("[platform] vibration ignored: Vibrate (" + std::to_string(milliseconds) + " ms)");
        return;
    }
    Record({Call::Kind::Once, milliseconds, {}, -1});
}

void DesktopVibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    bool negative = false;
    for (std::int64_t ms : pattern) negative = negative || ms < 0;
    // repeat must be -1 or an index into the pattern: four durations allow -1 to 3. The size is
    // cast to int because an unsigned comparison would turn -1 into a huge number and refuse it.
    // Durations of 0 are accepted.
    if (pattern.empty() || negative || repeat < -1 || repeat >= static_cast<int>(pattern.size())) {
        Log::Error("[platform] vibration pattern ignored: Vibrate (" + std::to_string(pattern.size()) +
                   " durations, repeat " + std::to_string(repeat) + ")");
        return;
    }
    Record({Call::Kind::Pattern, 0, pattern, repeat});
}

void DesktopVibration::Record(Call call) {
    // Drops the oldest call before adding, so the history never grows past kKeptCalls.
    if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin());
    calls_.push_back(std::move(call));
}

}  // namespace engine
