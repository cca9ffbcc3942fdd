// What only POSIX systems have: links, permission bits, owners, FIFOs and processes.
#include "core/export/export_messages.h"
#include "core/export/workbook.h"
#include "core/workfile/folder_lock.h"
#include "core/workfile/platform.h"
#include "core/workfile/reader.h"
#include "core/workfile/status.h"
#include "core/workfile/sys_io.h"
#include "core/workfile/writer.h"
#include "support/as_user.h"
#include "support/sys_io_fault.h"
#include "support/temp_dir.h"
#include "support/worked_example.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/file.h>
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
int openAfterALinkIsPlanted(const Folder& at, const char* name, OpenAs how)
{
    if (std::string_view(name).ends_with(".part"))
        std::filesystem::create_symlink("outside", name);
    return realSysIo().open(at, name, how);
}

} // namespace

TEST_F(PosixFiles, OpensTheTemporaryFileAfreshNeverThroughALink)
{
    writeBytes("outside", "keep");
    writeBytes("tmp1.1", "old\r\n");
    sysIo().open = openAfterALinkIsPlanted;
    const Status status = writeWorkFile(dir.folder(), "tmp1.1", {"new"});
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
    ASSERT_TRUE(writeWorkFile(dir.folder(), "tmp1.1", {"new"}).isOk());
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
        EXPECT_EQ(writeWorkFile(dir.folder(), "tmp2.1", {"new"}, existing).text(), "I/O error 5.");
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
    ASSERT_TRUE(writeWorkFile(dir.folder(), "tmp1.1", {"new"}).isOk());
    EXPECT_EQ(fs::status("tmp1.1").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const mode_t before = ::umask(022);
    ASSERT_TRUE(writeWorkFile(dir.folder(), "tmp3.1", {"new"}).isOk());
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
    ASSERT_TRUE(writeWorkFile(dir.folder(), "tmp3.1", {"new"}).isOk());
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
        const Status read =
            file.open(dir.folder(), name); // a FIFO without a writer must not block this
        EXPECT_EQ(read.text(), message);
        EXPECT_EQ(read.fileName(), name);
        EXPECT_EQ(writeWorkFile(dir.folder(), name, {"new"}).text(), message);
    }
    EXPECT_EQ(directoryListing(), "tmp1.1 tmp3.1");
}

// The folder is known by the open directory, never by the current directory or its name.
TEST_F(PosixFiles, FilesLandInTheFolderOpenedWhereverTheProcessIsAndWhateverItIsCalled)
{
    const std::filesystem::path renamed = dir.path().string() + "-renamed";
    const Folder folder(dir.path().string());
    ASSERT_TRUE(folder.isOpen());
    EXPECT_EQ(folder.path(), dir.path().string());
    std::filesystem::current_path("/");
    ASSERT_TRUE(writeWorkFile(folder, "tmp1.1", {"first"}).isOk());
    std::filesystem::rename(dir.path(), renamed);
    ASSERT_TRUE(writeWorkFile(folder, "tmp3.1", {"second"}).isOk());
    std::string bytes;
    EXPECT_TRUE(readFileBytes(folder, "tmp1.1", bytes).isOk());
    EXPECT_EQ(bytes, "first\r\n");
    std::filesystem::rename(renamed, dir.path());
    std::filesystem::current_path(dir.path());
    EXPECT_EQ(directoryListing(), "tmp1.1 tmp3.1");
    EXPECT_EQ(fileBytes("tmp3.1"), "second\r\n");
    EXPECT_FALSE(Folder((dir.path() / "missing").string()).isOpen());
    writeBytes("file", "");
    EXPECT_FALSE(Folder((dir.path() / "file").string()).isOpen());
}

