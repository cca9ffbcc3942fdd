/*
 * Checks the layer that reads and writes the program's files, from the Windows-1251 conversion and
 * the splitting into lines up to saves through a temporary file, drafts and the folder lock. The
 * tests on files work in a temporary directory and compare both the bytes and the folder listing,
 * so a leftover file fails them too. System failures come from a SysIoFault, which lives as long
 * as its scope. The test of a change made during a save instead swaps functions in the table that
 * sysIo() returns, and has to put them back itself.
 */
#include "core/workfile/cp1251.h"
#include "core/workfile/draft_file.h"
#include "core/workfile/folder_lock.h"
#include "core/workfile/limits.h"
#include "core/workfile/reader.h"
#include "core/workfile/status.h"
#include "core/workfile/sys_io.h"
#include "core/workfile/text.h"
#include "core/workfile/windows_file_rules.h"
#include "core/workfile/writer.h"
#include "support/sys_io_fault.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

TEST(Cp1251, MapsTheUpperHalfToTheCodePageCharacters)
{
    // Bytes 0x80 to 0xFF, sixteen a line; 0x98 has no character and stands for itself.
    const std::string upperHalf = "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"
                                  "ђ‘’“”•–—\xc2\x98™љ›њќћџ"
                                  "\u00a0ЎўЈ¤Ґ¦§Ё©Є«¬\u00ad®Ї"
                                  "°±Ііґµ¶·ё№є»јЅѕї"
                                  "АБВГДЕЖЗИЙКЛМНОП"
                                  "РСТУФХЦЧШЩЪЫЬЭЮЯ"
                                  "абвгдежзийклмноп"
                                  "рстуфхцчшщъыьэюя";
    std::string bytes;
    for (int b = 0x80; b <= 0xFF; ++b)
        bytes += static_cast<char>(b);
    // Both directions are held against the written table. A round trip alone would miss two
    // characters swapped in the same way in decode and encode.
    EXPECT_EQ(cp1251::decode(bytes), upperHalf);
    EXPECT_EQ(cp1251::encode(upperHalf).value(), bytes);
}

TEST(Cp1251, EveryByteSurvivesDecodeAndEncode)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(cp1251::encode(cp1251::decode(all)).value(), all);
    EXPECT_EQ(cp1251::decode("\xcf\xf0\xe8\xec\xe5\xf0 \xa8\xb8\xb9"), "Пример Ёё№");
}

TEST(Cp1251, RefusesCharactersOutsideTheEncoding)
{
    EXPECT_FALSE(cp1251::canEncode("木"));
    EXPECT_FALSE(cp1251::canEncode("ok 😀"));
    EXPECT_FALSE(cp1251::canEncode("\xff\xfe")); // not UTF-8 at all
    EXPECT_FALSE(cp1251::canEncode("\xd0"));     // cut in the middle of a character
    EXPECT_TRUE(cp1251::canEncode("Общество «Пример» — №1"));
}

TEST(LineReader, FollowsTheWorkingFileLineRules)
{
    // The expected lists run past the end of the input: reading there gives empty strings and no
    // error, so "a\r\nb\r\n" yields a, b and then "" again and again. The literal with byte 26 is
    // split in two because \x1Ac would be taken as one longer hex escape.
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
        const char* what;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b", "", ""}, "CR LF"},
        {"a\rb\rc", {"a", "b", "c", ""}, "lone CR, last line without end"},
        {"a\r\n\nb\r\n", {"a", "\nb", ""}, "only one LF after CR is skipped"},
        {"a\nb\r\n", {"a\nb", ""}, "a lone LF is part of the line"},
        {"a\r\nb\x1A"
         "c\r\n",
         {"a", "b", ""},
         "byte 26 ends the file"},
        {"", {"", ""}, "empty file reads as empty lines"},
        {"\r\n\r\n", {"", "", ""}, "empty lines"},
    };
    for (const auto& c : cases) {
        LineReader reader(c.bytes);
        for (const auto& expected : c.lines)
            EXPECT_EQ(reader.readLine(), expected) << c.what;
        EXPECT_TRUE(reader.atEnd()) << c.what;
    }
}

