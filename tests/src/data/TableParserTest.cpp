/*
 * Pins down how table text becomes typed records: the first line is for the authors, the second
 * names the columns, and each further line that is not empty gives one record. Most tests hand the
 * text straight to ParseValue and compare the records, or capture the log to check what is
 * reported. A cell that cannot be converted fails the whole table, so callers get either all
 * records or none. The last test goes through files and also covers the untyped grid, which cuts
 * its lines by a different rule.
 */
#include "src/data/TableParser.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace data {

// The numbers have a gap so that reading by value and reading by position give different results:
// "3" has to mean Square, although it is the second name.
enum class Shape : int { Round = 0, Square = 3 };
DATA_ENUM_NAMES(Shape, Round, Square)

namespace {

using engine::LogCapture;
using engine::LogChannel;

// Name and Speed start at values that no zeroed record would have, so a test can tell a field left
// alone from one that was overwritten.
struct ExampleRow {
    int Id = 0;
    std::string Name = "unset";
    float Speed = 1.5f;
    std::string Tags;  // a list cell, split by its users
    Shape Form = Shape::Round;
    std::uint8_t Alpha = 0;
    bool Flag = false;  // no conversion: a column naming it is a bad cell

    // Columns are bound to the fields listed here by name. A column whose name is not in the list
    // is skipped without an error.
    TABLE_FIELDS(ExampleRow, Id, Name, Speed, Tags, Form, Alpha, Flag)
};

// The columns of a note-table row, as the level reads them.
struct NoteRow {
    int Type = 0;
    int Color = 0;
    float MidAngle = 0.0f;
    float AngleArea = 0.0f;
    float PerfectAngleArea = 0.0f;
    float Time = 0.0f;
    float RotateSpeed = 0.0f;
    std::string RotateInfo;
    std::string Action;
    int SoundEff = 0;

    // The note table also has the columns Index and TimeNext. They have no field here and are
    // passed over.
    TABLE_FIELDS(NoteRow, Type, Color, MidAngle, AngleArea, PerfectAngleArea, Time, RotateSpeed, RotateInfo, Action,
                 SoundEff)
};

// The normal path: the authors' line, a header and one record a line.
TEST(TableParserTest, ReadsTheExampleTable) {
    // The text mixes both kinds of line end and has an empty line between the records, which must
    // not become a record of its own.
    const std::string text =
        "example table for the authors\r\n"
        "Id\tName\tSpeed\tTags\tForm\tAlpha\n"
        "1\t\"Glass Horizon\"\t2.25\tEDM|POP\tSquare\t255\n"
        "\n"
        "7.0\tplain\t\t|a||b|\t3\t0\r\n";
    LogCapture log;
    const auto rows = TableParser::ParseValue<ExampleRow>(text);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].Id, 1);
    EXPECT_EQ((*rows)[0].Name, "Glass Horizon");
    EXPECT_FLOAT_EQ((*rows)[0].Speed, 2.25f);
    EXPECT_EQ((*rows)[0].Tags, "EDM|POP");
    EXPECT_EQ((*rows)[0].Form, Shape::Square);
    EXPECT_EQ((*rows)[0].Alpha, 255);
    EXPECT_EQ((*rows)[1].Id, 7);
    EXPECT_EQ((*rows)[1].Name, "plain");
    EXPECT_FLOAT_EQ((*rows)[1].Speed, 1.5f) << "an empty cell keeps the record's own value";
    EXPECT_EQ((*rows)[1].Tags, "|a||b|");
    EXPECT_EQ((*rows)[1].Form, Shape::Square) << "an enum also reads by number";
    EXPECT_EQ(log.Count(LogChannel::Error), 0);
}

TEST(TableParserTest, BadCellFailsTheWholeTableWithWhereAndWhat) {
    const std::string text =
        "authors' line\n"
        "\n"
        "Id\tName\tSpeed\n"
        "1\tone\t1\n"
        "2\ttwo\tfast\n";
    LogCapture log;
    // The good record before the bad cell is lost too. Two errors are logged: one says where the
    // cell is and what it holds, the other that the table failed.
    EXPECT_FALSE(TableParser::ParseValue<ExampleRow>(text, "Fixture").has_value());
    // Line 4 counting only non-empty lines, the third column.
    EXPECT_TRUE(log.Contains(LogChannel::Error, "bad cell: Fixture, line 4, column 3, field Speed (float): \"fast\""));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "table parse failed: Fixture"));
}

struct CellCase {
    const char* header;
    const char* cell;
    bool parses;
    const char* why;
};