TEST_F(PosixFiles, AFolderLockKeepsOtherProcessesOutUntilTheHolderEnds)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FolderLock lock;
        const char locked = lock.lock(dir.folder()) == FolderLock::Result::Locked ? 'y' : 'n';
        (void)::write(ready[1], &locked, 1);
        ::pause();
        ::_exit(0);
    }
    char locked = 0;
    ASSERT_EQ(::read(ready[0], &locked, 1), 1);
    EXPECT_EQ(locked, 'y');
    FolderLock lock;
    EXPECT_EQ(lock.lock(dir.folder()), FolderLock::Result::Elsewhere);
    FolderLock sameProcess;
    ::kill(holder, SIGKILL); // dies without letting go: its lock is taken over
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(lock.lock(dir.folder()), FolderLock::Result::Locked);
    EXPECT_EQ(sameProcess.lock(dir.folder()), FolderLock::Result::Elsewhere)
        << "a second lock in one process";
    lock.unlock();
    EXPECT_FALSE(std::filesystem::exists(kFolderLockName)) << "the lock file goes with the lock";
    ::close(ready[0]);
    ::close(ready[1]);
}

namespace {

// What a lock taken by a process of user `user` on `folder` comes to: the child reports the
// result and, when `hold` is set, keeps the lock until it is killed; otherwise it lets go at
// once. With `takeOver`, a lock file of another user that nobody holds is set aside and the
// folder locked afresh. Needs root to change user.
struct LockedAs {
    pid_t process;
    FolderLock::Result result;
};

LockedAs lockAs(uid_t user, const Folder& folder, bool hold, bool takeOver = false)
{
    int report[2];
    if (::pipe(report) != 0)
        return {-1, FolderLock::Result::Unlockable};
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(30); // a lock that blocks ends the child, which then reports nothing
        if (::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(1);
        FolderLock lock;
        FolderLock::Result locked = lock.lock(folder);
        if (takeOver && locked == FolderLock::Result::HeldByOtherUser)
            locked = lock.takeOverStaleLock(folder);
        const char result = static_cast<char>(locked);
        (void)::write(report[1], &result, 1);
        ::alarm(0);
        if (hold)
            ::pause();
        lock.unlock();
        ::_exit(0);
    }
    char result = static_cast<char>(FolderLock::Result::Unlockable);
    if (::read(report[0], &result, 1) != 1)
        ADD_FAILURE() << "the child reported nothing";
    ::close(report[0]);
    ::close(report[1]);
    if (!hold)
        ::waitpid(child, nullptr, 0);
    return {child, static_cast<FolderLock::Result>(result)};
}

} // namespace

// In a folder two users share, the lock file one of them holds or left behind (mode 0644, so
// that the other cannot write it) keeps the folder locked for both, and is taken over by the
// other once nobody holds it; in a folder the other cannot write, that one only reads.
TEST_F(PosixFiles, TheLockWorksAcrossTheUsersOfASharedFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as two users needs root";
    constexpr uid_t kOwner = 4321, kOther = 4322;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);

    const LockedAs holder = lockAs(kOwner, dir.folder(), true);
    ASSERT_EQ(holder.result, FolderLock::Result::Locked);
    EXPECT_EQ(lockAs(kOther, dir.folder(), false).result, FolderLock::Result::Elsewhere);
    ::kill(holder.process, SIGKILL); // killed, it leaves its lock file behind
    ::waitpid(holder.process, nullptr, 0);
    struct stat left {};
    ASSERT_EQ(::stat(kFolderLockName, &left), 0);
    ASSERT_EQ(left.st_uid, kOwner);
    ASSERT_EQ(left.st_mode & 0777, 0644u);
    EXPECT_EQ(lockAs(kOther, dir.folder(), false).result, FolderLock::Result::Locked);
    EXPECT_FALSE(fileExists(kFolderLockName)) << "let go, the lock file goes";

    writeBytes(kFolderLockName, "");
    ASSERT_EQ(::chown(kFolderLockName, kOwner, kOwner), 0);
    std::filesystem::permissions(
        dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                        std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                        std::filesystem::perms::others_exec);
    EXPECT_EQ(lockAs(kOther, dir.folder(), false).result, FolderLock::Result::ReadOnly);
}

// A FIFO under the lock's name is no lock file, whoever made it and whoever opens it: refused
// as what cannot be locked, at once, never waiting for a writer, and left where it is.
TEST_F(PosixFiles, AFifoUnderTheLocksNameIsRefusedAtOnce)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as two users needs root";
    constexpr uid_t kOwner = 4321, kOther = 4322;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    ASSERT_EQ(::mkfifo(kFolderLockName, 0644), 0);
    ASSERT_EQ(::chown(kFolderLockName, kOwner, kOwner), 0);
    EXPECT_EQ(lockAs(kOther, dir.folder(), false).result, FolderLock::Result::Unlockable)
        << "another user's FIFO, which this one may only read";
    EXPECT_EQ(lockAs(kOwner, dir.folder(), false).result, FolderLock::Result::Unlockable)
        << "its maker's own";
    struct stat left {};
    ASSERT_EQ(::lstat(kFolderLockName, &left), 0);
    EXPECT_TRUE(S_ISFIFO(left.st_mode));
}

