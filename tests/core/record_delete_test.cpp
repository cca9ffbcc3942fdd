#include "production_waste/record_delete.h"
#include "support/sys_io_fault.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Record files holding their original number, to follow them through the renames.
void storeRecords(std::initializer_list<int> numbers)
{
    for (int n : numbers)
        writeBytes("tmp2." + std::to_string(n), "record " + std::to_string(n));
}

std::string contents(int number)
{
    return fileBytes("tmp2." + std::to_string(number));
}

} // namespace

class RecordDeleteTest : public ::testing::Test {
protected:
    TempDirectory dir;
};

TEST_F(RecordDeleteTest, MovesTheLaterRecordsDown)
{
    const struct {
        std::initializer_list<int> stored;
        int deleted;
        int count;
        std::vector<std::string> after; // contents of tmp2.1, tmp2.2, ...
        const char* listing;
    } cases[] = {
        {{1}, 1, 1, {}, ""},
        {{1, 2, 3}, 3, 3, {"record 1", "record 2"}, "tmp2.1 tmp2.2"},
        {{1, 2, 3}, 1, 3, {"record 2", "record 3"}, "tmp2.1 tmp2.2"},
        {{1, 2, 3, 4, 5},
         2,
         5,
         {"record 1", "record 3", "record 4", "record 5"},
         "tmp2.1 tmp2.2 tmp2.3 tmp2.4"},
        // A gap moves down one number together with the files above it.
        {{1, 2, 4, 5}, 1, 5, {"record 2", "", "record 4", "record 5"}, "tmp2.1 tmp2.3 tmp2.4"},
    };
    for (const auto& c : cases) {
        for (int n = 1; n <= 5; ++n)
            std::remove(("tmp2." + std::to_string(n)).c_str());
        storeRecords(c.stored);
        ASSERT_TRUE(deleteRecord(c.deleted, c.count).isOk());
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(contents(static_cast<int>(i) + 1), c.after[i]) << c.listing;
        EXPECT_EQ(directoryListing(), c.listing);
    }
}

TEST_F(RecordDeleteTest, AFailedRenameGivesEveryFileBack)
{
    storeRecords({1, 2, 3, 4});
    {
        // The deleted file is set aside, tmp2.3 moves to tmp2.2, then tmp2.4 cannot move.
        SysIoFault fault(SysIoFault::Call::Link, EIO, 2, 1);
        EXPECT_EQ(deleteRecord(2, 4).text(), "I/O error 5.");
    }
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3 tmp2.4");
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(contents(n), "record " + std::to_string(n));
}

TEST_F(RecordDeleteTest, ChangesNothingWhenTheRecordCannotBeSetAside)
{
    storeRecords({1, 2, 3});
    {
        // The record to delete cannot be set aside, so tmp2.1 is still there: nothing moves.
        SysIoFault fault(SysIoFault::Call::Link, EACCES, 0, 1);
        EXPECT_EQ(deleteRecord(1, 3).text(), "File access denied.");
    }
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(contents(n), "record " + std::to_string(n));

    writeBytes("~tmp2.1.part", "set aside by a run that stopped");
    ASSERT_TRUE(deleteRecord(1, 3).isOk());
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2");
    EXPECT_EQ(contents(1), "record 2");
}