TEST(TableParserTest, CellConversions) {
    // Integers are judged by value and not by spelling: "7.0" passes because it is whole, while
    // 1e12 is whole but far above 2147483647. An enum accepts a number that has no name, but not a
    // name it does not know.
    const CellCase cases[] = {
        {"Id", "7", true, "integer"},
        {"Id", " -12 ", true, "white space around a number"},
        {"Id", "7.0", true, "a whole float is an int"},
        {"Id", "-0", true, "minus zero"},
        {"Id", "7.5", false, "a fraction is no int"},
        {"Id", "2147483648", false, "outside the 32-bit range"},
        {"Id", "-2147483649", false, "outside the 32-bit range"},
        {"Id", "1e12", false, "a whole float outside the range"},
        {"Id", "x", false, "not a number"},
        {"Alpha", "256", false, "a byte above 255"},
        {"Alpha", "-1", false, "a negative byte"},
        {"Speed", "1e-3", true, "float with exponent"},
        {"Speed", "1,5", false, "no decimal comma in the fixed culture"},
        {"Form", "Triangle", false, "unknown enum name"},
        {"Form", "square", false, "enum names are case-sensitive"},
        {"Form", "7", true, "an enum number without a name"},
        {"Flag", "1", false, "a bool column cannot take a cell"},
        {"Unknown", "anything", true, "a column without a field is ignored"},
    };
    for (const CellCase& c : cases) {
        // The capture is new for each case, so an error from one case cannot count for the next.
        LogCapture log;
        // Each case is a table of one column and one record, so the result of the whole parse is
        // the result of that cell.
        const std::string text = std::string("line 1\n") + c.header + "\n" + c.cell + "\n";
        const auto rows = TableParser::ParseValue<ExampleRow>(text);
        EXPECT_EQ(rows.has_value(), c.parses) << c.header << " = '" << c.cell << "': " << c.why;
        EXPECT_EQ(log.Count(LogChannel::Error) == 0, c.parses) << c.cell;
    }
}

// Plain decimal cells take a short road; it must read every cell exactly as the general parsers do.
TEST(TableParserTest, NumberCellsReadAsTheGeneralParsersReadThem) {
    std::string text = "x\nId\tSpeed\n";
    std::vector<std::string> ints, floats;
    for (int i = 0; i < 4000; ++i) {
        // The product stays below 32 million and fits an int. The values spread over -10000000 to
        // 10000000 without any randomness, so a failure can be repeated.
        const int whole = (i * 7919) % 20000001 - 10000000;
        ints.push_back(std::to_string(i % 3 == 0 ? -whole / 7 : whole));
        const std::string digits = std::to_string(std::abs(whole) % 10000000);
        // The point moves through all positions, including before the first digit and none at all.
        // For i = 1 the digits 9992081 are cut after one and give "-9.992081"; for i = 7 the cell
        // is "-9944567".
        const std::size_t point = static_cast<std::size_t>(i) % (digits.size() + 1);
        floats.push_back((i % 2 ? "-" : "") + digits.substr(0, point) + (point < digits.size() ? "." : "") +
                         digits.substr(point));
        text += ints.back() + "\t" + floats.back() + "\n";
    }
    const auto rows = TableParser::ParseValue<ExampleRow>(text);
    ASSERT_TRUE(rows.has_value());
    for (std::size_t i = 0; i < ints.size(); ++i) {
        int expectedInt = 0;
        float expectedFloat = 0.0f;
        // The general parsers must accept the cell themselves, or there would be no value to
        // compare with.
        ASSERT_TRUE(engine::TryParseInt(ints[i], expectedInt)) << ints[i];
        ASSERT_TRUE(engine::TryParseFloat(floats[i], expectedFloat)) << floats[i];
        EXPECT_EQ((*rows)[i].Id, expectedInt) << ints[i];
        // The bits are compared because == treats 0 and -0 as equal and EXPECT_FLOAT_EQ allows a
        // small difference. Here even the last bit has to agree.
        EXPECT_EQ(std::bit_cast<std::uint32_t>((*rows)[i].Speed), std::bit_cast<std::uint32_t>(expectedFloat))
            << floats[i];
    }
}

TEST(TableParserTest, IntValuesAndStringQuotes) {
    // Quotes are removed only as a pair with something between them. In the last record the cell
    // holds a backslash and the letter n, two characters that the parser turns into one line
    // break.
    const auto rows = TableParser::ParseValue<ExampleRow>(
        "x\nId\tName\n7.0\t\"abc\"\n-0\t\"\"\n3\t\"abc\n4\tx\\ny\n");
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ((*rows)[0].Id, 7);
    EXPECT_EQ((*rows)[0].Name, "abc");
    EXPECT_EQ((*rows)[1].Id, 0);
    EXPECT_EQ((*rows)[1].Name, "\"\"") << "two quotes alone stay";
    EXPECT_EQ((*rows)[2].Name, "\"abc") << "a lone leading quote stays";
    EXPECT_EQ((*rows)[3].Name, "x\ny") << "the escape becomes a line break";
}

TEST(TableParserTest, ColumnsBindByNameWhateverTheirOrder) {
    // The last line has five cells for four columns, and the extra one is ignored. On the line
    // "short" the second Name column has no cell, so the value from the first one stands.
    const auto rows = TableParser::ParseValue<ExampleRow>(
        "x\nName\tNotAField\tId\tName\n"
        "first\tignored\t5\tsecond\n"
        "short\n"
        "a\tb\t6\tc\textra cell\n");
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ((*rows)[0].Id, 5);
    EXPECT_EQ((*rows)[0].Name, "second") << "the later of two columns of one name wins";
    EXPECT_EQ((*rows)[1].Name, "short");
    EXPECT_EQ((*rows)[1].Id, 0) << "a short line leaves the rest at their values";
    EXPECT_EQ((*rows)[2].Id, 6);
}