// A user whose umask is 077 still leaves a lock file every user can read, so that another user
// finds the folder held. A lock file another user cannot open at all (made so by another
// program) keeps the folder held by its owner while any process holds it, and is set aside for
// a fresh lock only once nobody does.
TEST_F(PosixFiles, ALockFileAnotherUserCannotOpenIsHeldUntilNobodyHoldsIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as two users needs root";
    constexpr uid_t kOwner = 4321, kOther = 4322;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);

    const mode_t umask = ::umask(077); // the children take it over
    const LockedAs holder = lockAs(kOwner, dir.folder(), true);
    ::umask(umask);
    ASSERT_EQ(holder.result, FolderLock::Result::Locked);
    struct stat made {};
    ASSERT_EQ(::stat(kFolderLockName, &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0644u) << "whatever the umask";
    EXPECT_EQ(lockAs(kOther, dir.folder(), false).result, FolderLock::Result::Elsewhere);

    ASSERT_EQ(::chmod(kFolderLockName, 0600), 0);
    EXPECT_EQ(lockAs(kOther, dir.folder(), false, true).result, FolderLock::Result::HeldByOtherUser)
        << "held: never taken over";
    EXPECT_TRUE(FolderLock::lockFileInUse(dir.folder()));
    EXPECT_EQ(FolderLock::lockFileOwner(dir.folder()), "4321") << "a user without a name";

    ::kill(holder.process, SIGKILL); // killed, it leaves its lock file behind
    ::waitpid(holder.process, nullptr, 0);
    EXPECT_EQ(lockAs(kOther, dir.folder(), false).result, FolderLock::Result::HeldByOtherUser);
    EXPECT_FALSE(FolderLock::lockFileInUse(dir.folder()));
    EXPECT_EQ(lockAs(kOther, dir.folder(), false, true).result, FolderLock::Result::Locked);
    struct stat aside {};
    ASSERT_EQ(::stat(kStaleFolderLockName, &aside), 0);
    EXPECT_EQ(aside.st_uid, kOwner);
    EXPECT_FALSE(fileExists(kFolderLockName)) << "the fresh lock went with its holder";
}

namespace {

// What the list of the system's locks says during a test: the real list changed by `g_listed`.
std::function<int(std::string&)> g_listed;

int listedForTest(std::string& text)
{
    return g_listed(text);
}

} // namespace

// A lock file counts as free only when the list of the system's locks surely shows every
// holder: a list that cannot be read (or is read from a pid namespace of its own), one that
// does not show the lock this process takes for the look, or one naming the lock file's inode
// on any device (btrfs and overlayfs name another device than stat gives) keeps it in use.
TEST_F(PosixFiles, ALockFileIsFreeOnlyWhenTheListOfLocksSurelyShowsEveryHolder)
{
    writeBytes(kFolderLockName, "");
    struct stat file {};
    ASSERT_EQ(::stat(kFolderLockName, &file), 0);
    const auto real = [](std::string& text) { return realSysIo().readLockList(text); };
    const struct {
        const char* what;
        bool held;
        std::function<int(std::string&)> list;
        bool inUse;
    } cases[] = {
        {"nobody holds it", false, real, false},
        {"held", true, real, true},
        {"a list that cannot be read", false,
         [](std::string&) {
             errno = EACCES;
             return -1;
         },
         true},
        {"a list without this process's own lock", false,
         [](std::string& text) {
             text.clear();
             return 0;
         },
         true},
        {"the lock file's lock on another device", false,
         [&file, real](std::string& text) {
             const int rc = real(text);
             text +=
                 "9: FLOCK  ADVISORY  WRITE 999 00:99:" + std::to_string(file.st_ino) + " 0 EOF\n";
             return rc;
         },
         true},
    };
    for (const auto& c : cases) {
        const int holder = ::open(kFolderLockName, O_RDONLY);
        ASSERT_GE(holder, 0);
        if (c.held) {
            ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
        }
        g_listed = c.list;
        sysIo().readLockList = listedForTest;
        EXPECT_EQ(FolderLock::lockFileInUse(dir.folder()), c.inUse) << c.what;
        sysIo() = realSysIo();
        ::close(holder);
    }
}

