// What only POSIX systems have: links, permission bits, owners, FIFOs and processes.
#include "core/workfile/folder_lock.h"
#include "core/workfile/reader.h"
#include "core/workfile/status.h"
#include "core/workfile/sys_io.h"
#include "core/workfile/writer.h"
#include "support/sys_io_fault.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class PosixFiles : public ::testing::Test {
protected:
    TempDirectory dir;
};

namespace {

// An open of the temporary file that finds a link planted after the old temporary file was
// removed, as another program could plant it at that moment.
int openAfterALinkIsPlanted(const char* path, OpenAs how)
{
    if (std::string_view(path).ends_with(".part"))
        std::filesystem::create_symlink("outside", path);
    return realSysIo().open(path, how);
}

} // namespace

TEST_F(PosixFiles, OpensTheTemporaryFileAfreshNeverThroughALink)
{
    writeBytes("outside", "keep");
    writeBytes("tmp1.1", "old\r\n");
    sysIo().open = openAfterALinkIsPlanted;
    const Status status = writeWorkFile("tmp1.1", {"new"});
    sysIo() = realSysIo();
    EXPECT_EQ(status.text(), "File access denied.");
    EXPECT_EQ(fileBytes("outside"), "keep");
    EXPECT_EQ(fileBytes("tmp1.1"), "old\r\n");
    EXPECT_EQ(directoryListing(), "outside tmp1.1");
}

TEST_F(PosixFiles, NeverWritesThroughALinkPlantedAsTheTemporaryFile)
{
    writeBytes("outside", "keep");
    writeBytes("tmp1.1", "old\r\n");
    std::filesystem::create_symlink("outside", "~tmp1.1.part");
    ASSERT_TRUE(writeWorkFile("tmp1.1", {"new"}).isOk());
    EXPECT_EQ(fileBytes("outside"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink("tmp1.1"));
    EXPECT_EQ(fileBytes("tmp1.1"), "new\r\n");
    EXPECT_EQ(directoryListing(), "outside tmp1.1");
}

TEST_F(PosixFiles, SyncsTheDirectoryAfterTheFileIsInPlace)
{
    // Windows has no directory sync. Here the second sync is the directory's, after the rename
    // or, for a new record, the link; its failure is reported.
    for (const Existing existing : {Existing::Replace, Existing::Keep}) {
        std::filesystem::remove("tmp2.1");
        SysIoFault fault(SysIoFault::Call::Fsync, EIO, 1, 1);
        EXPECT_EQ(writeWorkFile("tmp2.1", {"new"}, existing).text(), "I/O error 5.");
        EXPECT_EQ(fault.failures(), 1);
        EXPECT_EQ(fileBytes("tmp2.1"), "new\r\n") << "the file itself is in place";
        EXPECT_EQ(directoryListing(), "tmp2.1");
    }
}

TEST_F(PosixFiles, KeepsThePermissionsOfTheFileItReplaces)
{
    namespace fs = std::filesystem;
    writeBytes("tmp1.1", "old\r\n");
    fs::permissions("tmp1.1", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(writeWorkFile("tmp1.1", {"new"}).isOk());
    EXPECT_EQ(fs::status("tmp1.1").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const mode_t before = ::umask(022);
    ASSERT_TRUE(writeWorkFile("tmp3.1", {"new"}).isOk());
    ::umask(before);
    EXPECT_EQ(fs::status("tmp3.1").permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read |
                                                      fs::perms::others_read);
}

TEST_F(PosixFiles, AReplacedFileKeepsItsOwner)
{
    // Only a process that may give files away can show that the owner stays.
    writeBytes("tmp3.1", "old\r\n");
    if (::chown("tmp3.1", 4321, 4321) != 0)
        GTEST_SKIP() << "this user cannot give a file to another owner";
    ASSERT_TRUE(writeWorkFile("tmp3.1", {"new"}).isOk());
    struct stat info {};
    ASSERT_EQ(::stat("tmp3.1", &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4321u);
}

TEST_F(PosixFiles, NeitherReadsNorReplacesWhatIsNoRegularFile)
{
    ASSERT_EQ(::mkfifo("tmp1.1", 0644), 0);
    std::filesystem::create_directory("tmp3.1");
    WorkFile file;
    for (const char* name : {"tmp1.1", "tmp3.1"}) {
        const std::string message = "\"" + std::string(name) +
                                    "\" не обычный файл, поэтому программа его не читает и не "
                                    "заменяет.";
        const Status read = file.open(name); // a FIFO without a writer must not block this
        EXPECT_EQ(read.text(), message);
        EXPECT_EQ(read.fileName(), name);
        EXPECT_EQ(writeWorkFile(name, {"new"}).text(), message);
    }
    EXPECT_EQ(directoryListing(), "tmp1.1 tmp3.1");
}

TEST_F(PosixFiles, AFolderLockKeepsOtherProcessesOutUntilTheHolderEnds)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FolderLock lock;
        const char locked = lock.lock() == FolderLock::Result::Locked ? 'y' : 'n';
        (void)::write(ready[1], &locked, 1);
        ::pause();
        ::_exit(0);
    }
    char locked = 0;
    ASSERT_EQ(::read(ready[0], &locked, 1), 1);
    EXPECT_EQ(locked, 'y');
    FolderLock lock;
    EXPECT_EQ(lock.lock(), FolderLock::Result::Elsewhere);
    FolderLock sameProcess;
    ::kill(holder, SIGKILL); // dies without letting go: its lock is taken over
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(lock.lock(), FolderLock::Result::Locked);
    EXPECT_EQ(sameProcess.lock(), FolderLock::Result::Elsewhere) << "a second lock in one process";
    lock.unlock();
    EXPECT_FALSE(std::filesystem::exists(kFolderLockName)) << "the lock file goes with the lock";
    ::close(ready[0]);
    ::close(ready[1]);
}
