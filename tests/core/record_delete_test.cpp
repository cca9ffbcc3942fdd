#include "core/production_waste/record_delete.h"
#include "core/workfile/platform.h"
#include "support/sys_io_crash.h"
#include "support/sys_io_fault.h"
#include "support/sys_io_log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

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
        const DeleteResult deletion = deleteRecord(dir.folder(), c.deleted, c.count);
        ASSERT_EQ(deletion.outcome, DeleteOutcome::Deleted);
        ASSERT_TRUE(deletion.status.isOk());
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(contents(static_cast<int>(i) + 1), c.after[i]) << c.listing;
        EXPECT_EQ(directoryListing(), c.listing);
    }
}

// A call that keeps failing from some step on, at every step in turn; then the program is
// started again with the failure gone. The files always end as a sequence without gaps,
// holding either every record or every record but the deleted one, as the outcome said; the
// closing of a gap in the numbering ends with the gap closed or left as it was.
// A record file another program changed since the caller read it refuses the deletion before
// anything is written; what the caller knows lets it through.
TEST_F(RecordDeleteTest, AFileChangedSinceItWasReadRefusesTheDeletion)
{
    std::vector<KnownContent> known = {"record 2", "record 3", "record 4"};
    writeBytes("tmp2.3", "changed");
    const DeleteResult refused = deleteRecord(dir.folder(), 2, 4, &known);
    EXPECT_EQ(refused.outcome, DeleteOutcome::Unchanged);
    EXPECT_EQ(refused.status.text(),
              "Внимание!\rФайл \"tmp2.3\" изменен другой программой после того, как эта "
              "программа его прочитала. Сведения не сохранены, чтобы не потерять эти "
              "изменения.\rЗапустите программу заново, чтобы увидеть файл таким, каков он "
              "сейчас.");
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3 tmp2.4");
    EXPECT_EQ(contents(3), "changed");

    known[1] = "changed";
    EXPECT_EQ(deleteRecord(dir.folder(), 2, 4, &known).outcome, DeleteOutcome::Deleted);
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3");
    EXPECT_EQ(contents(2), "changed");
}

TEST_F(RecordDeleteTest, APersistentFailureAtAnyStepLeavesWholeRecords)
{
    const struct {
        const char* what;
        std::initializer_list<int> stored;
        std::function<DeleteResult()> run;
        std::string after;
    } cases[] = {
        {"record 2 of 4", {1, 2, 3, 4}, [this] { return deleteRecord(dir.folder(), 2, 4); }, after},
        {"the gap at 2",
         {1, 3, 4},
         [this] { return closeNumberingGap(dir.folder(), 2, 4); },
         "tmp2.1 tmp2.2 tmp2.3 | record 1,record 3,record 4,"},
    };
    for (const auto& c : cases) {
        std::map<DeleteOutcome, int> seen;
        for (auto call : {SysIoFault::Call::Open, SysIoFault::Call::Write, SysIoFault::Call::Fsync,
                          SysIoFault::Call::Close, SysIoFault::Call::Rename,
                          SysIoFault::Call::RenameNew, SysIoFault::Call::Unlink}) {
            for (int err : {EIO, EACCES, ENOSPC, EPERM}) {
                for (int skip = 0;; ++skip) {
                    clearDirectory();
                    storeRecords(c.stored);
                    const std::string start = now();
                    DeleteResult result;
                    int failures = 0;
                    {
                        SysIoFault fault(call, err, skip);
                        result = c.run();
                        failures = fault.failures();
                    }
                    const DeleteOutcome outcome = result.outcome;
                    const Status& status = result.status;
                    ++seen[outcome];
                    const FinishResult finishing = finishDeletion(dir.folder());
                    ASSERT_TRUE(finishing.status.isOk());
                    const bool finished = finishing.finished;
                    const auto where = ::testing::Message() << c.what << ", call " << int(call)
                                                            << " errno " << err << " skip " << skip;
                    // Only an interrupted deletion is finished, and the user told, at the next
                    // start.
                    EXPECT_EQ(finished, outcome == DeleteOutcome::Interrupted) << where;
                    EXPECT_EQ(now(), outcome == DeleteOutcome::Unchanged ? start : c.after)
                        << where;
                    EXPECT_EQ(status.isOk(), failures == 0) << where;
                    EXPECT_EQ(everyFile().find("~"), std::string::npos) << where;
                    if (failures == 0) {
                        EXPECT_EQ(outcome, DeleteOutcome::Deleted) << where;
                        break;
                    }
                }
            }
        }
        EXPECT_GT(seen[DeleteOutcome::Unchanged], 0) << c.what;
        EXPECT_GT(seen[DeleteOutcome::Interrupted], 0) << c.what;
    }
}

