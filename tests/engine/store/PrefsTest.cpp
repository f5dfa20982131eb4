/*
 * Exercises the SQLite-backed prefs store on real files: typed values, deletes, damaged files,
 * locked or full disks and writers killed in mid-run. Changes are visible in memory at once and
 * reach the file on FlushFrame, Save or close, so most tests write in an inner scope and check
 * through a second store after the first has closed. Damage and locks are made with raw bytes and
 * separate SQLite connections, and process-wide limits and kills are kept to forked children. The
 * last test covers the static facade, which opens its store on first use.
 */
#include "engine/store/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, with the engine log captured and kept off stderr.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable string, and it
        // holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "prefs.sqlite";
        Log::SetDefaultSinkMuted(true);
    }
    void TearDown() override {
        Log::SetDefaultSinkMuted(false);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Finds the databases the store has renamed as corrupt. Their -wal and -shm companions carry
    // the same prefix and are skipped, so the size of the result is the number of set-aside
    // databases.
    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path dir_;
    fs::path path_;
};

// A file that cannot be opened gives an empty string, so callers that need content have to check
// for it.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The stream is closed on return, so the bytes are handed over before a store opens the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Checked with a connection of its own, so the verdict does not depend on the store's code.
std::string IntegrityCheck(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            // The text belongs to the statement and is gone after sqlite3_finalize, so it is
            // copied into the string here. A sound database gives the single row "ok"; otherwise
            // this is the first problem found.
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        } else {
            verdict = sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
    }
    // Outside the if because SQLite usually hands back a handle even when opening fails, and that
    // handle must be closed too. Closing a null handle does nothing.
    sqlite3_close(db);
    return verdict;
}

TEST_F(PrefsTest, SavedValuesComeBackAfterReopen) {
    {
        PrefsStore prefs(path_);
        prefs.SetInt("BestScore", 1200);
        prefs.SetFloat("MusicVolume", 0.75f);
        prefs.SetString("PlayerName", "Ada");
        EXPECT_EQ(prefs.GetInt("BestScore"), 1200);
        EXPECT_EQ(prefs.GetInt("Missing", 7), 7);
        prefs.Save();
    }
    // The first store went out of scope above, so these values can come only from the file.
    PrefsStore prefs(path_);
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_EQ(prefs.GetInt("BestScore"), 1200);
    EXPECT_EQ(prefs.GetFloat("MusicVolume"), 0.75f);
    EXPECT_EQ(prefs.GetString("PlayerName"), "Ada");
    EXPECT_TRUE(prefs.HasKey("PlayerName"));
    EXPECT_FALSE(prefs.HasKey("Missing"));
    EXPECT_EQ(prefs.GetString("Missing", "none"), "none");
}

// Each kind of value must read back only through its own getter, before and after the file
// round trip: a float 3.0 must not come back as an int, nor a text "42" as a number.
TEST_F(PrefsTest, KeyReadsOnlyAsTheTypeLastSet) {
    enum class Kind { Int, Float, Text };
    struct Case {
        Kind kind;
        const char* key;
    };
    const Case cases[] = {{Kind::Int, "asInt"}, {Kind::Float, "asFloat"}, {Kind::Text, "asText"}};

    // Asks for the key through all three getters. The fallbacks (-1, -1.0f, "default") differ from
    // the stored values, so a getter of the wrong type shows itself by returning its fallback.
    auto expectOnly = [](const PrefsStore& prefs, const Case& c, const char* when) {
        SCOPED_TRACE(std::string(c.key) + " " + when);
        EXPECT_TRUE(prefs.HasKey(c.key));
        EXPECT_EQ(prefs.GetInt(c.key, -1), c.kind == Kind::Int ? 42 : -1);
        EXPECT_EQ(prefs.GetFloat(c.key, -1.0f), c.kind == Kind::Float ? 3.0f : -1.0f);
        EXPECT_EQ(prefs.GetString(c.key, "default"), c.kind == Kind::Text ? "42" : "default");
    };
    {
        PrefsStore prefs(path_);
        for (const Case& c : cases) {
            // Start every key with another type, so the last set has to replace it.
            prefs.SetString(c.key, "old");
            // Puts the old text into the file, so the later set has to replace a stored row and
            // not just a pending change.
            prefs.FlushFrame();
            prefs.SetInt(c.key, 5);
            if (c.kind == Kind::Int) prefs.SetInt(c.key, 42);
            if (c.kind == Kind::Float) prefs.SetFloat(c.key, 3.0f);
            if (c.kind == Kind::Text) prefs.SetString(c.key, "42");
            expectOnly(prefs, c, "in memory");
        }
        prefs.FlushFrame();
    }
    PrefsStore reopened(path_);
    for (const Case& c : cases) expectOnly(reopened, c, "after reopen");
}