// A window lets go of its lock by removing the lock file only while that name is still its own
// file, never the one another window set there and locked since.
TEST_F(PosixFiles, LettingGoRemovesTheLockFileOnlyWhileItIsStillTheOneHeld)
{
    FolderLock lock;
    ASSERT_EQ(lock.lock(dir.folder()), FolderLock::Result::Locked);
    ASSERT_EQ(::rename(kFolderLockName, kStaleFolderLockName), 0);
    writeBytes(kFolderLockName, "another window's");
    lock.unlock();
    EXPECT_EQ(fileBytes(kFolderLockName), "another window's");
}

namespace {

// Stands for another user of a shared folder who, as soon as the workbook's scratch entry
// appears, moves it aside and puts a link under its name: to a private file of this user's
// where a file appeared, to a folder of the other user's where a folder did.
constexpr const char* kScratch = "~1234567890.xlsx.zip.part";

void plantLinkAtTheScratchName()
{
    struct stat info {};
    if (::lstat(kScratch, &info) != 0 || S_ISLNK(info.st_mode))
        return;
    std::filesystem::rename(kScratch, "~moved aside");
    std::filesystem::create_symlink(S_ISDIR(info.st_mode) ? "../others" : "../private", kScratch);
}

int makeFolderThenPlant(const Folder& at, const char* name)
{
    const int made = realSysIo().makeFolder(at, name);
    plantLinkAtTheScratchName();
    return made;
}

int closeThenPlant(int fd)
{
    const int closed = realSysIo().close(fd);
    plantLinkAtTheScratchName();
    return closed;
}

} // namespace

// The workbook's library opens its file by name; a link another user plants at that name never
// leads it, or the reading back, anywhere else: this user's private file outside the folder
// stays as it was, and so does the other user's folder.
TEST_F(PosixFiles, TheWorkbookNeverWritesThroughALinkPlantedAtItsScratchName)
{
    std::filesystem::create_directory(dir.path() / "folder");
    std::filesystem::create_directory(dir.path() / "others");
    writeBytes("private", "this user's own");
    const Folder folder((dir.path() / "folder").string());
    std::filesystem::current_path(dir.path() / "folder");
    example::store();
    // Whether the private file and the other user's folder are as they were.
    const auto untouched = [this] {
        return fileBytes((dir.path() / "private").string()) == "this user's own" &&
               std::filesystem::is_empty(dir.path() / "others");
    };
    for (const bool atTheFolder : {true, false}) {
        std::filesystem::remove(kScratch);
        std::filesystem::remove_all("~moved aside");
        if (atTheFolder)
            sysIo().makeFolder = makeFolderThenPlant;
        else
            sysIo().close = closeThenPlant;
        const ExportOutcome outcome = exportWorkbook(folder, "Тарвен");
        sysIo() = realSysIo();
        EXPECT_TRUE(untouched()) << atTheFolder;
        if (outcome.kind == ExportOutcome::Kind::Written)
            EXPECT_EQ(fileBytes("1234567890.xlsx").substr(0, 4), std::string("PK\x03\x04", 4));
        else
            EXPECT_FALSE(fileExists("1234567890.xlsx")) << outcome.message;
    }
}

namespace {

// A folder made as asked, with a folder already where the library will put its file, so that
// the library cannot make it.
int makeFolderWithItsFileTaken(const Folder& at, const char* name)
{
    const int made = realSysIo().makeFolder(at, name);
    std::filesystem::create_directory(std::filesystem::path(name) / "file");
    return made;
}

} // namespace

