/*
 * Keeps the desktop services' data in one folder, as JSON documents replaced whole and as line
 * files that only grow. LoadState and SaveState are a pair: what one writes through a temporary
 * file, the other parses, checks and, if bad, moves out of the way. Events take another path:
 * AppendEvent builds text in one shared buffer, and FlushEvents or CloseEvents carries it to disk,
 * so a line is not stored until one of them runs or the program exits normally. AppendJsonLine
 * shares nothing with that buffer and opens its file anew for each call.
 */
#include "engine/platform/internal/StateFile.h"

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstring>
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
    // A folder that already exists is no error here. After a real failure the path is still
    // returned, so the caller's own open fails and reports the file concerned.
    fs::create_directories(folder, ec);
    if (ec) Log::Error("[platform] cannot create the state folder: platform (" + ec.message() + ")");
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

// The suffix joins the full name, so save.json set aside on 2 January 2025 at 03:04:05 UTC becomes
// save.json.corrupt-20250102T030405Z. With the old name free, the next load finds no file and the
// next save starts a new one.
void SetAside(const fs::path& path, const std::string& detail) {
    fs::path aside = path;
    aside += ".corrupt-" + UtcStamp();
    std::error_code ec;
    fs::rename(path, aside, ec);
    Log::Error("[platform] malformed state file: " + path.filename().string() + " (" + detail + "; kept as " +
               aside.filename().string() + ")");
}

}  // namespace

std::optional<nlohmann::json> LoadState(const std::string& fileName, const Validate& validate) {
    const fs::path path = StateFolder() / fileName;
    std::error_code ec;
    // A missing file is the normal first run, so nothing is logged. The error_code form keeps a
    // failed lookup from throwing; it counts as absent too.
    if (!fs::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // The file stays where it is: failing to open says nothing about its content, and only
        // malformed content is set aside.
        Log::Error("[platform] cannot read state file: " + path.filename().string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Closed here because SetAside may rename the file below.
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
    // A check may read fields that are missing or of another type, which makes the JSON library
    // throw. `ok` is then still false, so the file is treated like one the check refused. Other
    // exceptions pass through to the caller.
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
    // The temporary file sits beside the target, so the rename stays within one file system and
    // can swap the files in a single step.
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // With `replace`, a text holding bytes that are not UTF-8 is written with replacement
        // characters; the default handler would throw and lose the whole save.
        out << doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
        // Output is buffered, so a full disk may show only at the flush. Checking after it keeps
        // an incomplete temporary file from replacing the good document.
        out.flush();
        if (!out) {
            Log::Error("[platform] cannot write state file: " + temp.filename().string());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        Log::Error("[platform] cannot replace state file: " + path.filename().string() + " (" + ec.message() + ")");
        return false;
    }
    return true;
}

namespace {

// The events file: lines gather here between flushes. Main thread only, as every service is.
struct EventsFile {
    std::FILE* file = nullptr;
    std::string pending;
    bool failed = false;  // logged once until the file opens again

    // The instance is a function static, so lines still waiting at normal program exit are written
    // here.
    ~EventsFile() { Close(); }

    // The path is worked out at each opening, and append mode keeps the lines of earlier runs.
    // `failed` limits the log to one message per run of failures, since Flush tries again each
    // time it has lines.
    void Open() {
        const fs::path path = StateFolder() / "events.jsonl";
        file = std::fopen(path.c_str(), "ab");
        if (file == nullptr && !failed) {
            failed = true;
            Log::Error("[platform] cannot open the events file: events.jsonl (" + std::string(std::strerror(errno)) + ")");
        }
        if (file != nullptr) failed = false;
    }
    void Flush() {
        if (pending.empty()) return;
        if (file == nullptr) Open();
        if (file == nullptr) {
            // Without a file the lines are dropped, so the buffer cannot grow without end while
            // opening keeps failing.
            pending.clear();
            return;
        }
        const bool written = std::fwrite(pending.data(), 1, pending.size(), file) == pending.size();
        // Cleared whether or not the write succeeded: after a partial write, sending the same text
        // again would repeat lines already in the file.
        pending.clear();
        if (!written || std::fflush(file) != 0) {
            Log::Error("[platform] cannot append to the events file: events.jsonl (" + std::string(std::strerror(errno)) + ")");
        }
    }
    // Flush goes first and may itself open the file when lines are waiting. The null handle makes
    // a second Close harmless and lets a later Flush open again.
    void Close() {
        Flush();
        if (file != nullptr) std::fclose(file);
        file = nullptr;
    }
};

EventsFile& Events() {
    static EventsFile events;
    return events;
}

// Reads the sequence length from the lead byte, then checks that each following byte starts with
// the bits 10. For C3 A9, C3 >> 5 is 6, so one more byte is due, and A9 >> 6 is 2, so it fits.
bool ValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // Refuses a stray continuation byte and a sequence cut off by the end: a three-byte lead
        // with one byte after it has 2 bytes left, and 2 <= 2 fails.
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) >> 6) != 0x2) return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// A JSON string literal of `text` appended to `out`, escaped as the JSON library escapes it
// (control characters as \uXXXX, the rest of UTF-8 as it is).
void AppendQuoted(std::string& out, std::string_view text) {
    const std::size_t begin = out.size();
    out += '"';
    // Start of the run not copied yet. Runs are appended whole, so a"b becomes the run a, the
    // escape, then the run b.
    std::size_t plain = 0;
    bool wide = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Only bytes from 0x80 up can break UTF-8, so plain ASCII text skips the second pass.
        wide |= c >= 0x80;
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            }
        }
    }
    out.append(text, plain, std::string_view::npos);
    out += '"';
    if (wide && !ValidUtf8(text)) {
        // The library replaces the bytes that are not UTF-8.
        out.resize(begin);
        out += nlohmann::ordered_json(std::string(text)).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
}

