// The own-song note table: what the level reads back, and a write that replaces the old table
// only once the new one is whole.

#include "src/diy/NoteWriter.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "src/core/FileUtil.h"
#include "src/core/Strings.h"
#include "src/data/TableParser.h"
#include "tests/src/core/TestWorld.h"

namespace diy {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<gameplay::RingData> Ring(float time, std::string action) {
    auto r = std::make_shared<gameplay::RingData>();
    r->Type = 2;
    r->Time = time;
    r->MidAngle = 270.0f;
    r->AngleArea = 1440.0f;
    r->PerfectAngleArea = 60.0f;
    r->RotateSpeed = -30.0f;
    r->SupplyNum = 2.0f;
    r->SupplySpace = 45.0f;
    r->Action = std::move(action);
    r->SoundEff = 0;
    return r;
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(NoteWriterTest, ATableReadsBackAsTheRingsWritten) {
    core::testing::TestWorld world;
    const fs::path folder = world.Root() / "notes";
    const std::vector rows = {Ring(1533.0f, "star"), Ring(12345678.0f, "")};
    NoteWriter::isWriting = true;
    ASSERT_TRUE(NoteWriter::write("song.txt", rows, folder.string()));
    EXPECT_FALSE(NoteWriter::isWriting);
    EXPECT_EQ(NoteWriter::noteNum, 2);

    const std::string text = Read(folder / "song.txt");
    // Whole values print without a decimal point; seven significant digits at most.
    EXPECT_NE(text.find("2\t1533\t0\t270\t1440\t60\t-30\t0\t0\t2\t45\t0\tstar\t0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\t1.234568E+07\t"), std::string::npos) << text;
    const auto parsed = data::TableParser::ParseValue<gameplay::RingData>(text, "own");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 2u);
    const gameplay::RingData& r = (*parsed)[0];
    EXPECT_EQ(r.Type, 2);
    EXPECT_EQ(r.Time, 1533.0f);
    EXPECT_EQ(r.AngleArea, 1440.0f);
    EXPECT_EQ(r.RotateSpeed, -30.0f);
    EXPECT_EQ(r.SupplyNum, 2.0f);
    EXPECT_EQ(r.SupplySpace, 45.0f);
    EXPECT_EQ(r.Action, "star");
    EXPECT_EQ((*parsed)[1].Action, "");

    ASSERT_TRUE(NoteWriter::write("song.txt", {}, folder.string()));
    EXPECT_EQ(NoteWriter::noteNum, 0);
    const std::string empty = Read(folder / "song.txt");
    EXPECT_EQ(std::count(empty.begin(), empty.end(), '\n'), 2);
}

TEST(NoteWriterTest, AFailedWriteKeepsTheOldTableAndTheFlag) {
    core::testing::TestWorld world;
    const fs::path folder = world.Root() / "notes";
    ASSERT_TRUE(NoteWriter::write("song.txt", {Ring(2000.0f, "")}, folder.string()));
    const std::string before = Read(folder / "song.txt");
    NoteWriter::isWriting = true;
    // A folder in the table's place cannot be replaced by a file.
    fs::create_directories(folder / "blocked.txt");
    EXPECT_FALSE(NoteWriter::write("blocked.txt", {Ring(1.0f, "")}, folder.string()));
    EXPECT_TRUE(NoteWriter::isWriting);
    EXPECT_EQ(Read(folder / "song.txt"), before);
}

// The writer's temporary table in `folder` with something written into it, if any.
bool TemporaryTableStarted(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == core::str::kTempFileSuffix && it->file_size(ec) > 0) return true;
    }
    return false;
}

TEST(NoteWriterTest, AWriterKilledBeforeItsRenameLeavesTheEarlierTableWhole) {
    core::testing::TestWorld world;
    const fs::path folder = world.Root() / "notes";
    ASSERT_TRUE(NoteWriter::write("song.txt", {Ring(2000.0f, "old")}, folder.string()));
    const std::string earlier = Read(folder / "song.txt");
    // Large enough that writing and flushing it outlasts the watch below many times over.
    std::vector<std::shared_ptr<gameplay::RingData>> rows;
    for (int i = 0; i < 60000; ++i) rows.push_back(Ring(static_cast<float>(i) * 100.0f, "new"));
    const std::string later = NoteWriter::ToText(rows);
    int caught = 0;
    for (int round = 0; round < 5 && caught == 0; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            NoteWriter::write("song.txt", rows, folder.string());
            ::_exit(0);
        }
        // Killed as soon as its temporary table has content: after the write began, before the
        // rename (a rename that won the race leaves the later table, also whole).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!TemporaryTableStarted(folder) && std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
        }
        const bool started = TemporaryTableStarted(folder);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string table = Read(folder / "song.txt");
        ASSERT_TRUE(table == earlier || table == later) << "round " << round << ": " << table.size() << " bytes";
        if (started && table == earlier && WIFSIGNALED(status)) ++caught;
        // The next round starts from the earlier table again.
        ASSERT_TRUE(NoteWriter::write("song.txt", {Ring(2000.0f, "old")}, folder.string()));
    }
    EXPECT_GT(caught, 0) << "no round killed the writer between its write and its rename";
    // What the loader reads is the earlier table, and the killed writer's leftovers are no tables.
    const auto parsed = data::TableParser::ParseValue<gameplay::RingData>(Read(folder / "song.txt"), "own");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 1u);
    EXPECT_EQ((*parsed)[0].Action, "old");
    int tables = 0;
    for (const auto& entry : fs::directory_iterator(folder)) tables += entry.path().extension() == ".txt";
    EXPECT_EQ(tables, 1);
}

}  // namespace
}  // namespace diy
