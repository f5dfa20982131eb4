// engine/store/Prefs.cpp
//
// Index
//   [SECTION] SQLite helpers
//   [SECTION] Opening, validating and setting aside the file
//   [SECTION] Flushing
//   [SECTION] PrefsStore
//   [SECTION] Prefs facade

#include "engine/store/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <ctime>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/store/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// ---- [SECTION] SQLite helpers -------------------------------------------------------------------

// The value column has no declared type, so SQLite keeps each value's own storage class and the
// type of a key is read back from typeof(value): INTEGER, REAL or TEXT.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

using Value = std::variant<std::int32_t, float, std::string>;

struct StmtDeleter {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Floats compare by bits so that 0.0 replaces -0.0 and a NaN is not taken for a change forever.
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " [" + std::to_string(rc) + "]";
}

// What went wrong while opening, and whether the file itself is to blame.
struct OpenError {
    bool corrupt = false;
    std::string detail;
};

// Runs a statement that returns at most one interesting row; `firstColumn` gets its text.
int RunPragma(sqlite3* db, const char* sql, std::string* firstColumn) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Stmt stmt(raw);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (first && firstColumn != nullptr) {
            const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
            *firstColumn = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A time stamp for the set-aside name; UTC so names sort the same on every machine.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &parts);
    return buffer;
}

}  // namespace

// ---- [SECTION] Opening, validating and setting aside the file -----------------------------------

struct PrefsStore::Impl {
    fs::path path;
    sqlite3* db = nullptr;
    Stmt begin, commit, rollback, upsert, erase, eraseAll;

    std::unordered_map<std::string, Value, StringHash, std::equal_to<>> values;
    // Keys changed since the last flush; the value to write is whatever `values` holds at flush
    // time (absent means delete), so a failed flush can simply be retried.
    std::set<std::string, std::less<>> dirty;
    bool clearPending = false;
    int failedFlushes = 0;
    // Set when the file could not be opened for writing (a full disk, say): flushes try to open
    // it again, at most once a second, and keep every change in memory until one succeeds.
    bool reopenPending = false;
    std::chrono::steady_clock::time_point nextReopen{};

    ~Impl() { CloseDb(); }

    void CloseDb() {
        begin.reset();
        commit.reset();
        rollback.reset();
        upsert.reset();
        erase.reset();
        eraseAll.reset();
        if (db != nullptr) sqlite3_close(db);
        db = nullptr;
    }

    void Open() {
        OpenError error;
        if (TryOpen(error)) return;
        if (error.corrupt) {
            std::string setAside = SetAside();
            Log::Error("[store] prefs file is corrupt: " + path.string() + " (" + error.detail + "); " +
                       (setAside.empty() ? "could not set it aside" : "set aside as " + setAside) +
                       ", starting with defaults");
            if (!setAside.empty() && TryOpen(error)) return;
        }
        CloseDb();
        values.clear();
        reopenPending = true;
        nextReopen = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // A file that cannot be written can often still be read: the run goes on with the saved
        // values rather than defaults, and its changes are written once the file takes them.
        std::string readError;
        if (ReadValuesReadOnly(readError)) {
            Log::Error("[store] cannot open prefs file for writing: " + path.string() + " (" + error.detail + "); " +
                       std::to_string(values.size()) +
                       " saved values read, changes kept in memory and saved when the file can be written");
            return;
        }
        Log::Error("[store] cannot open prefs file: " + path.string() + " (" + error.detail +
                   "); settings are kept in memory until the file can be written");
    }