TEST(TableParserTest, TablesWithoutRecordsAreErrors) {
    // The three texts stop at different points: nothing at all, no header, and a header without
    // records. Each gives no value and exactly one error, so an empty table is never returned as a
    // success.
    for (const char* text : {"", "only the authors' line\n", "x\nId\tName\n\n\n"}) {
        LogCapture log;
        EXPECT_FALSE(TableParser::ParseValue<ExampleRow>(text).has_value()) << text;
        EXPECT_EQ(log.Count(LogChannel::Error), 1) << text;
    }
}

TEST(TableParserTest, ReadsANoteTableRow) {
    // Empty cells hold their place between the tabs, so the later values stay under their own
    // headings.
    const std::string text =
        "notes of a song\n"
        "Type\tColor\tIndex\tMidAngle\tAngleArea\tPerfectAngleArea\tTime\tTimeNext\tRotateSpeed\tRotateInfo\tAction\tSoundEff\n"
        "1\t2\t\t270\t90\t60\t1250\t\t\t\tstar|spark\t3\n"
        "10\t0\t\t180\t360\t40\t0\t\t45.5\t90|120;180|240\t\t0\n";
    const auto rows = TableParser::ParseValue<NoteRow>(text, "notes_8001");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].Type, 1);
    EXPECT_EQ((*rows)[0].Color, 2);
    EXPECT_FLOAT_EQ((*rows)[0].MidAngle, 270.0f);
    EXPECT_FLOAT_EQ((*rows)[0].Time, 1250.0f);
    EXPECT_EQ((*rows)[0].Action, "star|spark");
    EXPECT_EQ((*rows)[0].SoundEff, 3);
    EXPECT_FLOAT_EQ((*rows)[1].RotateSpeed, 45.5f);
    // List cells are handed over as they stand. Splitting at the separators is left to the code
    // that uses the record.
    EXPECT_EQ((*rows)[1].RotateInfo, "90|120;180|240");
}

// Only the test that reads files needs this fixture. The tests above work on text in memory and
// use plain TEST.
class TableParserFileTest : public test::DataTest {};

TEST_F(TableParserFileTest, ParseReadsNamedTablesAndGridsCutLikeTheHeader) {
    const auto root = UseFixtureResources();
    test::WriteFile(root / "Tables/Example.txt", "x\nId\tName\n1\tone\n");
    test::WriteFile(root / "Tables/Grid.txt", "x\nKey\tA\tB\nk1\ta1\tb1\nk2\t\tb2\n");

    const auto rows = TableParser::Parse<ExampleRow>("Example");
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ((*rows)[0].Name, "one");

    const auto grid = TableParser::ParseTable("Grid");
    ASSERT_TRUE(grid.has_value());
    // The grid is one column wider than its header: three headings give 4, and the 8001 of the
    // wide table below give 8002.
    EXPECT_EQ(grid->Columns(), 4);
    EXPECT_EQ(grid->Rows(), 4);
    ASSERT_NE(grid->Cell(1, 1), nullptr);
    EXPECT_EQ(*grid->Cell(1, 1), "a1");
    // Cell takes the column first and then the row, with the header as row 0. The line of k2 is
    // cut to "k2" and "b2", so b2 lands in column 1 and column 2 has nothing. Typed records
    // differ: there an empty cell keeps its place.
    EXPECT_EQ(*grid->Cell(1, 2), "b2") << "an empty grid cell moves the later ones left";
    EXPECT_EQ(grid->Cell(2, 2), nullptr);
    EXPECT_EQ(grid->Cell(0, 3), nullptr) << "the last row is never filled";

    // A wide header over many short lines: held as the cells the text fills (a full grid of
    // this one would be 64 million cells).
    std::string wide = "x\nKey";
    for (int i = 0; i < 8000; ++i) wide += "\tc";
    for (int i = 0; i < 8000; ++i) wide += "\nk";
    test::WriteFile(root / "Tables/Wide.txt", wide);
    const auto wideGrid = TableParser::ParseTable("Wide");
    ASSERT_TRUE(wideGrid.has_value());
    EXPECT_EQ(wideGrid->Columns(), 8002);
    ASSERT_NE(wideGrid->Cell(8000, 0), nullptr);
    EXPECT_EQ(*wideGrid->Cell(0, 7999), "k");
    // A position within the grid's size that no text filled gives null, not an empty string, so
    // callers have to check before they read.
    EXPECT_EQ(wideGrid->Cell(8000, 7999), nullptr);

    LogCapture log;
    // A missing table is only a warning. A name with a path in it is an error and is refused, even
    // though this one leads to the Example file written above.
    EXPECT_FALSE(TableParser::Parse<ExampleRow>("Missing").has_value());
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "table text not found: Missing"));
    EXPECT_FALSE(TableParser::Parse<ExampleRow>("../Tables/Example").has_value());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "not a plain file name"));
}

}  // namespace
}  // namespace data
