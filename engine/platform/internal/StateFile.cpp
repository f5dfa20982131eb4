#include "engine/platform/internal/StateFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Paths.h"

namespace engine::platform_detail {

namespace fs = std::filesystem;

fs::path StateFolder() {
    const fs::path folder = Paths::PersistentDataPath() / "platform";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("[platform] cannot create the state folder: " + folder.string() + " (" + ec.message() + ")");
    return folder;
}

namespace {

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

void SetAside(const fs::path& path, const std::string& detail) {
    fs::path aside = path;
    aside += ".corrupt-" + UtcStamp();
    std::error_code ec;
    fs::rename(path, aside, ec);
    Log::Error("[platform] malformed state file: " + path.string() + " (" + detail + "; kept as " +
               aside.filename().string() + ")");
}

}  // namespace

std::optional<nlohmann::json> LoadState(const std::string& fileName, const Validate& validate) {
    const fs::path path = StateFolder() / fileName;
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[platform] cannot read state file: " + path.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string parseError;
    std::optional<nlohmann::json> parsed = ParseJson(text.str(), &parseError);
    if (!parsed) {
        SetAside(path, parseError);
        return std::nullopt;
    }
    nlohmann::json& doc = *parsed;
    std::string error;
    bool ok = false;
    try {
        ok = validate(doc, error);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    if (!ok) {
        SetAside(path, error.empty() ? "unexpected content" : error);
        return std::nullopt;
    }
    return doc;
}

bool SaveState(const std::string& fileName, const nlohmann::json& doc) {
    const fs::path path = StateFolder() / fileName;
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
        out.flush();
        if (!out) {
            Log::Error("[platform] cannot write state file: " + temp.string());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        Log::Error("[platform] cannot replace state file: " + path.string() + " (" + ec.message() + ")");
        return false;
    }
    return true;
}

void AppendEvent(const std::string& service, const std::string& kind, const std::string& name,
                 nlohmann::ordered_json fields) {
    nlohmann::ordered_json line;
    line["time"] = UtcNowText();
    line["service"] = service;
    line["kind"] = kind;
    line["name"] = name;
    for (auto& [key, value] : fields.items()) line[key] = value;
    AppendJsonLine("events.jsonl", line);
}

void AppendJsonLine(const std::string& fileName, const nlohmann::ordered_json& line) {
    const fs::path path = StateFolder() / fileName;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) Log::Error("[platform] cannot append to: " + path.string());
}

nlohmann::ordered_json PropertiesJson(const Properties& properties) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties) {
        std::visit([&, &k = key](const auto& v) { out[k] = v; }, value);
    }
    return out;
}

std::string NewUuid() {
    static std::mt19937_64 rng{std::random_device{}()};
    const std::uint64_t a = rng(), b = rng();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFF),
                  static_cast<unsigned>(((b >> 48) & 0x3FFF) | 0x8000),
                  static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFULL));
    return buf;
}

std::string UtcNowText() {
    const auto now = Time::Now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", buf, static_cast<int>(ms < 0 ? ms + 1000 : ms));
    return out;
}

}  // namespace engine::platform_detail
