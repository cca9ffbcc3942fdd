// What only Windows has: its error codes, and files that other programs hold open.
#include "core/production_waste/record_delete.h"
#include "core/production_waste/record_file.h"
#include "core/workfile/directory.h"
#include "core/workfile/folder_lock.h"
#include "core/workfile/platform.h"
#include "core/workfile/reader.h"
#include "core/workfile/status.h"
#include "core/workfile/windows_text.h"
#include "core/workfile/writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

TEST(WindowsErrors, AreNamedAsTheProgramNamesFailures)
{
    const struct {
        DWORD code;
        const char* text;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, "File not found."},
        {ERROR_PATH_NOT_FOUND, "File not found."},
        {ERROR_ACCESS_DENIED, "File access denied."},
        {ERROR_SHARING_VIOLATION, "File access denied."},
        {ERROR_WRITE_PROTECT, "File access denied."},
        {ERROR_DISK_FULL, "Disk full."},
        {ERROR_HANDLE_DISK_FULL, "Disk full."},
        {ERROR_INVALID_NAME, "Invalid filename."},
        {ERROR_TOO_MANY_OPEN_FILES, "Too many open files."},
        {ERROR_CRC, "I/O error 5."},
    };
    for (const auto& c : cases) {
        ::SetLastError(c.code);
        EXPECT_EQ(Status::fromErrno(errnoForLastError()).text(), c.text) << c.code;
    }
}