#ifndef _WIN32 // a process killed part-way is made with fork

// The process killed before each step in turn, then started again: a deletion in the middle,
// one of the last record, and the closing of a gap in the numbering.
TEST_F(RecordDeleteTest, AKillAtAnyStepLeavesWholeRecords)
{
    const struct {
        const char* what;
        std::initializer_list<int> stored;
        std::function<void()> run;
        std::string after;
        int finishedAtLeast;         // kill points inside the journal's life
        std::function<void()> plant; // the files as a deletion left them, instead of `stored`
    } cases[] = {
        {"record 2 of 4",
         {1, 2, 3, 4},
         [this] { deleteRecord(dir.folder(), 2, 4); },
         after,
         10,
         nullptr},
        {"the last record",
         {1, 2, 3, 4},
         [this] { deleteRecord(dir.folder(), 4, 4); },
         "tmp2.1 tmp2.2 tmp2.3 | record 1,record 2,record 3,",
         1,
         nullptr},
        {"the gap at 2",
         {1, 3, 4},
         [this] { closeNumberingGap(dir.folder(), 2, 4); },
         "tmp2.1 tmp2.2 tmp2.3 | record 1,record 3,record 4,",
         5,
         nullptr},
        {"taking back the deletion of record 2",
         {},
         [this] {
             restoreRecord(dir.folder(), 2, {"record 2", "record 3", "record 4"});
         },
         "tmp2.1 tmp2.2 tmp2.3 tmp2.4 | record 1,record 2,record 3,record 4,",
         5,
         [] {
             writeBytes("tmp2.1", "record 1");
             writeBytes("tmp2.2", "record 3");
             writeBytes("tmp2.3", "record 4");
         }},
    };
    for (const auto& c : cases) {
        int finishedLater = 0;
        for (int step = 0;; ++step) {
            clearDirectory();
            storeRecords(c.stored);
            if (c.plant)
                c.plant();
            const std::string start = now();
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                SysIoCrash crash(step);
                c.run();
                ::_exit(0);
            }
            int waited = 0;
            ASSERT_EQ(::waitpid(child, &waited, 0), child);
            ASSERT_TRUE(WIFEXITED(waited));
            const bool killed = WEXITSTATUS(waited) == SysIoCrash::kExitCode;
            const bool journalLeft = fileExists(kDeleteJournal);
            const bool restoreStarted = fileExists(kRestoreMarker);
            const FinishResult finishing = finishDeletion(dir.folder());
            ASSERT_TRUE(finishing.status.isOk()) << c.what << " " << step;
            // A taking back killed before its journal was in place is said to have brought
            // nothing back.
            EXPECT_EQ(finishing.notRestored, restoreStarted && !journalLeft)
                << c.what << " " << step;
            const bool finished = finishing.finished;
            const auto where = ::testing::Message() << c.what << ", killed before step " << step;
            // With the journal there the deletion is finished and the user told; without it the
            // kill came before the journal was in place, or after it was taken away.
            EXPECT_EQ(finished, journalLeft) << where;
            finishedLater += finished;
            if (journalLeft || !killed)
                EXPECT_EQ(now(), c.after) << where;
            else
                EXPECT_TRUE(now() == start || now() == c.after) << where;
            EXPECT_EQ(everyFile().find("~"), std::string::npos) << where;
            if (!killed)
                break;
        }
        EXPECT_GE(finishedLater, c.finishedAtLeast) << c.what;
    }
}

