// The own-song note table: what the level reads back, and a write that replaces the old table
// only once the new one is whole.

#include "src/diy/NoteWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "src/core/FileUtil.h"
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

}  // namespace
}  // namespace diy