TEST_F(PrefsTest, DeletesArePersistedInOrder) {
    {
        PrefsStore prefs(path_);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        prefs.FlushFrame();

        prefs.DeleteKey("a");
        // Deleting a key that does not exist must not make the flush fail or disturb the other
        // keys.
        prefs.DeleteKey("never-set");
        prefs.FlushFrame();
        EXPECT_FALSE(prefs.HasKey("a"));
    }
    {
        PrefsStore prefs(path_);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        // A key set after DeleteAll in the same frame must survive the clear.
        prefs.DeleteAll();
        prefs.SetInt("d", 4);
        // Checked before the flush: the clear must show in memory straight away, although the rows
        // are still in the file.
        EXPECT_FALSE(prefs.HasKey("b"));
        prefs.FlushFrame();
    }
    PrefsStore prefs(path_);
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
    EXPECT_EQ(prefs.GetInt("d"), 4);
}

TEST_F(PrefsTest, ExtremeValuesRoundTripExactly) {
    const float floats[] = {-0.0f,
                            std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            0.1f};
    const std::int32_t ints[] = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                                 0, -1};
    // The explicit length 10 keeps the zero byte and what follows; without it the string would end
    // after "nul". The empty text must come back as a stored value, not as a missing key.
    const std::string texts[] = {"", "ünïcødé ✓ 日本語 ‏עברית", std::string("nul\0inside", 10),
                                 std::string(100000, 'x')};
    {
        PrefsStore prefs(path_);
        for (std::size_t i = 0; i < std::size(floats); ++i) prefs.SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(ints); ++i) prefs.SetInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(texts); ++i) prefs.SetString("t" + std::to_string(i), texts[i]);
        prefs.Save();
    }
    PrefsStore prefs(path_);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        float read = prefs.GetFloat("f" + std::to_string(i), 12345.0f);
        // Compares bits because == treats -0.0f and 0.0f as equal, which would hide a lost sign.
        // NaN is accepted with any payload, since its bits need not survive the trip through the
        // file.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read) == std::bit_cast<std::uint32_t>(floats[i]) ||
                      (std::isnan(read) && std::isnan(floats[i])),
                  true)
            << "float #" << i << " read back as " << read;
    }
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(prefs.GetInt("i" + std::to_string(i), 99), ints[i]);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(prefs.GetString("t" + std::to_string(i), "default"), texts[i]) << "text #" << i;
    }
}

TEST_F(PrefsTest, QuotesAndSqlInKeysAndValuesAreStoredVerbatim) {
    const std::string pieces[] = {
        "it's",
        "say \"hi\"",
        "'); DROP TABLE prefs; --",
        "x' OR '1'='1",
        "a; DELETE FROM prefs WHERE 1; SELECT '",
        "?1 ?2 :name @v $w",
        "%_\\",
    };
    {
        PrefsStore prefs(path_);
        prefs.SetInt("plain", 1);
        for (const std::string& piece : pieces) prefs.SetString(piece, piece + " value");
        prefs.Save();
        // Deleting one such key must remove that key only.
        prefs.DeleteKey("x' OR '1'='1");
        prefs.Save();
    }
    EXPECT_EQ(IntegrityCheck(path_), "ok");
    PrefsStore prefs(path_);
    // If keys were pasted into the SQL text, the delete above would have a condition ending in OR
    // '1'='1', true for each row, and this key would be gone as well.
    EXPECT_EQ(prefs.GetInt("plain"), 1);
    for (const std::string& piece : pieces) {
        if (piece == "x' OR '1'='1") {
            EXPECT_FALSE(prefs.HasKey(piece));
        } else {
            EXPECT_EQ(prefs.GetString(piece), piece + " value") << piece;
        }
    }
}