// The record files' contents in number order, "-" for a missing number, from 1 to 4.
std::string recordsNow()
{
    std::string text;
    for (int n = 1; n <= 4; ++n)
        text += (fileExists("tmp2." + std::to_string(n)) ? contents(n) : "-") + ",";
    return text;
}

// The name of the file that holds `content`, set aside or not.
std::string fileHolding(const std::string& content)
{
    for (const char* name : {"tmp2.1", "tmp2.2", "tmp2.3", "tmp2.4", "~tmp2.2.part"}) {
        if (fileExists(name) && fileBytes(name) == content)
            return name;
    }
    return {};
}

// Between a crash and the next start, the record files are changed by hand in each of these
// ways; the start then either finishes the deletion with every record kept once, or refuses and
// touches nothing. Nothing is ever lost, doubled or silently left out.
TEST_F(RecordDeleteTest, AKillThenFilesChangedBeforeTheNextStart)
{
    const struct {
        const char* what;
        std::vector<std::string> records; // what tmp2.1 to tmp2.4 hold before the deletion
        std::function<void()> change;     // done after the crash, before the next start, if any
        const char* finished;             // the records after a finished deletion
    } cases[] = {
        {"records with the same bytes", {"r1", "same", "same", "same"}, nullptr, "r1,same,same,-,"},
        {"a record re-saved in an editor",
         {"r1", "r2", "r3", "r4"},
         [] {
             const std::string name = fileHolding("r4");
             if (!name.empty())
                 writeBytes(name, "r4 edited");
         },
         "r1,r3,r4 edited,-,"},
        {"an older backup restored",
         {"r1", "r2", "r3", "r4"},
         [] {
             for (int n = 1; n <= 4; ++n)
                 writeBytes("tmp2." + std::to_string(n), "r" + std::to_string(n));
         },
         "r1,r3,r4,-,"},
    };
    for (const auto& c : cases) {
        int refused = 0;
        for (int step = 0;; ++step) {
            clearDirectory();
            for (int n = 1; n <= 4; ++n)
                writeBytes("tmp2." + std::to_string(n), c.records[static_cast<size_t>(n - 1)]);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                SysIoCrash crash(step);
                deleteRecord(dir.folder(), 2, 4);
                ::_exit(0);
            }
            int waited = 0;
            ASSERT_EQ(::waitpid(child, &waited, 0), child);
            const bool killed = WEXITSTATUS(waited) == SysIoCrash::kExitCode;
            if (!fileExists(kDeleteJournal)) {
                if (!killed)
                    break;
                continue; // no deletion under way: nothing for the next start to do
            }
            if (c.change)
                c.change();
            const std::string changed = everyFile();
            const FinishResult finishing = finishDeletion(dir.folder());
            const Status& status = finishing.status;
            const bool finished = finishing.finished;
            const auto where = ::testing::Message() << c.what << ", killed before step " << step;
            if (status.isOk()) {
                EXPECT_TRUE(finished) << where;
                EXPECT_EQ(recordsNow(), c.finished) << where;
                EXPECT_EQ(everyFile().find("~"), std::string::npos) << where;
            } else {
                ++refused;
                EXPECT_FALSE(finished) << where;
                EXPECT_EQ(everyFile(), changed) << where << ": nothing moves";
                EXPECT_NE(status.text().find("изменился после того, как началось удаление"),
                          std::string::npos)
                    << where;
            }
        }
        // Equal records are told apart by where they stand; a change by hand is always seen
        // at some kill point.
        if (c.change == nullptr) {
            EXPECT_EQ(refused, 0) << c.what;
        } else {
            EXPECT_GT(refused, 0) << c.what;
        }
    }
}