// Wine takes paths of any length as they are, Windows only in the long form.
TEST(WindowsPaths, APathBeyondMaxPathTakesTheLongForm)
{
    const std::string deep(250, 'a');
    const std::wstring wideDeep(250, L'a');
    const struct {
        std::string path;
        std::wstring system;
    } cases[] = {
        {"C:/Users/u/Documents/tmp1.1", L"C:/Users/u/Documents/tmp1.1"},
        {"C:/" + deep + "/tmp1.1", L"\\\\?\\C:\\" + wideDeep + L"\\tmp1.1"},
        {"//server/share/" + deep, L"\\\\?\\UNC\\server\\share\\" + wideDeep},
        {"\\\\?\\C:\\" + deep, L"\\\\?\\C:\\" + wideDeep},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(widePathOf(c.path) == c.system) << c.path;
}

class WindowsFiles : public ::testing::Test {
protected:
    TempDirectory dir;
};

TEST_F(WindowsFiles, AFileAnotherProgramHoldsIsNeitherReplacedNorLeftHalfWritten)
{
    writeBytes("tmp3.1", "old\r\n");
    // As a spreadsheet or an editor holds a file it has open: nobody else may write, rename
    // or delete it.
    const HANDLE held = ::CreateFileW(L"tmp3.1", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(writeWorkFile(dir.folder(), "tmp3.1", {"new"}).text(), "File access denied.");
    std::string bytes;
    EXPECT_TRUE(readFileBytes(dir.folder(), "tmp3.1", bytes).isOk()) << "reading it is allowed";
    ::CloseHandle(held);
    EXPECT_EQ(fileBytes("tmp3.1"), "old\r\n");
    EXPECT_EQ(directoryListing(), "tmp3.1") << "no temporary file is left behind";
    EXPECT_TRUE(writeWorkFile(dir.folder(), "tmp3.1", {"new"}).isOk()) << "once it is let go";
    EXPECT_EQ(fileBytes("tmp3.1"), "new\r\n");
}

namespace {

// Holds `name` as a scanner that opened it would, so that nobody may replace, rename or delete
// it, and lets go after `milliseconds`.
std::thread holdFor(const wchar_t* name, int milliseconds)
{
    const HANDLE held = ::CreateFileW(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(held, INVALID_HANDLE_VALUE);
    return std::thread([held, milliseconds] {
        ::Sleep(static_cast<DWORD>(milliseconds));
        ::CloseHandle(held);
    });
}

} // namespace

// A file held for a moment after it was written, as an antivirus scanner or OneDrive does, is
// waited for: the save and a deletion's renumbering go through.
TEST_F(WindowsFiles, AFileHeldForAMomentIsWaitedFor)
{
    writeBytes("tmp3.1", "old\r\n");
    std::thread scanner = holdFor(L"tmp3.1", 300);
    EXPECT_TRUE(writeWorkFile(dir.folder(), "tmp3.1", {"new"}).isOk());
    scanner.join();
    EXPECT_EQ(fileBytes("tmp3.1"), "new\r\n");

    for (const char* name : {"tmp2.1", "tmp2.2", "tmp2.3"})
        writeBytes(name, name);
    scanner = holdFor(L"tmp2.3", 300);
    EXPECT_EQ(deleteRecord(dir.folder(), 1, 3).outcome, DeleteOutcome::Deleted);
    scanner.join();
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp3.1");
    EXPECT_EQ(fileBytes("tmp2.1"), "tmp2.2");
    EXPECT_EQ(fileBytes("tmp2.2"), "tmp2.3");
}

// Windows takes names in any case for one: record files renamed by hand in capitals are
// counted, read and moved as the system finds them.
TEST_F(WindowsFiles, RecordFilesAreFoundInAnyCase)
{
    writeBytes("TMP2.1", "first");
    writeBytes("Tmp2.2", "second");
    int count = 0;
    ASSERT_TRUE(countRecordFiles(dir.folder(), count).isOk());
    EXPECT_EQ(count, 2);
    const LoadedRecords loaded = loadStoredRecords(dir.folder());
    ASSERT_TRUE(loaded.status.isOk());
    ASSERT_EQ(loaded.records.size(), 2u);
    EXPECT_EQ(*loaded.records[1], "second");
    EXPECT_EQ(deleteRecord(dir.folder(), 1, 2).outcome, DeleteOutcome::Deleted);
    EXPECT_EQ(fileBytes("tmp2.1"), "second");
    ASSERT_TRUE(countRecordFiles(dir.folder(), count).isOk());
    EXPECT_EQ(count, 1);
}

// A folder whose path is longer than MAX_PATH, as long Cyrillic names in a deep Documents
// folder make it, is worked in as any other.
TEST_F(WindowsFiles, AFolderBeyondMaxPathIsWorkedIn)
{
    // "ООО Предприятие с длинным названием"
    const std::wstring level = L"\u041E\u041E\u041E \u041F\u0440\u0435\u0434\u043F\u0440"
                               L"\u0438\u044F\u0442\u0438\u0435 \u0441 \u0434\u043B\u0438"
                               L"\u043D\u043D\u044B\u043C \u043D\u0430\u0437\u0432\u0430"
                               L"\u043D\u0438\u0435\u043C";
    std::filesystem::path deep = std::filesystem::current_path();
    std::vector<std::wstring> made; // in the long form, which the system takes at any length
    while (deep.wstring().size() < 300) {
        deep /= level;
        made.push_back(L"\\\\?\\" + deep.wstring());
        ASSERT_TRUE(::CreateDirectoryW(made.back().c_str(), nullptr));
    }
    {
        const Folder folder(platform::nameOf(deep));
        ASSERT_TRUE(folder.isOpen());
        FolderLock lock;
        EXPECT_EQ(lock.lock(folder), FolderLock::Result::Locked);
        EXPECT_TRUE(writeWorkFile(folder, "tmp2.1", {"record"}).isOk());
        std::string bytes;
        EXPECT_TRUE(readFileBytes(folder, "tmp2.1", bytes).isOk());
        EXPECT_EQ(bytes, "record\r\n");
        int count = 0;
        EXPECT_TRUE(countRecordFiles(folder, count).isOk());
        EXPECT_EQ(count, 1);
        EXPECT_EQ(deleteRecord(folder, 1, 1).outcome, DeleteOutcome::Deleted);
        EXPECT_FALSE(entryExists(folder, "tmp2.1"));
    }
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder)
        EXPECT_TRUE(::RemoveDirectoryW(folder->c_str()));
}