// `value` as compact JSON appended to `out`: objects, arrays, texts and integers by hand, other
// numbers as the library writes them.
void AppendJson(std::string& out, const nlohmann::ordered_json& value) {
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
        case Type::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (!first) out += ',';
                first = false;
                AppendQuoted(out, key);
                out += ':';
                AppendJson(out, item);
            }
            out += '}';
            return;
        }
        case Type::array: {
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i > 0) out += ',';
                AppendJson(out, value[i]);
            }
            out += ']';
            return;
        }
        case Type::string: AppendQuoted(out, value.get_ref<const std::string&>()); return;
        case Type::boolean: out += value.get<bool>() ? "true" : "false"; return;
        case Type::null: out += "null"; return;
        case Type::number_integer: out += std::to_string(value.get<std::int64_t>()); return;
        case Type::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); return;
        // Floating-point numbers come here; the library writes NaN and infinity as null, which
        // keeps the line valid JSON.
        default: out += value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace); return;
    }
}

}  // namespace

void AppendEvent(const std::string& service, const std::string& kind, const std::string& name,
                 const nlohmann::ordered_json& fields) {
    // Written out by hand, as {"time":..,"service":..,"kind":..,"name":..,<fields>}: building a
    // whole document a line costs more than the game can spend on an event fired by a tap.
    std::string& out = Events().pending;
    out += "{\"time\":\"";
    out += UtcNowText();
    out += "\",\"service\":";
    AppendQuoted(out, service);
    out += ",\"kind\":";
    AppendQuoted(out, kind);
    out += ",\"name\":";
    AppendQuoted(out, name);
    // Keys are appended without a check for repeats, so `fields` must not reuse the four fixed
    // names. An empty object adds nothing.
    for (const auto& [key, value] : fields.items()) {
        out += ',';
        AppendQuoted(out, key);
        out += ':';
        AppendJson(out, value);
    }
    // Line breaks inside texts were escaped, so this is the only raw one and each event stays on
    // one line.
    out += "}\n";
}

void FlushEvents() { Events().Flush(); }
void CloseEvents() { Events().Close(); }

void AppendJsonLine(const std::string& fileName, const nlohmann::ordered_json& line) {
    const fs::path path = StateFolder() / fileName;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) Log::Error("[platform] cannot append to: " + fileName);
}

nlohmann::ordered_json PropertiesJson(const Properties& properties) {
    // Made an object at the start, so empty properties give {} and not null.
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
    // The literal 4 is the version digit. Masking with 0x3FFF and setting 0x8000 keeps the fourth
    // group between 8000 and bfff, the variant bits of a UUID. The text is 36 characters, within
    // the buffer.
    std::snprintf(buf, sizeof buf, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFF),
                  static_cast<unsigned>(((b >> 48) & 0x3FFF) | 0x8000),
                  static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFULL));
    return buf;
}

std::string UtcNowText() {
    const auto now = Time::Now();
    const auto millis = std::chrono::floor<std::chrono::milliseconds>(now).time_since_epoch().count();
    // Integer division cuts towards zero, so times before 1970 are shifted to round down: -1500 ms
    // gives second -2 and 500 ms, which keeps `ms` within 0 to 999.
    const auto secs = static_cast<std::time_t>(millis >= 0 ? millis / 1000 : (millis - 999) / 1000);
    const int ms = static_cast<int>(millis - static_cast<std::int64_t>(secs) * 1000);
    // Events come many a second: the date and time of day are formatted once a second.
    thread_local std::time_t cachedSecs = -1;
    // Each thread has its own cached text, so no lock is needed.
    thread_local char cached[32];
    if (secs != cachedSecs) {
        std::tm tm{};
        gmtime_r(&secs, &tm);
        std::strftime(cached, sizeof cached, "%Y-%m-%dT%H:%M:%S", &tm);
        cachedSecs = secs;
    }
    std::string out = cached;
    out += '.';
    // The three digits are always written: 47 ms gives 0, 4, 7.
    out += static_cast<char>('0' + ms / 100);
    out += static_cast<char>('0' + ms / 10 % 10);
    out += static_cast<char>('0' + ms % 10);
    out += 'Z';
    return out;
}

}  // namespace engine::platform_detail