TEST(LineReader, ReadsLongLinesAndReportsTheEnd)
{
    const std::string longLine(100000, 'x');
    LineReader reader(longLine + "\r\n\xc0");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), longLine);
    EXPECT_FALSE(reader.atEnd());
    // Lines come back as UTF-8: the single byte 0xC0 is read as the Cyrillic letter А. It has no
    // line end, yet it counts as a line.
    EXPECT_EQ(reader.readLine(), "А");
    EXPECT_TRUE(reader.atEnd());
}

TEST(Status, NamesFailuresAsTheProgramAlwaysHas)
{
    EXPECT_EQ(Status::fromErrno(ENOENT).text(), "File not found.");
    EXPECT_EQ(Status::fromErrno(EACCES).text(), "File access denied.");
    EXPECT_EQ(Status::fromErrno(ENOSPC).text(), "Disk full.");
    EXPECT_EQ(Status::fromErrno(ENAMETOOLONG).text(), "Invalid filename.");
    EXPECT_EQ(Status::fromErrno(EMFILE).text(), "Too many open files.");
    EXPECT_EQ(Status::fromErrno(EIO).text(), "I/O error 5.");
}

// Each failure carries its kind, which a caller acts on instead of reading the text or asking
// the disk again; naming the file keeps it.
TEST(Status, TellsTheKindOfEachFailure)
{
    // Several codes can share one kind: a path through something that is no folder (ENOTDIR)
    // counts as not found, and a read-only file system (EROFS) as denied access.
    const struct {
        int err;
        Failure kind;
    } cases[] = {
        {ENOENT, Failure::NotFound},     {ENOTDIR, Failure::NotFound},
        {EACCES, Failure::AccessDenied}, {EROFS, Failure::AccessDenied},
        {ENOSPC, Failure::NoSpace},      {EIO, Failure::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Status::fromErrno(c.err).about("tmp2.1").kind(), c.kind) << c.err;
    EXPECT_EQ(Status::ok().kind(), Failure::None);
}

TEST(Text, TrimsCodesUpTo32AndParsesWholeNumbers)
{
    EXPECT_EQ(trimBlanks(" \t\r a b \n\x01"), "a b");
    EXPECT_EQ(trimBlanks("   "), "");
    int value = -1;
    EXPECT_TRUE(parseInteger("05", value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(parseInteger("-3", value));
    EXPECT_EQ(value, -3);
    // parseInteger does not trim, so " 5" is refused and blanks have to be removed beforehand. A
    // sign needs digits after it, and a single stray character refuses the whole text.
    for (const char* bad : {"", "bak", "1a", "--5", " 5", "+"})
        EXPECT_FALSE(parseInteger(bad, value)) << bad;
}

// Reparse tags as Windows defines them: only a name surrogate is a link.
TEST(WindowsFileRules, OnlyANameSurrogateReparsePointIsALink)
{
    // The deciding bit is 0x20000000. A first digit of A (binary 1010) has it set, while 9 (1001)
    // and 8 (1000) do not, so placeholders and deduplicated files count as ordinary files.
    const struct {
        const char* kind;
        std::uint32_t tag;
        bool link;
    } cases[] = {
        {"symbolic link", 0xA000000C, true},
        {"junction or mount point", 0xA0000003, true},
        {"OneDrive placeholder", 0x9000001A, false},
        {"OneDrive placeholder, another kind", 0x9000601A, false},
        {"deduplicated file", 0x80000013, false},
        {"compressed by WOF", 0x80000017, false},
        {"app execution alias", 0x8000001B, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reparseTagIsLink(c.tag), c.link) << c.kind;
}

// An operation refused while another program holds the file is tried again with growing waits,
// about a second in all, and the last error is what is reported.
TEST(WindowsFileRules, ATransientRefusalIsTriedAgainForAboutASecond)
{
    constexpr unsigned long kAccessDenied = 5, kSharingViolation = 32, kLockViolation = 33,
                            kFileNotFound = 2, kDiskFull = 112;
    // An attempt succeeds once the failures are used up: 3 failures take 4 attempts, and 9 take
    // the 10th and last. With 10 failures the attempts run out, so the error itself is the result.
    // An error that is not transient ends after one attempt, however many failures are left.
    const struct {
        unsigned long error;
        int failures; // before the attempt succeeds
        unsigned long result;
        int attempts;
    } cases[] = {
        {kSharingViolation, 0, 0, 1},
        {kSharingViolation, 3, 0, 4},
        {kAccessDenied, 9, 0, 10},
        {kLockViolation, 10, kLockViolation, 10}, // it persists: reported
        {kFileNotFound, 3, kFileNotFound, 1},     // no other program's doing: reported at once
        {kDiskFull, 3, kDiskFull, 1},
    };
    for (const auto& c : cases) {
        int attempts = 0;
        int waited = 0;
        // The wait is handed in as a function that only adds up the milliseconds, so the test
        // checks the length of the waiting without spending it.
        const unsigned long result = retryWhileTransient(
            [&]() -> unsigned long { return attempts++ < c.failures ? c.error : 0; },
            isTransientFileError, [&](int milliseconds) { waited += milliseconds; });
        EXPECT_EQ(result, c.result) << c.error << " " << c.failures;
        EXPECT_EQ(attempts, c.attempts) << c.error << " " << c.failures;
        if (c.attempts == 10)
            EXPECT_TRUE(waited >= 800 && waited <= 1200) << waited;
    }
}

TEST(WindowsFileRules, NamesAreComparedWithTheCaseOfLettersIgnored)
{
    for (const char* name : {"tmp2.1", "TMP2.1", "Tmp2.12", "tMP2."})
        EXPECT_TRUE(beginsWithIgnoringCase(name, "tmp2.")) << name;
    for (const char* name : {"tmp2", "tmp3.1", "xtmp2.1", "tmp2,1", ""})
        EXPECT_FALSE(beginsWithIgnoringCase(name, "tmp2.")) << name;
    // These two characters lie 32 apart (0x5B and 0x7B), just as "A" and "a" do, so folding case
    // by that bit alone would take them for equal.
    EXPECT_FALSE(beginsWithIgnoringCase("[1", "{")) << "only letters have a case";
}

class WorkFileWrite : public ::testing::Test {
protected:
    TempDirectory dir;
};

TEST_F(WorkFileWrite, WritesWindows1251WithCrLfAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(writeWorkFile(dir.folder(), "tmp3.1", {"12345    ", "Шины", ""}).isOk());
    EXPECT_EQ(fileBytes("tmp3.1"), "12345    \r\n\xd8\xe8\xed\xfb\r\n\r\n");
    EXPECT_EQ(directoryListing(), "tmp3.1");
}

TEST_F(WorkFileWrite, AFailedWriteKeepsThePreviousFileWhole)
{
    writeBytes("tmp2.5", "old\r\n");
    // A sync or a close can fail after all the bytes are written, and the save must count that as
    // failed too. The old file is still there at that point, because only the rename puts the new
    // one in its place.
    struct Case {
        SysIoFault::Call call;
        int err;
        const char* text;
    } cases[] = {
        {SysIoFault::Call::Open, EACCES, "File access denied."},
        {SysIoFault::Call::Write, ENOSPC, "Disk full."},
        {SysIoFault::Call::Fsync, EIO, "I/O error 5."},
        {SysIoFault::Call::Close, ENOSPC, "Disk full."},
        {SysIoFault::Call::Rename, EACCES, "File access denied."},
    };
    for (const auto& c : cases) {
        SysIoFault fault(c.call, c.err);
        const Status status = writeWorkFile(dir.folder(), "tmp2.5", {"new", "lines"});
        EXPECT_EQ(status.text(), c.text);
        EXPECT_EQ(fileBytes("tmp2.5"), "old\r\n");
        EXPECT_EQ(directoryListing(), "tmp2.5") << "no temporary file is left behind";
    }
}

TEST_F(WorkFileWrite, NeverReplacesAReadOnlyFile)
{
    namespace fs = std::filesystem;
    writeBytes("tmp1.1", "old\r\n");
    // POSIX lets a rename replace a read-only file as long as the folder can be written, so the
    // refusal has to come from a check of the file itself.
    fs::permissions("tmp1.1",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Status refused = writeWorkFile(dir.folder(), "tmp1.1", {"new"});
    EXPECT_EQ(refused.text(), "File access denied.");
    EXPECT_EQ(refused.fileName(), "tmp1.1");
    EXPECT_EQ(fileBytes("tmp1.1"), "old\r\n");
    EXPECT_EQ(directoryListing(), "tmp1.1");
}

TEST_F(WorkFileWrite, ANewFileNeverReplacesOneOfTheSameName)
{
    writeBytes("tmp2.4", "there\r\n");
    EXPECT_EQ(writeWorkFile(dir.folder(), "tmp2.4", {"new"}, Existing::Keep).text(),
              "File access denied.");
    EXPECT_EQ(fileBytes("tmp2.4"), "there\r\n");
    EXPECT_EQ(directoryListing(), "tmp2.4");
    ASSERT_TRUE(writeWorkFile(dir.folder(), "tmp2.5", {"new"}, Existing::Keep).isOk());
    EXPECT_EQ(fileBytes("tmp2.5"), "new\r\n");
    EXPECT_EQ(directoryListing(), "tmp2.4 tmp2.5");
}

TEST_F(WorkFileWrite, KeepsWithinTheLimitsItReads)
{
    // The text alone fills the limit, so its CR LF takes the file 2 bytes over it. The line of
    // kMaxWorkFileBytes - 2 further down gives a file of exactly the largest size.
    const std::string longLine(kMaxWorkFileBytes, 'a');
    EXPECT_EQ(writeWorkFile(dir.folder(), "tmp3.1", {longLine}).text(),
              "Внимание!\rСведения не сохранены: файл \"tmp3.1\" получился бы слишком большим, "
              "а рабочий файл может занимать не более 1 МБ и содержать не более 20000 строк.");
    // 20001 empty lines take 40002 bytes, far below the size limit, so here the count of lines
    // decides. The 20000 saved below are the largest count allowed.
    EXPECT_FALSE(writeWorkFile(dir.folder(), "tmp3.1", std::vector<std::string>(20001)).isOk());
    EXPECT_FALSE(fileExists("tmp3.1"));

    ASSERT_TRUE(writeWorkFile(dir.folder(), "tmp3.1", std::vector<std::string>(20000)).isOk());
    WorkFile file;
    EXPECT_TRUE(file.open(dir.folder(), "tmp3.1").isOk()) << "what is written can be read";
    const std::string almostAll(kMaxWorkFileBytes - 2, 'a');
    ASSERT_TRUE(writeWorkFile(dir.folder(), "tmp3.1", {almostAll}).isOk());
    EXPECT_TRUE(file.open(dir.folder(), "tmp3.1").isOk());
    EXPECT_EQ(file.readLine().size(), almostAll.size()) << "a long line comes back whole";

    // These files are written as raw bytes, since writeWorkFile would refuse them. One is a single
    // byte too long; the other has 20001 lone CRs, each of which ends a line, in only 20001 bytes.
    for (const std::string& huge :
         {std::string(kMaxWorkFileBytes + 1, 'a'), std::string(20001, '\r')}) {
        writeBytes("tmp2.7", huge);
        const Status status = file.open(dir.folder(), "tmp2.7");
        EXPECT_EQ(status.text(), "Файл \"tmp2.7\" слишком велик и не будет прочитан: рабочий "
                                 "файл может занимать не более 1 МБ и содержать не более 20000 "
                                 "строк.");
        EXPECT_EQ(status.fileName(), "tmp2.7");
    }
}

TEST_F(WorkFileWrite, TheTemporaryNameNeverLooksLikeAWorkingFile)
{
    EXPECT_EQ(temporaryNameFor("tmp2.5"), "~tmp2.5.part");
    EXPECT_EQ(temporaryNameFor("1234.out"), "~1234.out.part");
    EXPECT_TRUE(isTemporaryName("~tmp2.5.part"));
    // A temporary name needs the tilde, the ".part" and something between them.
    for (const char* name : {"tmp2.5.part", "~tmp2.5", "~.part", "tmp2.5"})
        EXPECT_FALSE(isTemporaryName(name)) << name;
}

TEST_F(WorkFileWrite, RefusesTextThatWindows1251CannotHold)
{
    EXPECT_FALSE(writeWorkFile(dir.folder(), "tmp3.1", {"木"}).isOk());
    EXPECT_FALSE(fileExists("tmp3.1"));
}

// The changed-file check compares a file piece by piece with what the window knows of it.
TEST_F(WorkFileWrite, TellsWhetherAFileHoldsExactlyTheBytesKnown)
{
    const std::string known = std::string(40000, 'a') + "end";
    std::string changed = known;
    // The changed byte lies in the middle, with the length and both ends the same, so only a
    // comparison of all the content finds it.
    changed[20000] = 'b';
    std::filesystem::create_directory("folder");
    const struct {
        const char* name;
        std::string bytes; // written under `name` unless empty
        bool same;
    } cases[] = {
        {"same", known, true},          {"changed", changed, false},
        {"longer", known + "x", false}, {"shorter", known.substr(1), false},
        {"missing", "", false},         {"folder", "", false},
    };
    for (const auto& c : cases) {
        if (!c.bytes.empty())
            writeBytes(c.name, c.bytes);
        EXPECT_EQ(fileHolds(dir.folder(), c.name, known), c.same) << c.name;
    }
    // The table cannot hold this case, because empty bytes there mean that nothing is written.
    writeBytes("empty", "");
    EXPECT_TRUE(fileHolds(dir.folder(), "empty", ""));
}

namespace {

// Another program writing the file "tmp1.1" just before the `g_step`-th call that writes the
// new file in its temporary place (its open, each write, its sync and its close).
int g_step = -1;
bool g_changed = false;
// Descriptor of the temporary file while it is open; -1 when there is none, and -2 during the call
// that opens it.
int g_temporary = -1;

// Only calls on the temporary file count down. With g_step at 2 the open and the first write pass,
// and the third call finds 0 and changes the file. After that the counter is negative, so the
// change happens once.
void step(int fd)
{
    if (fd == g_temporary && g_step-- == 0) {
        writeBytes("tmp1.1", "another program's\r\n");
        g_changed = true;
    }
}

int stepOpen(const Folder& at, const char* name, OpenAs how)
{
    const bool temporary = how == OpenAs::CreateNew;
    // There is no descriptor yet when the open is counted, so -2 is used to pass the comparison in
    // step().
    if (temporary)
        step(g_temporary = -2);
    const int fd = realSysIo().open(at, name, how);
    if (temporary)
        g_temporary = fd;
    return fd;
}
long stepWrite(int fd, const void* buf, std::size_t count)
{
    step(fd);
    return realSysIo().write(fd, buf, count);
}
int stepFsync(int fd)
{
    step(fd);
    return realSysIo().fsync(fd);
}
int stepClose(int fd)
{
    step(fd);
    if (fd == g_temporary)
        g_temporary = -1; // the number may be given to the next file opened
    return realSysIo().close(fd);
}

} // namespace

// Another program changes the file at any step of writing the new one (while it is written and
// synced, which takes a while on a loaded disk): the save is refused with the message of a
// changed file, and the other program's file stays as it is.
TEST_F(WorkFileWrite, AChangeWhileTheNewFileIsWrittenRefusesTheSave)
{
    // No end is set: each round moves the change one call later, until the save finishes before
    // the count runs out. If the save takes one write, rounds 0 to 3 hit the open, the write, the
    // sync and the close, and round 4 ends the loop with a save that succeeds.
    for (int at = 0;; ++at) {
        writeBytes("tmp1.1", "read by the window\r\n");
        KnownContent known = std::string("read by the window\r\n");
        g_step = at;
        g_changed = false;
        g_temporary = -1;
        SysIo& io = sysIo();
        io.open = stepOpen;
        io.write = stepWrite;
        io.fsync = stepFsync;
        io.close = stepClose;
        const Status saved =
            writeWorkFile(dir.folder(), "tmp1.1", {"saved"}, Existing::Replace, &known);
        // Restored before the checks and the next round's writeBytes, so that their own file calls
        // cannot be counted as steps.
        io = realSysIo();
        if (!g_changed) {
            EXPECT_TRUE(saved.isOk());
            EXPECT_GE(at, 4) << "the open, a write, the sync and the close";
            break;
        }
        EXPECT_EQ(saved.kind(), Failure::ChangedElsewhere) << "changed at step " << at;
        EXPECT_EQ(fileBytes("tmp1.1"), "another program's\r\n") << at;
        EXPECT_EQ(directoryListing(), "tmp1.1") << at;
    }
}

TEST_F(WorkFileWrite, ReportsAMissingFileOnRead)
{
    WorkFile file;
    EXPECT_EQ(file.open(dir.folder(), "tmp1.1").text(), "File not found.");
    writeBytes("tmp1.1", "x\r\n");
    // The fault is set after the file is written, so it meets the read. open() takes in the
    // content itself, which is why a read error shows there.
    SysIoFault fault(SysIoFault::Call::Read, EIO);
    EXPECT_EQ(file.open(dir.folder(), "tmp1.1").text(), "I/O error 5.");
}

// A file is read whole whatever its size, whether one read takes it or several do, and a read
// that fails part of the way is reported.
TEST_F(WorkFileWrite, ReadsEverySizeWholeAndReportsAFailureAfterTheFirstRead)
{
    for (size_t size : {size_t(0), size_t(1), size_t(1299), size_t(65535), size_t(65536),
                        size_t(65537), size_t(300000), kMaxWorkFileBytes}) {
        std::string bytes(size, '\0');
        // The pattern repeats after 23 bytes, which does not divide 65536 (the remainder is 9), so
        // a block of that size lost, doubled or swapped changes the text.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>('a' + i % 23);
        writeBytes("tmp2.4", bytes);
        // The buffer starts with other content, which must be replaced and not added to, even by
        // an empty file.
        std::string read = "left over";
        ASSERT_TRUE(readFileBytes(dir.folder(), "tmp2.4", read).isOk()) << size;
        EXPECT_EQ(read, bytes) << size;
    }
    writeBytes("tmp2.4", std::string(100000, 'a'));
    // The 1 lets one read succeed first, so the failure comes when part of the file is already in.
    SysIoFault fault(SysIoFault::Call::Read, EIO, 1);
    std::string read;
    const Status status = readFileBytes(dir.folder(), "tmp2.4", read);
    EXPECT_EQ(status.text(), "I/O error 5.");
    EXPECT_EQ(status.fileName(), "tmp2.4");
}

namespace {

DraftFound draftLines(std::vector<std::string> lines)
{
    return {DraftFound::Kind::Lines, std::move(lines), {}};
}

DraftFound damagedDraft(std::string problem)
{
    return {DraftFound::Kind::Damaged, {}, std::move(problem)};
}

} // namespace

// gtest finds PrintTo by the type of its argument, so it has to stand in the namespace of
// DraftFound and not in the unnamed one. Lines go through PrintToString, which shows control
// characters as escapes.
void PrintTo(const DraftFound& found, std::ostream* os)
{
    *os << static_cast<int>(found.kind) << " [" << found.problem << "]";
    for (const std::string& line : found.lines)
        *os << " {" << ::testing::PrintToString(line) << "}";
}

// A draft keeps any typed text, Windows-1251 or not, line breaks and control characters
// included, and is read back only as one.
TEST_F(WorkFileWrite, ADraftKeepsWhatWasTypedAndIsReadOnlyAsADraft)
{
    const std::string name = "~tarven-draft-x";
    // A line feed ends each line in the file, so control characters inside a line are written as a
    // backslash, x and two hex digits. A backslash itself is doubled; otherwise a typed \x0A would
    // come back as a line break. The string with a zero byte is given its length, because the zero
    // would end the literal early.
    const struct {
        std::vector<std::string> lines;
        const char* bytes;
    } cases[] = {
        {{"edit", "", "Пыль 木", " "}, "tarven-draft 2\nedit\n\nПыль 木\n \n"},
        {{"ООО\r\"Ромашка\"", "Общество\nс ограниченной", "a\r\nb"},
         "tarven-draft 2\nООО\\x0D\"Ромашка\"\nОбщество\\x0Aс ограниченной\na\\x0D\\x0Ab\n"},
        {{std::string("x\x1Ay\0z", 5), "\t\x7F", "C:\\x41\\"},
         "tarven-draft 2\nx\\x1Ay\\x00z\n\\x09\\x7F\nC:\\\\x41\\\\\n"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeDraft(dir.folder(), name, c.lines).isOk());
        EXPECT_EQ(fileBytes(name), c.bytes);
        EXPECT_EQ(readDraft(dir.folder(), name), draftLines(c.lines)) << c.bytes;
    }

    writeBytes(name, "tarven-draft 1\nedit\nC:\\x41\n");
    EXPECT_EQ(readDraft(dir.folder(), name), draftLines({"edit", "C:\\x41"}))
        << "a draft of the first format is read as it was written";
    // The reader takes only what the writer produces. A missing last line feed shows a file cut
    // short, and even a complete escape is refused if it names a character that the writer leaves
    // as it is, such as \x41 for A.
    for (const char* other :
         {"edit\n", "tarven-draft 2\nedit", "", "tarven-draft 2\na\\b\n", "tarven-draft 2\n\\x4\n",
          "tarven-draft 2\n\\xg0\n", "tarven-draft 2\n\\\n", "tarven-draft 2\n\\xFF\n",
          "tarven-draft 2\n\\x41\n"}) {
        writeBytes(name, other);
        EXPECT_EQ(readDraft(dir.folder(), name),
                  damagedDraft("это не черновик программы, или он записан не до конца."))
            << other;
    }
    removeDraft(dir.folder(), name);
    EXPECT_FALSE(fileExists(name));
    EXPECT_EQ(readDraft(dir.folder(), name), DraftFound{});
}

// A draft the program writes it can always read back: an entry of a record file's largest size
// in Cyrillic letters takes two bytes a letter in the draft, and is read back whole; a draft
// too large for that is refused when written, never found damaged later.
TEST_F(WorkFileWrite, EveryDraftWrittenCanBeReadBack)
{
    const std::string name = "~tarven-draft-tsOthod";
    std::string letters;
    // Each letter takes two bytes in UTF-8, so the two texts make a draft of about 2.4 million
    // bytes, well above the 1 MB allowed to a working file.
    for (int i = 0; i < 600000; ++i)
        letters += "Ж";
    const std::vector<std::string> lines = {"edit", "3", letters, letters};
    ASSERT_TRUE(writeDraft(dir.folder(), name, lines).isOk());
    EXPECT_EQ(readDraft(dir.folder(), name), draftLines(lines));

    // Each of these characters takes four bytes once escaped: 4 × 4194305 is 16777220, which is 4
    // bytes above 16 MB, though the text typed is only about 4 MB. The size has to be judged after
    // escaping.
    std::string controls(4 * 1024 * 1024 + 1, '\x01');
    const Status refused = writeDraft(dir.folder(), name, {"new", controls, ""});
    EXPECT_EQ(refused.text(),
              "ввод слишком велик для черновика (больше 16 МБ), его можно только сохранить.");
    EXPECT_EQ(readDraft(dir.folder(), name), draftLines(lines)) << "the earlier draft stays";
}

// A draft that cannot be restored is moved aside, whatever it is, and a draft write cut short
// leaves nothing behind after the next start.
TEST_F(WorkFileWrite, DraftsThatCannotBeRestoredGoAsideAndLeftoversGo)
{
    const std::string name = "~tarven-draft-tsOthod";
    std::filesystem::create_directory(name);
    EXPECT_EQ(readDraft(dir.folder(), name),
              damagedDraft("\"~tarven-draft-tsOthod\" не обычный файл, поэтому программа его не "
                           "читает и не заменяет."));
    std::string aside;
    ASSERT_TRUE(setDraftAside(dir.folder(), name, aside).isOk());
    EXPECT_EQ(aside, "~tarven-draft-tsOthod.damaged");
    EXPECT_EQ(directoryListing(), "~tarven-draft-tsOthod.damaged");
    EXPECT_EQ(readDraft(dir.folder(), name), DraftFound{});
#ifndef _WIN32
    // The target is a valid draft, so only the link itself can make the result Damaged.
    writeBytes("elsewhere", "tarven-draft 2\nnew\n");
    std::filesystem::create_symlink("elsewhere", name);
    EXPECT_EQ(readDraft(dir.folder(), name).kind, DraftFound::Kind::Damaged)
        << "never read through a link";
    std::filesystem::remove(name);
    std::filesystem::remove("elsewhere");
#endif
    {
        SysIoFault fault(SysIoFault::Call::Rename, EIO);
        // This draft outlives the failed rename and is the one that the first round of the loop
        // below sets aside.
        writeBytes(name, "x");
        EXPECT_EQ(setDraftAside(dir.folder(), name, aside).text(), "I/O error 5.");
        EXPECT_TRUE(fileExists(name));
    }
    // A second draft set aside never takes the place of the first, nor a third of either.
    for (const char* next :
         {"~tarven-draft-tsOthod.2.damaged", "~tarven-draft-tsOthod.3.damaged"}) {
        ASSERT_TRUE(setDraftAside(dir.folder(), name, aside).isOk());
        EXPECT_EQ(aside, next);
        EXPECT_EQ(fileBytes(aside), "x");
        writeBytes(name, "x");
    }
    EXPECT_TRUE(std::filesystem::is_directory("~tarven-draft-tsOthod.damaged"));

    // The name is what temporaryNameFor gives for a draft: a tilde put before a name that already
    // begins with one. Only this file is removed; the drafts set aside stay.
    writeBytes("~~tarven-draft-tsPredpr.part", "tarven-draft 2\n");
    writeBytes("~tmp1.1.part", "a working file's, left to its own rules");
    removeDraftLeftovers(dir.folder());
    EXPECT_EQ(directoryListing(), "~tarven-draft-tsOthod ~tarven-draft-tsOthod.2.damaged "
                                  "~tarven-draft-tsOthod.3.damaged ~tarven-draft-tsOthod.damaged "
                                  "~tmp1.1.part");
}

TEST_F(WorkFileWrite, AFolderIsLockedOnceAndTheLockFileGoesWithTheLock)
{
    FolderLock lock;
    ASSERT_EQ(lock.lock(dir.folder()), FolderLock::Result::Locked);
    // The lock belongs to the object, not to the process: a second object in the same program is
    // refused too.
    FolderLock second;
    EXPECT_EQ(second.lock(dir.folder()), FolderLock::Result::Elsewhere);
    lock.unlock();
    EXPECT_FALSE(std::filesystem::exists(kFolderLockName));
    EXPECT_EQ(second.lock(dir.folder()), FolderLock::Result::Locked);
}

// A folder under the lock file's name is not taken for the lock, nor for a read-only folder.
TEST_F(WorkFileWrite, AFolderUnderTheLockFilesNameIsNoLock)
{
    std::filesystem::create_directory(kFolderLockName);
    FolderLock lock;
    EXPECT_EQ(lock.lock(dir.folder()), FolderLock::Result::Unlockable);
    EXPECT_TRUE(std::filesystem::is_directory(kFolderLockName));
}