// A failure of the library that makes the workbook is told in the program's words, naming the
// workbook, with the library's own only as a detail; the library prints nothing on the
// terminal, and no workbook appears.
TEST_F(PosixFiles, AFailureOfTheWorkbooksLibraryIsToldInRussian)
{
    example::store();
    sysIo().makeFolder = makeFolderWithItsFileTaken;
    testing::internal::CaptureStderr();
    const ExportOutcome outcome = exportWorkbook(dir.folder(), "Тарвен");
    const std::string printed = testing::internal::GetCapturedStderr();
    sysIo() = realSysIo();
    EXPECT_EQ(outcome.kind, ExportOutcome::Kind::Failed);
    EXPECT_TRUE(outcome.message.starts_with(
        "Файл таблицы Excel \"1234567890.xlsx\" не записан: библиотека, которая составляет "
        "таблицу, сообщила об ошибке ("))
        << outcome.message;
    EXPECT_EQ(printed, "");
    EXPECT_FALSE(fileExists("1234567890.xlsx"));
}

// A folder renamed while the window works in it, another folder put under its old name: the
// workbook is written into the folder held, whole, nothing lands in the other one, and the
// closing note names the folder where it is now.
TEST_F(PosixFiles, TheWorkbookLandsInTheFolderHeldWhereverItWasMoved)
{
    std::filesystem::create_directory(dir.path() / "folder");
    const Folder folder((dir.path() / "folder").string());
    std::filesystem::current_path(dir.path() / "folder");
    example::store();
    std::filesystem::rename(dir.path() / "folder", dir.path() / "moved");
    std::filesystem::create_directory(dir.path() / "folder");
    const ExportOutcome outcome = exportWorkbook(folder, "Тарвен");
    EXPECT_EQ(outcome.kind, ExportOutcome::Kind::Written) << outcome.message;
    EXPECT_EQ(directoryListing(), "1234567890.xlsx tmp1.1 tmp2.1 tmp3.1");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "folder"));
    EXPECT_EQ(writtenFileNote(folder, "1234567890.xlsx", ".xlsx"),
              "\rПолный путь: " + (dir.path() / "moved" / "1234567890.xlsx").string());
}

// A folder made read-only for this user while the program works in it: a write is refused naming
// the file and the folder after the program's own text, and nothing is left behind.
TEST_F(PosixFiles, AWriteRefusedByTheFolderNamesTheFileAndTheFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    writeBytes("tmp1.1", "old\r\n");
    ASSERT_EQ(::chmod("tmp1.1", 0666), 0);
    std::filesystem::permissions(
        dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                        std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                        std::filesystem::perms::others_exec);
    const std::string said =
        runAsUser(4321, [this] { return writeWorkFile(dir.folder(), "tmp1.1", {"new"}).text(); });
    EXPECT_EQ(said, "File access denied.\rВ папку \"" + dir.folder().path() +
                        "\" этому пользователю нельзя записывать, поэтому файл \"tmp1.1\" не "
                        "записан.");
    EXPECT_EQ(directoryListing(), "tmp1.1");
    EXPECT_EQ(fileBytes("tmp1.1"), "old\r\n");
}

// The settings folder and the home folder as the environment names them, in its own bytes.
TEST(PosixPlatform, FindsTheSettingsAndHomeFoldersInTheEnvironment)
{
    const struct {
        const char* home; // nullptr: unset
        const char* config;
        std::string settings;
        std::optional<std::string> homeBytes;
    } cases[] = {
        {"/home/a", "/etc/xdg-a", "/etc/xdg-a", "/home/a"},
        {"/home/a//", nullptr, "/home/a/.config", "/home/a"},
        {"/home/\xcf\xf0", "relative", "/home/\xcf\xf0/.config", "/home/\xcf\xf0"},
        {nullptr, nullptr, "/.config", std::nullopt},
    };
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string config = savedConfig ? savedConfig : "";
    for (const auto& c : cases) {
        c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        c.config ? ::setenv("XDG_CONFIG_HOME", c.config, 1) : ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(platform::settingsFolder(), c.settings) << c.settings;
        EXPECT_EQ(platform::homeFolderBytes(), c.homeBytes) << c.settings;
    }
    ::setenv("HOME", savedHome.c_str(), 1);
    savedConfig ? ::setenv("XDG_CONFIG_HOME", config.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_FALSE(platform::namesAreUtf8());
    EXPECT_FALSE(platform::namesLimitedInCharacters());
}