    // Reads every value through a read-only connection. One that cannot set up the WAL index
    // (it needs to write) falls back to reading the main file alone, but only when the WAL holds
    // nothing that file lacks.
    bool ReadValuesReadOnly(std::string& detail) {
        std::error_code ec;
        fs::path wal = path;
        wal += "-wal";
        const bool walEmpty = !fs::exists(wal, ec) || fs::file_size(wal, ec) == 0;
        for (const bool immutable : {false, true}) {
            if (immutable && !walEmpty) break;
            std::string name = path.string();
            int flags = SQLITE_OPEN_READONLY;
            if (immutable) {
                name = "file:" + PercentEncodePath(path.string()) + "?immutable=1";
                flags |= SQLITE_OPEN_URI;
            }
            sqlite3* reader = nullptr;
            int rc = sqlite3_open_v2(name.c_str(), &reader, flags, nullptr);
            sqlite3_stmt* raw = nullptr;
            if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(reader, "SELECT key, value FROM prefs", -1, &raw, nullptr);
            Stmt select(raw);
            if (rc == SQLITE_OK) {
                while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) LoadRow(select.get());
                if (rc == SQLITE_DONE) rc = SQLITE_OK;
            }
            if (rc != SQLITE_OK) detail = ErrorText(reader, rc);
            select.reset();
            sqlite3_close(reader);
            if (rc == SQLITE_OK) return true;
            values.clear();
        }
        return false;
    }

    // Opens the file for writing again, keeping the values in memory (they are newer than the
    // file's); false while it still cannot be written.
    bool Reopen(bool now) {
        const auto clock = std::chrono::steady_clock::now();
        if (!now && clock < nextReopen) return false;
        nextReopen = clock + std::chrono::seconds(1);
        OpenError error;
        if (!TryOpen(error, false)) return false;
        reopenPending = false;
        Log::Info("[store] prefs file writable again: " + path.string());
        return true;
    }

    bool TryOpen(OpenError& error, bool loadValues = true) {
        CloseDb();
        if (loadValues) values.clear();
        auto fail = [&](int rc, bool corrupt, const std::string& what) {
            error.corrupt = corrupt || IsCorruption(rc);
            error.detail = what + ": " + ErrorText(db, rc);
            CloseDb();
            return false;
        };

        std::error_code ec;
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc, false, "open");
        sqlite3_extended_result_codes(db, 1);
        // Closing the last connection checkpoints the WAL into the file; a file found damaged
        // must be set aside exactly as it was, WAL included.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        // Checked before anything is written, so a damaged file is set aside untouched.
        std::string verdict;
        rc = RunPragma(db, "PRAGMA integrity_check", &verdict);
        if (rc != SQLITE_OK) return fail(rc, false, "integrity check");
        if (verdict != "ok") {
            error.corrupt = true;
            std::replace(verdict.begin(), verdict.end(), '\n', ' ');
            error.detail = "integrity check: " + verdict;
            CloseDb();
            return false;
        }

        std::string mode;
        rc = RunPragma(db, "PRAGMA journal_mode=WAL", &mode);
        if (rc != SQLITE_OK) return fail(rc, false, "journal mode");
        if (mode != "wal") {
            Log::Warning("[store] prefs file not in WAL mode: " + path.string() + " (journal mode " + mode + ")");
        }
        // NORMAL in WAL mode: a commit is in the WAL (and the OS cache) before COMMIT returns, so a
        // killed process loses nothing committed; only a power cut may lose the last frames, and
        // never the file. FULL would add an fsync to every frame for no gain against crashes.
        rc = RunPragma(db, "PRAGMA synchronous=NORMAL", nullptr);
        if (rc != SQLITE_OK) return fail(rc, false, "synchronous");
        rc = RunPragma(db, kCreateTable, nullptr);
        if (rc != SQLITE_OK) return fail(rc, false, "create table");

        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &raw, nullptr);
        Stmt select(raw);
        // A prefs table without our columns is not a file of ours.
        if (rc != SQLITE_OK) return fail(rc, true, "read table");
        if (loadValues) {
            while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) LoadRow(select.get());
            if (rc != SQLITE_DONE) return fail(rc, false, "read values");
        }
        select.reset();

        bool prepared = Prepare(begin, "BEGIN IMMEDIATE", error) && Prepare(commit, "COMMIT", error) &&
                        Prepare(rollback, "ROLLBACK", error) &&
                        Prepare(upsert, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", error) &&
                        Prepare(erase, "DELETE FROM prefs WHERE key = ?1", error) &&
                        Prepare(eraseAll, "DELETE FROM prefs", error);
        if (prepared) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return prepared;
    }

    bool Prepare(Stmt& stmt, const char* sql, OpenError& error) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        stmt.reset(raw);
        if (rc == SQLITE_OK) return true;
        error.corrupt = IsCorruption(rc);
        error.detail = std::string("prepare \"") + sql + "\": " + ErrorText(db, rc);
        CloseDb();
        return false;
    }

    void LoadRow(sqlite3_stmt* row) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        std::string key(keyText != nullptr ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(row, 1);
                if (number < std::numeric_limits<std::int32_t>::min() ||
                    number > std::numeric_limits<std::int32_t>::max()) {
                    Log::Warning("[store] prefs value out of int range, ignored: " + path.string() + " (key \"" + key +
                                 "\")");
                    return;
                }
                values.insert_or_assign(std::move(key), static_cast<std::int32_t>(number));
                return;
            }
            case SQLITE_FLOAT:
                values.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(row, 1)));
                return;
            case SQLITE_TEXT: {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
                std::string value(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
                values.insert_or_assign(std::move(key), std::move(value));
                return;
            }
            case SQLITE_NULL:
                // SQLite binds a NaN double as NULL, and NULL is written for nothing else.
                values.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
                return;
            default:
                Log::Warning("[store] prefs value of unknown type, ignored: " + path.string() + " (key \"" + key + "\")");
                return;
        }
    }

    // Renames the file and its WAL companions out of the way; returns the new name, or "" if the
    // main file could not be moved.
    std::string SetAside() {
        std::error_code ec;
        fs::path target = path;
        target += ".corrupt-" + UtcStamp();
        for (int n = 2; fs::exists(target, ec); ++n) {
            target = path;
            target += ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
        }
        fs::rename(path, target, ec);
        if (ec) {
            Log::Error("[store] cannot set aside corrupt prefs file: " + path.string() + " (" + ec.message() + ")");
            return "";
        }
        // The WAL holds the file's last commits, so it belongs with it (and SQLite would drop a WAL
        // found next to the fresh, empty file).
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path companion = path;
            companion += suffix;
            if (!fs::exists(companion, ec)) continue;
            fs::path companionTarget = target;
            companionTarget += suffix;
            fs::rename(companion, companionTarget, ec);
            if (ec) {
                Log::Error("[store] cannot set aside prefs companion file: " + companion.string() + " (" +
                           ec.message() + ")");
            }
        }
        return target.string();
    }

    // ---- [SECTION] Flushing ---------------------------------------------------------------------

    bool HasPending() const { return clearPending || !dirty.empty(); }

    // `now`: retry opening the file at once, not at most once a second (an explicit save).
    bool Flush(bool now = false) {
        if (!HasPending()) return true;
        if (db == nullptr) {
            // Logged at open; the values stay in memory until the file can be written.
            if (!reopenPending || !Reopen(now)) {
                ++failedFlushes;
                return false;
            }
        }

        std::string failure;
        if (!WritePending(failure)) {
            if (!sqlite3_get_autocommit(db)) Step(rollback.get());
            if (failedFlushes == 0) {
                Log::Error("[store] cannot save prefs: " + path.string() + " (" + failure + "); " +
                           std::to_string(dirty.size() + (clearPending ? 1 : 0)) +
                           " pending changes kept for the next flush");
            }
            ++failedFlushes;
            return false;
        }
        dirty.clear();
        clearPending = false;
        if (failedFlushes > 0) {
            Log::Info("[store] prefs saved again: " + path.string() + " (after " + std::to_string(failedFlushes) +
                      " failed flushes)");
            failedFlushes = 0;
        }
        return true;
    }

    int Step(sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc;
    }

    bool WritePending(std::string& failure) {
        auto check = [&](int rc, const char* what) {
            if (rc == SQLITE_DONE || rc == SQLITE_OK) return true;
            failure = std::string(what) + ": " + ErrorText(db, rc);
            return false;
        };
        if (!check(Step(begin.get()), "begin")) return false;
        if (clearPending && !check(Step(eraseAll.get()), "delete all")) return false;
        for (const std::string& key : dirty) {
            auto it = values.find(key);
            sqlite3_stmt* stmt = it == values.end() ? erase.get() : upsert.get();
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (it != values.end()) BindValue(stmt, 2, it->second);
            if (!check(Step(stmt), it == values.end() ? "delete" : "write")) return false;
        }
        return check(Step(commit.get()), "commit");
    }

    static void BindValue(sqlite3_stmt* stmt, int index, const Value& value) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(stmt, index, *number);
        } else if (const auto* real = std::get_if<float>(&value)) {
            sqlite3_bind_double(stmt, index, static_cast<double>(*real));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }

    void MarkDirty(std::string_view key) {
        if (dirty.find(key) == dirty.end()) dirty.emplace(key);
    }

    void Set(std::string_view key, Value value) {
        auto it = values.find(key);
        if (it == values.end()) {
            values.emplace(std::string(key), std::move(value));
        } else if (SameValue(it->second, value)) {
            return;
        } else {
            it->second = std::move(value);
        }
        MarkDirty(key);
    }

    template <typename T>
    const T* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