// A folder copied with a deletion under way is finished in the copy as in the original.
TEST_F(RecordDeleteTest, ACopiedFolderFinishesTheDeletion)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SysIoCrash crash(20); // about half way through the moves
        deleteRecord(dir.folder(), 2, 4);
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(fileExists(kDeleteJournal));
    const std::filesystem::path original = std::filesystem::current_path();
    TempDirectory copy;
    std::filesystem::copy(original, copy.path());
    const FinishResult finishing = finishDeletion(copy.folder());
    ASSERT_TRUE(finishing.status.isOk());
    EXPECT_TRUE(finishing.finished);
    EXPECT_EQ(now(), after);
}

#endif

// A read-only record file, which a save would not replace, is neither moved nor removed by a
// deletion or a bringing back: refused before anything moves.
TEST_F(RecordDeleteTest, ReadOnlyRecordFilesAreNotMoved)
{
    const auto readOnly = [](const char* name, bool on) {
        std::filesystem::permissions(name, std::filesystem::perms::owner_write,
                                     on ? std::filesystem::perm_options::remove
                                        : std::filesystem::perm_options::add);
    };
    for (const char* name : {"tmp2.2", "tmp2.4"}) {
        readOnly(name, true);
        const DeleteResult deletion = deleteRecord(dir.folder(), 2, 4);
        EXPECT_EQ(deletion.outcome, DeleteOutcome::Unchanged) << name;
        EXPECT_EQ(deletion.status.text(), "File access denied.") << name;
        EXPECT_EQ(deletion.status.fileName(), name);
        EXPECT_EQ(now(), before) << name;
        readOnly(name, false);
    }

    const std::string held2 = contents(2), held3 = contents(3), held4 = contents(4);
    ASSERT_EQ(deleteRecord(dir.folder(), 2, 4).outcome, DeleteOutcome::Deleted);
    readOnly("tmp2.3", true);
    const DeleteResult back = restoreRecord(dir.folder(), 2, {held2, held3, held4});
    EXPECT_EQ(back.outcome, DeleteOutcome::Unchanged);
    EXPECT_EQ(back.status.text(), "File access denied.");
    EXPECT_EQ(now(), after);
}

TEST_F(RecordDeleteTest, ATransientFailurePutsEveryFileBack)
{
    DeleteResult deletion;
    {
        // The journal is put in place and the deleted file set aside, tmp2.3 moves to tmp2.2,
        // then tmp2.4 cannot move.
        SysIoFault fault(SysIoFault::Call::Rename, EIO, 3, 1);
        deletion = deleteRecord(dir.folder(), 2, 4);
    }
    EXPECT_EQ(deletion.outcome, DeleteOutcome::Unchanged);
    EXPECT_EQ(deletion.status.text(), "I/O error 5.");
    EXPECT_EQ(now(), before);
}