// Makes a real prefs file with enough rows to span several pages, then damages it.
std::string ValidPrefsBytes(const fs::path& path) {
    {
        PrefsStore prefs(path);
        // 400 values of 200 characters are 80,000 bytes, about twenty pages of 4096 bytes, so
        // there is a second page to damage and half a file is still a sizeable fragment.
        for (int i = 0; i < 400; ++i) prefs.SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
        prefs.Save();
    }
    // Read after the scope has closed the store, so that the content is in the main file and not
    // in a WAL beside it.
    std::string bytes = ReadBytes(path);
    // Leaves the path free for the caller, who writes the damaged bytes there.
    fs::remove(path);
    return bytes;
}

struct CorruptCase {
    const char* name;
    // Takes the valid bytes by value, so a case may edit its own copy and return it.
    std::string (*damage)(std::string valid);
};

const CorruptCase kCorruptCases[] = {
    {"NotADatabase", [](std::string) { return std::string("{\"this\": \"is json, not a database\"}\n"); }},
    {"BadPageSizeInHeader",
     [](std::string valid) {
         // A page size of 1000 is not a power of two.
         valid[16] = static_cast<char>(0x03);
         // The page size is stored high byte first in bytes 16 and 17: 0x03 * 256 + 0xE8 = 768 +
         // 232 = 1000.
         valid[17] = static_cast<char>(0xE8);
         return valid;
     }},
    {"Truncated", [](std::string valid) { return valid.substr(0, valid.size() / 2); }},
    {"FreelistCountWrong",
     [](std::string valid) {
         // Still readable, so only the integrity check at open can tell.
         valid[39] = 3;
         // Byte 39 is the lowest byte of the four-byte freelist count at offset 36, so the header
         // now claims three free pages that the file does not have.
         return valid;
     }},
    {"DamagedTreePage",
     [](std::string valid) {
         // Scribble over the second page, where the table's tree starts.
         for (std::size_t i = 4096 + 8; i < 4096 + 400 && i < valid.size(); ++i) valid[i] = static_cast<char>(0xA5);
         // The damage covers offsets 4104 to 4495. The first 8 bytes of the page are left alone,
         // and the size check keeps a shorter file from being overrun.
         return valid;
     }},
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }

class PrefsCorruptTest : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptTest, CorruptFileIsSetAsideAndStoreStartsEmpty) {
    std::string damaged = GetParam().damage(ValidPrefsBytes(path_));
    WriteBytes(path_, damaged);

    // Created before the store, because the messages checked below are logged while the file is
    // being opened.
    LogCapture log;
    {
        PrefsStore prefs(path_);
        EXPECT_TRUE(prefs.IsPersistent());
        // key1 was in the valid file, so its absence shows that the store starts empty and does
        // not salvage readable rows.
        EXPECT_FALSE(prefs.HasKey("key1"));
        EXPECT_EQ(prefs.GetString("key1", "default"), "default");
        // Recovery must leave a store that can be written: this value has to be found in the new
        // file after reopening.
        prefs.SetInt("afterRecovery", 9);
        prefs.Save();
    }
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[store] prefs file is corrupt: " + path_.string()));

    // The damaged file is kept byte for byte under its new name, and the name is in the log.
    std::vector<fs::path> setAside = SetAsideFiles();
    ASSERT_EQ(setAside.size(), 1u);
    // Written as a comparison inside EXPECT_TRUE so that a failure prints the short message and
    // not two binary files.
    EXPECT_TRUE(ReadBytes(setAside[0]) == damaged) << "the damaged file was changed before it was set aside";
    EXPECT_TRUE(log.Contains(LogChannel::Error, "set aside as " + setAside[0].string()));

    PrefsStore reopened(path_);
    EXPECT_EQ(reopened.GetInt("afterRecovery"), 9);
    EXPECT_EQ(IntegrityCheck(path_), "ok");
}

