/*
 * Checks the table base class with a small manager over tables that each test writes into its own
 * resources folder. Constructing the manager loads the file, runs a hook on the records that have
 * a key and builds the lookup by key. Records and lookup have to stay in step when the list is
 * replaced or reloaded. A faulty row empties the whole table on first load, while a reload that
 * fails leaves the old records in place.
 */
#include "src/data/ConfigTable.h"

#include <gtest/gtest.h>

#include <string>

#include "DataTestSupport.h"
#include "engine/core/Log.h"

namespace data {
namespace {

using engine::LogCapture;
using engine::LogChannel;

// One line of the fixture table, with the fields in column order. Key 0 means that the record
// cannot be looked up, though it is still counted and listed.
class Row : public TableRecord {
public:
    int Id = 0;
    std::string Name;
    int Rank = 0;

    TABLE_FIELDS(Row, Id, Name, Rank)
    int Key() override { return Id; }
};

// A manager over the fixture table "Rows"; it refuses a row whose Rank is negative.
class RowTable : public ConfigTable<Row, RowTable> {
public:
    // Loading happens in this constructor and not in the base's, because only here do the virtual
    // calls reach this class's TableName and OnRecordLoaded. hookCalls has also been set to 0 by
    // then.
    RowTable() { LoadTable(); }
    std::string TableName() override { return "Rows"; }
    // Passes on the same record pointers in a shorter list, so a record that stays is the same
    // object as before.
    void KeepOnly(int id) {
        std::vector<RecordPtr> kept;
        for (const auto& r : records) {
            if (r->Id == id) kept.push_back(r);
        }
        SetRecords(kept);
    }
    int hookCalls = 0;

protected:
    // Returning false refuses the record, and with it the whole table.
    bool OnRecordLoaded(Row& record, int /*index*/) override {
        ++hookCalls;
        return record.Rank >= 0;
    }
};

class ConfigTableTest : public test::DataTest {
protected:
    void WriteRows(const std::string& body, const char* name = "Rows") {
        test::WriteFile(root_ / "Tables" / (std::string(name) + ".txt"), "rows\nId\tName\tRank\n" + body);
    }
    void SetUp() override {
        test::DataTest::SetUp();
        root_ = UseFixtureResources();
    }
    test::fs::path root_;
};

TEST_F(ConfigTableTest, FindsRecordsByKeyInLineOrder) {
    WriteRows("3\tc\t1\n0\tno key\t1\n5\tfirst five\t1\n5\tsecond five\t1\n");
    LogCapture log;
    RowTable table;
    EXPECT_EQ(table.GetAllCount(), 4) << "key-0 and duplicate records are counted";
    ASSERT_NE(table.GetItem(3), nullptr);
    EXPECT_EQ(table.GetItem(3)->Name, "c");
    EXPECT_EQ(table.GetItem(5)->Name, "second five") << "the later record of a key wins";
    EXPECT_EQ(table.GetItem(0), nullptr);
    EXPECT_FALSE(table.ContainsItem(0));
    EXPECT_EQ(table.GetItem(42), nullptr);
    EXPECT_EQ(table.GetAllItem()[1]->Name, "no key");
    EXPECT_EQ(table.hookCalls, 3) << "the hook skips key-0 records, runs for each duplicate";
    EXPECT_EQ(log.Count(LogChannel::Error), 0);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "duplicate key in table: Rows (key 5"));
}

TEST_F(ConfigTableTest, SetRecordsAndReloadForgetKeysOfRecordsThatAreGone) {
    WriteRows("1\ta\t1\n2\tb\t1\n3\tc\t1\n");
    WriteRows("9\tz\t1\n", "OtherRows");
    RowTable table;
    const auto kept = table.GetItem(3);

    // The record with key 3 moves from position 2 to 0. With an old index, key 1 would still point
    // to position 0 and return it, and key 2 would point to position 1, past the end.
    table.KeepOnly(3);
    EXPECT_EQ(table.GetAllCount(), 1);
    EXPECT_EQ(table.GetItem(1), nullptr) << "no stale key answers another record";
    EXPECT_EQ(table.GetItem(2), nullptr) << "nor reads past the end";
    EXPECT_EQ(table.GetItem(3), kept);

    table.Reload("OtherRows");
    EXPECT_EQ(table.GetAllCount(), 1);
    EXPECT_EQ(table.GetItem(3), nullptr);
    ASSERT_NE(table.GetItem(9), nullptr);
    EXPECT_EQ(kept->Name, "c") << "a record kept by a caller outlives the reload";

    LogCapture log;
    table.Reload("NoSuchRows");
    EXPECT_EQ(table.GetAllCount(), 1) << "a failed reload keeps the records";
    EXPECT_TRUE(log.Contains(LogChannel::Error, "table reload failed, records kept: NoSuchRows"));
}

TEST_F(ConfigTableTest, ABadTableLeavesTheManagerEmptyAndSaysSo) {
    struct Case {
        const char* body;
        const char* expected;
    } cases[] = {
        {"1\ta\t1\n2\tb\tlots\n", "bad cell: Rows, line 4, column 3, field Rank (int): \"lots\""},
        {"1\ta\t1\n2\tb\t-1\n", "record refused: Rows (key 2, record 2)"},
        {"", "fewer than three lines: Rows"},
    };
    for (const Case& c : cases) {
        WriteRows(c.body);
        LogCapture log;
        RowTable table;
        EXPECT_EQ(table.GetAllCount(), 0) << c.body;
        EXPECT_EQ(table.GetItem(1), nullptr) << c.body;
        EXPECT_TRUE(log.Contains(LogChannel::Error, c.expected)) << c.body;
        EXPECT_TRUE(log.Contains(LogChannel::Error, "table left empty: Rows")) << c.body;
    }
}

}  // namespace
}  // namespace data