// A deletion and its taking back make every move, then sync the folder, and only then remove
// the journal, so that a power cut never finds the journal gone while a move is not on disk.
// Where the file system writes renames in no set order (FAT, exFAT), each move is synced
// before the next one is made.
TEST_F(RecordDeleteTest, TheMovesAreOnDiskBeforeTheJournalGoes)
{
    const std::vector<std::string> deletion = {"rename tmp2.2 ~tmp2.2.part", "rename tmp2.3 tmp2.2",
                                               "rename tmp2.4 tmp2.3"};
    const std::vector<std::string> restore = {"rename tmp2.3 tmp2.4", "rename tmp2.2 tmp2.3",
                                              "rename ~tmp2.2.part tmp2.2"};
    // The calls from the first move to the journal's removal.
    const auto moves = [](const SysIoLog& log) {
        const std::vector<std::string>& calls = log.calls();
        auto first = calls.begin();
        while (first != calls.end() && !first->starts_with("rename tmp2.") &&
               !first->starts_with("rename ~tmp2.2.part"))
            ++first;
        auto last = std::find(first, calls.end(), "unlink ~tmp2.journal");
        return std::vector<std::string>(first, last == calls.end() ? last : last + 1);
    };
    // `renames` each followed by a sync where renames are not kept in order, then the sync of
    // all of them and the journal's removal. Windows writes each rename through to the disk
    // and has no sync of a folder.
    const auto expected = [](const std::vector<std::string>& renames, bool inOrder) {
        const bool syncs = platform::syncsDirectories();
        std::vector<std::string> calls;
        for (const std::string& rename : renames) {
            calls.push_back(rename);
            if (!inOrder && syncs)
                calls.push_back("sync");
        }
        if (syncs)
            calls.push_back("sync");
        calls.push_back("unlink ~tmp2.journal");
        return calls;
    };
    for (const bool inOrder : {true, false}) {
        storeRecords({1, 2, 3, 4});
        {
            SysIoLog log(inOrder);
            ASSERT_EQ(deleteRecord(dir.folder(), 2, 4).outcome, DeleteOutcome::Deleted);
            EXPECT_EQ(moves(log), expected(deletion, inOrder)) << "deletion, in order: " << inOrder;
        }
        {
            SysIoLog log(inOrder);
            ASSERT_EQ(restoreRecord(dir.folder(), 2, {"record 2", "record 3", "record 4"}).outcome,
                      DeleteOutcome::Deleted);
            EXPECT_EQ(moves(log), expected(restore, inOrder))
                << "taking back, in order: " << inOrder;
        }
        EXPECT_EQ(now(), before);
    }
}

// After moves cut short, whether the next start can finish them is known at once: it can while
// the files are as the journal says; a file changed since is named as the next start names it.
TEST_F(RecordDeleteTest, TellsWhetherTheNextStartCanFinishAnInterruptedDeletion)
{
    {
        // The journal is put in place and the deleted file set aside; every rename after fails,
        // putting back included.
        SysIoFault fault(SysIoFault::Call::Rename, EIO, 2);
        ASSERT_EQ(deleteRecord(dir.folder(), 2, 4).outcome, DeleteOutcome::Interrupted);
    }
    EXPECT_TRUE(nextStartRefusal(dir.folder()).isOk());
    writeBytes("tmp2.3", "changed");
    const Status refusal = nextStartRefusal(dir.folder());
    EXPECT_EQ(refusal.text(),
              "Файл \"tmp2.3\" изменился после того, как началось удаление отхода, поэтому "
              "удаление нельзя ни завершить, ни отменить.\rПроверьте файлы отходов производства "
              "и удалите файл \"~tmp2.journal\".");
    EXPECT_EQ(refusal.text(), finishDeletion(dir.folder()).status.text()) << "as the start says";
}

TEST_F(RecordDeleteTest, AFileSetAsideWithoutAJournalIsALeftover)
{
    writeBytes("~tmp2.1.part", "set aside by a run that stopped");
    ASSERT_EQ(deleteRecord(dir.folder(), 1, 4).outcome, DeleteOutcome::Deleted);
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3");
    EXPECT_EQ(contents(1), "record 2");
}

TEST_F(RecordDeleteTest, ADamagedJournalIsReportedAndNothingMoves)
{
    writeBytes(kDeleteJournal, "delete\r\n2\r\nx\r\n");
    const FinishResult finishing = finishDeletion(dir.folder());
    const Status& status = finishing.status;
    EXPECT_FALSE(finishing.finished);
    EXPECT_EQ(status.text(), "Файл \"~tmp2.journal\" поврежден: прерванное удаление отхода "
                             "нельзя завершить.\rПроверьте файлы отходов производства и удалите "
                             "этот файл.");
    EXPECT_EQ(status.fileName(), kDeleteJournal);
    EXPECT_EQ(now(), "tmp2.1 tmp2.2 tmp2.3 tmp2.4 ~tmp2.journal | " + contentsOf(4));
}
