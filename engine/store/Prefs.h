#pragma once
// engine/store/Prefs.h — saved settings: a key-value store of ints, floats and texts.
//
// What it is for
//   Small values the game keeps between runs (choices, counters, progress), read and written by
//   key. Each get takes a default that is returned when the key is missing or holds another type.
//   A key holds one value of one type; setting it with another type replaces the old value.
//
// Where the data lives
//   One SQLite file (default <PersistentDataPath>/prefs.sqlite), one table, WAL journal. Every
//   value is read into memory when the store opens; gets never touch the disk.
//
// When writes happen (where in the frame)
//   Sets and deletes change memory only and are collected. The engine calls Prefs::FlushFrame()
//   at the end of every frame and on pause and quit, which writes everything changed since the
//   last flush in ONE transaction; Save() does the same at once. A crash or kill therefore loses
//   at most the frame in progress, never a completed frame and never the file.
//
// Bad files and failed writes
//   A file that is not a database, has a bad header or fails the integrity check at open is
//   logged ("[store] ...": what and where), renamed to <file>.corrupt-<UTC time> (never
//   deleted), and the store starts empty. A failed write is logged once and keeps every pending
//   change for the next flush. A file that cannot be opened for writing (a full disk) is read
//   through a read-only connection when it can be, so the saved values hold; the store then
//   works in memory (IsPersistent() is false), each flush retries opening the file at most once a
//   second (Save() at once), and the first that succeeds writes every change kept meanwhile.
//
// Ownership, lifetime, threads
//   Main thread only. A PrefsStore owns its database connection; destroying it saves pending
//   changes and closes the file. The static facade Prefs owns one global store: opened by
//   Open/OpenDefault or lazily at the default path on first use, saved and closed by Close().
//
// Index
//   [SECTION] PrefsStore: one store over one file
//   [SECTION] Prefs: the global store

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// ---- [SECTION] PrefsStore: one store over one file ----------------------------------------------

class PrefsStore {
public:
    // Opens (or creates) the file and reads every value; never throws. See IsPersistent().
    explicit PrefsStore(std::filesystem::path path);
    // Saves pending changes (logs what could not be saved) and closes the file.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    const std::filesystem::path& Path() const;  // The file this store was opened over.
    bool IsPersistent() const;  // False while the file cannot be opened for writing: changes wait in memory.

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;  // Default unless an int.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;  // Default unless a float.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;  // Default unless a text.

    void SetInt(std::string_view key, std::int32_t value);  // Replaces any value of any type under the key.
    void SetFloat(std::string_view key, float value);  // Replaces any value of any type under the key.
    void SetString(std::string_view key, std::string_view value);  // UTF-8; replaces any value under the key.

    bool HasKey(std::string_view key) const;  // True if the key holds a value of any type.
    void DeleteKey(std::string_view key);  // No effect if the key is missing.
    void DeleteAll();  // Removes every key.

    bool FlushFrame();  // Writes all pending changes in one transaction; false (logged, kept) on failure.
    bool Save();  // Same as FlushFrame, for calls outside the end of the frame.
    bool HasPendingChanges() const;  // True while some change is not yet on disk.

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// ---- [SECTION] Prefs: the global store ----------------------------------------------------------
//
// Static calls over one PrefsStore. A get, set, has or delete before Open opens DefaultPath()
// lazily; Save, FlushFrame and Close do nothing while no store is open.
// Wiring: the engine calls FlushFrame() at the end of every frame and on pause and quit, and
// Close() at shutdown.

class Prefs {
public:
    // Saves and closes any open store first, then opens `path`; returns IsPersistent().
    static bool Open(const std::filesystem::path& path);
    static bool OpenDefault();  // Open(DefaultPath()).
    static void Close();  // Saves pending changes and closes; a later get/set reopens the default path.
    static std::filesystem::path DefaultPath();  // <PersistentDataPath>/prefs.sqlite.

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);  // Default unless an int.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);  // Default unless a float.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");  // Default unless a text.
    static void SetInt(std::string_view key, std::int32_t value);  // Replaces any value under the key.
    static void SetFloat(std::string_view key, float value);  // Replaces any value under the key.
    static void SetString(std::string_view key, std::string_view value);  // UTF-8; replaces any value under the key.
    static bool HasKey(std::string_view key);  // True if the key holds a value of any type.
    static void DeleteKey(std::string_view key);  // No effect if the key is missing.
    static void DeleteAll();  // Removes every key.

    static bool Save();  // Writes pending changes now; false (logged, kept) on failure.
    static bool FlushFrame();  // End of frame, pause, quit: this frame's changes in one transaction.
};

}  // namespace engine