INSTANTIATE_TEST_SUITE_P(Damage, PrefsCorruptTest, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A damaged file whose last frames are still in its WAL: the WAL is part of the evidence and
// must be set aside with it (SQLite would drop a WAL found next to the fresh, empty file).
TEST_F(PrefsTest, WalOfCorruptFileIsSetAsideWithIt) {
    fs::path source = dir_ / "source.sqlite";
    std::string damaged = ValidPrefsBytes(source);
    WriteBytes(source, damaged);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
    // With automatic checkpoints off, the inserted row stays in the WAL and the main file keeps
    // the bytes held in damaged. The two therefore still belong together when they are copied to
    // the path under test.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; INSERT INTO prefs VALUES ('inWal', 1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Has to happen before sqlite3_close: the last connection to close moves the WAL into the
    // database and deletes it.
    std::string wal = ReadBytes(source.string() + "-wal");
    sqlite3_close(db);
    ASSERT_FALSE(wal.empty());
    damaged[39] = 3;  // Freelist count: the integrity check fails, the table still reads.
    WriteBytes(path_, damaged);
    WriteBytes(path_.string() + "-wal", wal);

    LogCapture log;
    PrefsStore prefs(path_);
    // inWal exists only in the WAL and key1 only in the main file, so the two checks show that
    // neither was carried over into the fresh store.
    EXPECT_FALSE(prefs.HasKey("inWal"));
    EXPECT_FALSE(prefs.HasKey("key1"));
    std::vector<fs::path> setAside = SetAsideFiles();
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_TRUE(ReadBytes(setAside[0]) == damaged) << "the damaged file was changed before it was set aside";
    EXPECT_TRUE(ReadBytes(setAside[0].string() + "-wal") == wal) << "its WAL was not kept beside it";
}

TEST_F(PrefsTest, SecondCorruptionAtSameSecondGetsItsOwnName) {
    LogCapture log;
    for (int round = 0; round < 2; ++round) {
        WriteBytes(path_, "garbage " + std::to_string(round));
        // Opening is enough to set the garbage aside. The store closes at the end of the round,
        // and the next round then overwrites the fresh file it left.
        PrefsStore prefs(path_);
    }
    // Two files mean that the second rename did not replace the first.
    EXPECT_EQ(SetAsideFiles().size(), 2u);
}

TEST_F(PrefsTest, FailedWriteIsLoggedAndRetriedNextFlush) {
    PrefsStore prefs(path_);
    prefs.SetInt("saved", 1);
    // Gets the key into the file first, so that the delete below has a stored row to remove once
    // the lock is gone.
    ASSERT_TRUE(prefs.FlushFrame());

    // Another connection holding the write lock makes our transaction fail at once.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    prefs.SetInt("pending", 2);
    // One set and one delete are pending together, to show that both kinds of change survive a
    // failed flush.
    prefs.DeleteKey("saved");
    EXPECT_FALSE(prefs.FlushFrame());
    EXPECT_FALSE(prefs.FlushFrame());
    EXPECT_TRUE(prefs.HasPendingChanges());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[store] cannot save prefs: " + path_.string()));
    // One line for the whole run of failures, not one per frame.
    EXPECT_EQ(log.Count(LogChannel::Error), 1);
    EXPECT_EQ(prefs.GetInt("pending"), 2);

    // Ends the other transaction and with it the write lock; the next flush must then write the
    // kept changes without their being set again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(prefs.FlushFrame());
    EXPECT_FALSE(prefs.HasPendingChanges());

    PrefsStore reopened(path_);
    EXPECT_EQ(reopened.GetInt("pending"), 2);
    EXPECT_FALSE(reopened.HasKey("saved"));
}

TEST_F(PrefsTest, UnopenablePathKeepsValuesInMemoryAndTouchesNothing) {
    fs::create_directories(path_);  // A folder where the file should be.
    LogCapture log;
    PrefsStore prefs(path_);
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[store] cannot open prefs file: " + path_.string()));
    prefs.SetInt("k", 3);
    EXPECT_EQ(prefs.GetInt("k"), 3);
    EXPECT_FALSE(prefs.FlushFrame());
    EXPECT_TRUE(fs::is_directory(path_));
    // A path that cannot be opened must not be taken for a corrupt file, so nothing may have been
    // renamed.
    EXPECT_TRUE(SetAsideFiles().empty());
}

// A disk that takes no more bytes, made with a file-size limit in a child: the file can still be
// read, so the run keeps its saved values; changes wait in memory and are saved once it takes
// them again, with one error line for the whole outage.
TEST_F(PrefsTest, FullDiskKeepsSavedValuesAndSavesChangesLater) {
    {
        PrefsStore prefs(path_);
        prefs.SetInt("gem", 120);
        prefs.SetString("name", "Ann");
        ASSERT_TRUE(prefs.Save());
    }
    // The limit is the file's present size: writing past that offset fails, while reading is not
    // affected.
    const auto size = static_cast<rlim_t>(fs::file_size(path_));
    // The limit and the ignored signal apply to a whole process, so they are set in a child and
    // end with it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // GoogleTest assertions in the child would not reach the parent, so each step has its own
        // exit code and the parent compares the code with 0. _exit also skips destructors and exit
        // handlers, which keeps the child from removing the parent's test folder.
        auto check = [](bool ok, int code, const char* what) {
            if (ok) return;
            std::fprintf(stderr, "full-disk child: %s\n", what);
            _exit(code);
        };
        // By default SIGXFSZ ends the process; when it is ignored, the write returns an error that
        // the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays unlimited, because an unprivileged
        // process could not raise the soft one again otherwise.
        rlimit limit{size, RLIM_INFINITY};
        check(setrlimit(RLIMIT_FSIZE, &limit) == 0, 2, "setrlimit");
        {
            LogCapture log;
            PrefsStore prefs(path_);
            check(!prefs.IsPersistent(), 3, "opened for writing despite the limit");
            check(prefs.GetInt("gem") == 120 && prefs.GetString("name") == "Ann", 4, "saved values not read");
            check(log.Contains(LogChannel::Error, "[store] cannot open prefs file for writing: " + path_.string()), 5,
                  "no open error");
            prefs.SetInt("gem", 80);
            // Three failed attempts in a row, so the count of one error line below covers repeated
            // failures as well as the failed open.
            check(!prefs.FlushFrame() && !prefs.FlushFrame() && !prefs.Save(), 6, "flush succeeded on a full disk");
            check(prefs.HasPendingChanges() && prefs.GetInt("gem") == 80, 7, "change not kept in memory");
            check(log.Count(LogChannel::Error) == 1, 8, "more than one error line");
            limit.rlim_cur = RLIM_INFINITY;
            check(setrlimit(RLIMIT_FSIZE, &limit) == 0, 9, "setrlimit");
            // The same store object has to recover by itself: it was opened while writing was
            // impossible and must now get its pending change into the file.
            check(prefs.Save() && !prefs.HasPendingChanges(), 10, "not saved once the disk took bytes again");
            check(log.Contains("[store] prefs file writable again"), 11, "no recovery line");
        }
        // The first store is closed by now, so this reads what really reached the file.
        PrefsStore reopened(path_);
        check(reopened.GetInt("gem") == 80 && reopened.GetString("name") == "Ann", 12, "saved change not in the file");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Keys written in frame `frame` of the writer child below.
constexpr int kIntsPerFrame = 6;
// Slots 0 to 5 hold ints, slot 6 the float and slot 7 the text, so FrameKey(3, 6) is "frame3.6"
// and a full frame has eight keys.
std::string FrameKey(int frame, int slot) { return "frame" + std::to_string(frame) + "." + std::to_string(slot); }
std::string FrameText(int frame) { return "text of frame " + std::to_string(frame) + " 'quoted'"; }

[[noreturn]] void RunWriterChild(const fs::path& path, int pipeOut) {
    PrefsStore prefs(path);
    // Continues after the last frame found in the file, so later rounds add to the same data. In a
    // new file lastFrame is missing and reads as 0, which makes frame 1 the first, as the parent's
    // check expects.
    for (int frame = prefs.GetInt("lastFrame") + 1;; ++frame) {
        for (int slot = 0; slot < kIntsPerFrame; ++slot) prefs.SetInt(FrameKey(frame, slot), frame * 100 + slot);
        prefs.SetFloat(FrameKey(frame, kIntsPerFrame), static_cast<float>(frame) * 0.25f);
        prefs.SetString(FrameKey(frame, kIntsPerFrame + 1), FrameText(frame));
        // Goes into the same flush as the frame's keys, so it must never name a frame that is only
        // partly there.
        prefs.SetInt("lastFrame", frame);
        if (!prefs.FlushFrame()) _exit(3);
        // Reported only after the flush has returned. The other way round, the parent could count
        // a frame as completed that was never written.
        if (write(pipeOut, &frame, sizeof frame) != sizeof frame) _exit(4);
    }
}

// How many of a frame's keys are in the store with the values that frame wrote.
int FrameKeysPresent(const PrefsStore& prefs, int frame) {
    // A missing key only lowers the count, while a key with a wrong value fails the test at once.
    // For frame 12, slot 3 must hold 1203 and the float must be 3.0.
    int present = 0;
    for (int slot = 0; slot < kIntsPerFrame; ++slot) {
        if (prefs.HasKey(FrameKey(frame, slot))) {
            EXPECT_EQ(prefs.GetInt(FrameKey(frame, slot)), frame * 100 + slot) << FrameKey(frame, slot);
            ++present;
        }
    }
    if (prefs.HasKey(FrameKey(frame, kIntsPerFrame))) {
        EXPECT_EQ(prefs.GetFloat(FrameKey(frame, kIntsPerFrame)), static_cast<float>(frame) * 0.25f);
        ++present;
    }
    if (prefs.HasKey(FrameKey(frame, kIntsPerFrame + 1))) {
        EXPECT_EQ(prefs.GetString(FrameKey(frame, kIntsPerFrame + 1)), FrameText(frame));
        ++present;
    }
    return present;
}

// A writer is killed mid-run several times over the same file; each time, every frame it had
// reported as flushed must be there in full, and the frame in flight must be all or nothing.
TEST_F(PrefsTest, KilledWriterLosesNoCompletedFrame) {
    constexpr int kFramesPerRound = 150;
    constexpr int kRounds = 4;
    constexpr int kAllKeys = kIntsPerFrame + 2;
    int lastCompleted = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // Never returns: the child leaves through _exit or the kill, so it does not run on
            // into the parent's checks.
            RunWriterChild(path_, fds[1]);
        }
        // The parent must give up its copy of the write end, or the draining loop below would wait
        // forever instead of seeing the end of the pipe.
        close(fds[1]);

        int frame = 0;
        int framesThisRound = 0;
        while (framesThisRound < kFramesPerRound && read(fds[0], &frame, sizeof frame) == sizeof frame) {
            lastCompleted = frame;
            ++framesThisRound;
        }
        // Vary where in its frame the child is hit.
        usleep(static_cast<useconds_t>(round * 137));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting first means the child can write nothing more, so the loop below drains a
        // finished pipe.
        waitpid(child, &status, 0);
        // A child that left through one of its own _exit calls had a failed flush or a failed
        // report, which is a different fault from a frame lost by the kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer child stopped by itself, status " << status;
        ASSERT_EQ(framesThisRound, kFramesPerRound);
        // Frames flushed after our last read are still in the pipe.
        while (read(fds[0], &frame, sizeof frame) == sizeof frame) lastCompleted = frame;
        close(fds[0]);

        ASSERT_EQ(IntegrityCheck(path_), "ok");
        PrefsStore prefs(path_);
        for (int f = 1; f <= lastCompleted; ++f) ASSERT_EQ(FrameKeysPresent(prefs, f), kAllKeys) << "frame " << f;
        // The kill can land after a flush and before its report, so the frame after the last
        // reported one may be complete. Anything between 0 and 8 keys would be a torn transaction.
        int inFlight = FrameKeysPresent(prefs, lastCompleted + 1);
        EXPECT_TRUE(inFlight == 0 || inFlight == kAllKeys) << inFlight << " keys of the frame in flight";
        // The writer reports each frame before it starts the next, so nothing can exist two frames
        // past the last report.
        EXPECT_EQ(FrameKeysPresent(prefs, lastCompleted + 2), 0);
        EXPECT_EQ(prefs.GetInt("lastFrame"), inFlight == 0 ? lastCompleted : lastCompleted + 1);
        // The next writer continues after this frame, so it counts as completed from here on.
        if (inFlight != 0) ++lastCompleted;
    }
}

TEST_F(PrefsTest, FacadeOpensDefaultLazilyAndSavesOnClose) {
    Paths::SetPersistentDataPath(dir_);
    // Drops a store that may still be open from earlier, so that the flush below really runs with
    // none.
    Prefs::Close();
    EXPECT_TRUE(Prefs::FlushFrame());
    EXPECT_FALSE(fs::exists(path_)) << "a flush with no store open must not create the file";

    EXPECT_EQ(Prefs::DefaultPath(), path_);
    // The first access opens the store and creates the file, in the folder set above.
    Prefs::SetInt("Coins", 30);
    Prefs::SetString("Lang", "fr");
    EXPECT_TRUE(fs::exists(path_));
    // No flush comes before this, so the values read next show that closing saves pending changes.
    Prefs::Close();

    EXPECT_EQ(Prefs::GetInt("Coins"), 30);
    Prefs::DeleteAll();
    Prefs::FlushFrame();
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("Lang"));
    // HasKey has opened the store again. It is closed while its folder still exists, and the root
    // is then forgotten so that later tests do not use a removed folder.
    Prefs::Close();
    Paths::SetPersistentDataPath({});
}

}  // namespace
}  // namespace engine
