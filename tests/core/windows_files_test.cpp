// What only Windows has: its error codes, and files that other programs hold open.
#include "core/workfile/reader.h"
#include "core/workfile/status.h"
#include "core/workfile/windows_text.h"
#include "core/workfile/writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <windows.h>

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
