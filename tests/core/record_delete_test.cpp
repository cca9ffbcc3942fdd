#include "core/production_waste/record_delete.h"
#include "support/sys_io_crash.h"
#include "support/sys_io_fault.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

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
    // Four records; the second is deleted.
    void SetUp() override
    {
        storeRecords({1, 2, 3, 4});
        before = directoryListing() + " | " + contentsOf(4);
        after = "tmp2.1 tmp2.2 tmp2.3 | record 1,record 3,record 4,";
    }
    static std::string contentsOf(int count)
    {
        std::string text;
        for (int n = 1; n <= count; ++n)
            text += contents(n) + ",";
        return text;
    }
    static std::string now()
    {
        const int count = fileExists("tmp2.4") ? 4 : 3;
        return directoryListing() + " | " + contentsOf(count);
    }
    std::string before;
    std::string after;
    TempDirectory dir;
};

TEST(RecordDelete, MovesTheLaterRecordsDown)
{
    TempDirectory dir;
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
        Status status = Status::ok();
        ASSERT_EQ(deleteRecord(c.deleted, c.count, status), DeleteOutcome::Deleted);
        ASSERT_TRUE(status.isOk());
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(contents(static_cast<int>(i) + 1), c.after[i]) << c.listing;
        EXPECT_EQ(directoryListing(), c.listing);
    }
}

// A call that keeps failing from some step on, at every step in turn; then the program is
// started again with the failure gone. The files always end as a sequence without gaps,
// holding either every record or every record but the deleted one, as the outcome said.
TEST_F(RecordDeleteTest, APersistentFailureAtAnyStepLeavesWholeRecords)
{
    const std::string start = everyFile();
    std::map<DeleteOutcome, int> seen;
    for (auto call : {SysIoFault::Call::Open, SysIoFault::Call::Write, SysIoFault::Call::Fsync,
                      SysIoFault::Call::Close, SysIoFault::Call::Rename, SysIoFault::Call::Link,
                      SysIoFault::Call::Unlink}) {
        for (int err : {EIO, EACCES, ENOSPC, EPERM}) {
            for (int skip = 0;; ++skip) {
                clearDirectory();
                storeRecords({1, 2, 3, 4});
                ASSERT_EQ(everyFile(), start);
                Status status = Status::ok();
                DeleteOutcome outcome;
                int failures = 0;
                {
                    SysIoFault fault(call, err, skip);
                    outcome = deleteRecord(2, 4, status);
                    failures = fault.failures();
                }
                ++seen[outcome];
                bool finished = false;
                ASSERT_TRUE(finishDeletion(finished).isOk());
                const auto where = ::testing::Message()
                                   << "call " << int(call) << " errno " << err << " skip " << skip;
                // Only an interrupted deletion is finished, and the user told, at the next start.
                EXPECT_EQ(finished, outcome == DeleteOutcome::Interrupted) << where;
                EXPECT_EQ(now(), outcome == DeleteOutcome::Unchanged ? before : after) << where;
                EXPECT_EQ(status.isOk(), failures == 0) << where;
                EXPECT_EQ(everyFile().find("~"), std::string::npos) << where;
                if (failures == 0) {
                    EXPECT_EQ(outcome, DeleteOutcome::Deleted) << where;
                    break;
                }
            }
        }
    }
    EXPECT_GT(seen[DeleteOutcome::Unchanged], 0);
    EXPECT_GT(seen[DeleteOutcome::Interrupted], 0);
}

// The process killed before each step in turn, then started again.
TEST_F(RecordDeleteTest, AKillAtAnyStepLeavesWholeRecords)
{
    int finishedLater = 0;
    for (int step = 0;; ++step) {
        clearDirectory();
        storeRecords({1, 2, 3, 4});
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SysIoCrash crash(step);
            Status status = Status::ok();
            deleteRecord(2, 4, status);
            ::_exit(0);
        }
        int waited = 0;
        ASSERT_EQ(::waitpid(child, &waited, 0), child);
        ASSERT_TRUE(WIFEXITED(waited));
        const bool killed = WEXITSTATUS(waited) == SysIoCrash::kExitCode;
        const bool journalLeft = fileExists(kDeleteJournal);
        bool finished = false;
        ASSERT_TRUE(finishDeletion(finished).isOk()) << step;
        // With the journal there the deletion is finished and the user told; without it the
        // kill came before the journal was in place, or after it was taken away.
        EXPECT_EQ(finished, journalLeft) << step;
        finishedLater += finished;
        if (journalLeft || !killed)
            EXPECT_EQ(now(), after) << "killed before step " << step;
        else
            EXPECT_TRUE(now() == before || now() == after) << "killed before step " << step;
        EXPECT_EQ(everyFile().find("~"), std::string::npos) << step;
        if (!killed)
            break;
    }
    EXPECT_GT(finishedLater, 10) << "most kill points fall inside the journal's life";
}

TEST_F(RecordDeleteTest, ATransientFailurePutsEveryFileBack)
{
    Status status = Status::ok();
    {
        // The deleted file is set aside, tmp2.3 moves to tmp2.2, then tmp2.4 cannot move.
        SysIoFault fault(SysIoFault::Call::Link, EIO, 2, 1);
        EXPECT_EQ(deleteRecord(2, 4, status), DeleteOutcome::Unchanged);
    }
    EXPECT_EQ(status.text(), "I/O error 5.");
    EXPECT_EQ(now(), before);
}

TEST_F(RecordDeleteTest, AFileSetAsideWithoutAJournalIsALeftover)
{
    writeBytes("~tmp2.1.part", "set aside by a run that stopped");
    Status status = Status::ok();
    ASSERT_EQ(deleteRecord(1, 4, status), DeleteOutcome::Deleted);
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3");
    EXPECT_EQ(contents(1), "record 2");
}

TEST_F(RecordDeleteTest, ADamagedJournalIsReportedAndNothingMoves)
{
    writeBytes(kDeleteJournal, "delete\r\n2\r\nx\r\n");
    bool finished = true;
    const Status status = finishDeletion(finished);
    EXPECT_FALSE(finished);
    EXPECT_EQ(status.text(), "Файл \"~tmp2.journal\" поврежден: прерванное удаление отхода "
                             "нельзя завершить.\rПроверьте файлы отходов производства и удалите "
                             "этот файл.");
    EXPECT_EQ(status.fileName(), kDeleteJournal);
    EXPECT_EQ(now(), "tmp2.1 tmp2.2 tmp2.3 tmp2.4 ~tmp2.journal | " + contentsOf(4));
}