// ---- [SECTION] PrefsStore -----------------------------------------------------------------------

PrefsStore::PrefsStore(std::filesystem::path path) : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(path);
    impl_->Open();
}

PrefsStore::~PrefsStore() {
    if (!impl_->Flush(true)) {
        Log::Error("[store] prefs changes lost at close: " + impl_->path.string() + " (" +
                   std::to_string(impl_->dirty.size()) + " changed keys not saved)");
    }
}

const std::filesystem::path& PrefsStore::Path() const { return impl_->path; }
bool PrefsStore::IsPersistent() const { return impl_->db != nullptr; }

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = impl_->Find<std::int32_t>(key);
    return value != nullptr ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = impl_->Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = impl_->Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { impl_->Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { impl_->Set(key, std::string(value)); }

bool PrefsStore::HasKey(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->MarkDirty(key);
}

void PrefsStore::DeleteAll() {
    impl_->values.clear();
    impl_->dirty.clear();
    impl_->clearPending = true;
}

bool PrefsStore::FlushFrame() { return impl_->Flush(); }
bool PrefsStore::Save() { return impl_->Flush(true); }
bool PrefsStore::HasPendingChanges() const { return impl_->HasPending(); }

// ---- [SECTION] Prefs facade ---------------------------------------------------------------------

namespace {

std::unique_ptr<PrefsStore>& GlobalStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

PrefsStore& Store() {
    auto& store = GlobalStore();
    if (!store) store = std::make_unique<PrefsStore>(Prefs::DefaultPath());
    return *store;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& path) {
    auto& store = GlobalStore();
    store.reset();
    store = std::make_unique<PrefsStore>(path);
    return store->IsPersistent();
}

bool Prefs::OpenDefault() { return Open(DefaultPath()); }
void Prefs::Close() { GlobalStore().reset(); }
std::filesystem::path Prefs::DefaultPath() { return Paths::PersistentDataPath() / "prefs.sqlite"; }

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }

bool Prefs::Save() {
    auto& store = GlobalStore();
    return store ? store->Save() : true;
}

bool Prefs::FlushFrame() {
    auto& store = GlobalStore();
    return store ? store->FlushFrame() : true;
}

}  // namespace engine
