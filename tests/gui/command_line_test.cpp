// The command line: help, version, the working directory, and the export without a window.
#include "core/production_waste/record_delete.h"
#include "core/workfile/platform.h"
#include "core/workfile/writer.h"
#include "support/sys_io_fault.h"
#include "support/temp_dir.h"
#include "support/worked_example.h"
#include "window/app/command_line.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

// What a call printed on one stream.
class Captured {
public:
    // A temporary file takes the place of stdout or stderr, since the functions under test print
    // to a std::FILE*. Closing it in the destructor also removes it.
    Captured() : m_file(std::tmpfile()) {}
    ~Captured() { std::fclose(m_file); }
    std::FILE* stream() { return m_file; }
    std::string text()
    {
        // Buffered output has to reach the file before the position moves back to the start.
        // Because each call rewinds, text() returns everything printed so far, also when called
        // again.
        std::fflush(m_file);
        std::rewind(m_file);
        std::string all;
        // c is an int because EOF must stay distinct from the byte 0xFF, which is the letter "я"
        // in Windows-1251.
        for (int c; (c = std::fgetc(m_file)) != EOF;)
            all += static_cast<char>(c);
        return all;
    }

private:
    std::FILE* m_file;
};

// Puts a program name in front, as argv[0] would be, so parse({"dir"}) hands over {"tarven",
// "dir"} and the parser must not take the first element for a directory.
CommandLine parse(std::initializer_list<const char*> args)
{
    std::vector<std::string> arguments = {"tarven"};
    arguments.insert(arguments.end(), args.begin(), args.end());
    return parseCommandLine(arguments);
}

} // namespace

TEST(CommandLine, TellsWhatIsAskedFor)
{
    using Action = CommandLine::Action;
    EXPECT_EQ(parse({}).action, Action::Window);
    EXPECT_EQ(parse({}).directory, "");
    EXPECT_EQ(parse({"/data/завод"}).directory, "/data/завод");
    // In UTF-8 the lead byte 0xCF needs a continuation byte from 0x80 to 0xBF, and 0xF0 is none.
    // Decoding the argument to text and back would lose the name, so it has to pass through as raw
    // bytes.
    EXPECT_EQ(parse({"/data/\xcf\xf0\xe8\xec\xe5\xf0"}).directory, "/data/\xcf\xf0\xe8\xec\xe5\xf0")
        << "a name that is no UTF-8 keeps its bytes";
    EXPECT_EQ(parse({"--export"}).action, Action::Export);
    const CommandLine both = parse({"--export", "dir"});
    EXPECT_EQ(both.action, Action::Export);
    EXPECT_EQ(both.directory, "dir");
    EXPECT_EQ(parse({"--xlsx", "dir"}).action, Action::Workbook);
    EXPECT_EQ(parse({"--xlsx", "dir"}).directory, "dir");
    EXPECT_EQ(parse({"--version"}).text, "Тарвен 3.1.0");
    const CommandLine help = parse({"--help"});
    EXPECT_EQ(help.action, Action::Help);
    EXPECT_TRUE(help.text.startsWith("Использование: tarven [параметры] [КАТАЛОГ]"));
    EXPECT_TRUE(help.text.contains("--export"));
    EXPECT_TRUE(help.text.contains("--xlsx"));
    EXPECT_EQ(parse({"-h"}).action, Action::Help);
    // An unknown option, a second directory, and two export modes at once. Each is an error that
    // ends by pointing to the help; none is settled by picking one of the arguments.
    for (auto wrong : {parse({"--bogus"}), parse({"a", "b"}), parse({"--export", "--xlsx"})}) {
        EXPECT_EQ(wrong.action, Action::Error);
        EXPECT_TRUE(wrong.text.endsWith("Справка: tarven --help"));
    }
}

TEST(CommandLine, RefusesADirectoryThatIsNotThere)
{
    // Comes first because the relative names below resolve against the current directory, which is
    // this temporary one, as the current_path() check further down confirms.
    TempDirectory dir;
    writeBytes("file", "");
    Captured err;
    for (const char* bad : {"missing", "file"})
        EXPECT_FALSE(openDirectory(bad, err.stream()));
    EXPECT_EQ(err.text(), "Папка \"missing\" не найдена или недоступна.\n"
                          "Папка \"file\" не найдена или недоступна.\n");
    // A name as the system passes it: UTF-8 on Windows, any bytes elsewhere, here Windows-1251.
#ifdef _WIN32
    const std::string name = "Пример";
    // On Windows a path built from plain char is decoded with the system code page, so the u8
    // literal is needed to name the same folder as the UTF-8 bytes in name.
    const std::filesystem::path folder = u8"Пример";
#else
    const std::string name = "\xcf\xf0\xe8\xec\xe5\xf0"; // "Пример", no UTF-8
    const std::filesystem::path folder = name;
#endif
    std::filesystem::create_directory(folder);
    const std::unique_ptr<WorkFolder> opened = openDirectory(name, err.stream());
    ASSERT_TRUE(opened);
    EXPECT_EQ(platform::pathOf(opened->folder().path()), dir.path() / folder);
    EXPECT_EQ(std::filesystem::current_path(), dir.path()) << "the current directory stays";
    // What is written there lands in that folder, whatever the current directory.
    EXPECT_TRUE(writeWorkFile(opened->folder(), "tmp3.1", {"1"}).isOk());
    // Binary mode keeps the line ending visible: the one line "1" must be stored with CR and LF
    // after it.
    std::ifstream written(folder / "tmp3.1", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "1\r\n");
}

class CommandLineExport : public ::testing::Test {
protected:
    // Exports, or writes the workbook; returns the exit code and keeps what was printed.
    int run(bool workbook = false)
    {
        // New captures for each run, so a test that runs several times finds only the last run's
        // output in out and err.
        Captured outStream, errStream;
        const auto write = workbook ? workbookFromCommandLine : exportFromCommandLine;
        const int code = write(WorkFolder(dir.folder()), outStream.stream(), errStream.stream());
        out = outStream.text();
        err = errStream.text();
        return code;
    }
    TempDirectory dir;
    std::string out;
    std::string err;
};

TEST_F(CommandLineExport, WritesTheWorkedExampleAsTheButtonDoes)
{
    example::store();
    // The remark about the INN goes to the error stream but does not stop the export, so the code
    // is still 0.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(out, "Внимание!\nВсе введенные вами данные сохранены в файле \n1234567890.out\n");
    EXPECT_EQ(err, "Замечание: Предприятие: контрольное число ИНН «1234567890» не сходится\n")
        << "what the check of all data finds, as warnings";
    // The exported lines carry the current date, so the expected ones are built with it at run
    // time.
    const std::string today = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
    EXPECT_EQ(fileBytes("1234567890.out"), cp1251Lines(example::exportLines(today)));
}

TEST_F(CommandLineExport, WritesTheWorkbookWithTheSameWords)
{
    example::store();
    EXPECT_EQ(run(true), 0);
    EXPECT_EQ(out, "Таблица Excel сохранена в файле \n1234567890.xlsx\n");
    EXPECT_EQ(err, "Замечание: Предприятие: контрольное число ИНН «1234567890» не сходится\n");
    EXPECT_EQ(fileBytes("1234567890.xlsx").substr(0, 2), "PK");
    EXPECT_EQ(directoryListing(), "1234567890.xlsx tmp1.1 tmp2.1 tmp3.1");
}

TEST_F(CommandLineExport, RefusesAndWritesNothing)
{
    // Each case plants one state in an emptied folder, next to the refusal the plain export prints
    // for it. The workbook's wording is derived in the loop.
    const struct {
        std::function<void()> plant;
        const char* message;
    } cases[] = {
        {[] {}, "Внимание!\nНезаполнены следующие разделы:\nСведения о производителе отходов\n"
                "Сведения об отходах производства\nПеречень отходов потребления\n"
                "Введите все необходимые данные!\n"},
        {[] {
             example::store();
             std::filesystem::remove("tmp1.1");
         },
         "Внимание!\nНезаполнены следующие разделы:\nСведения о производителе отходов\n"
         "Введите все необходимые данные!\n"},
        {[] {
             example::store();
             writeBytes("tmp1.1", cp1251Lines({"Без ИНН"}));
         },
         "Введите ИНН предприятия!\n"},
        {[] {
             // An empty journal is enough: the file's presence alone marks a deletion as
             // unfinished and blocks the export.
             example::store();
             writeBytes(kDeleteJournal, "");
         },
         "Внимание!\nУдаление отхода производства не завершено, поэтому экспортный файл не "
         "записан.\nЗапустите программу заново: при запуске она завершит удаление.\n"},
        {[] {
             // A directory under the lock's name keeps the program from taking its lock there.
             example::store();
             std::filesystem::create_directory("~tarven.lock");
         },
         "Внимание!\nПапку не удалось заблокировать для этого окна, поэтому экспортный файл "
         "сохранить нельзя.\nУдалите файл \"~tarven.lock\" из папки предприятия и запустите "
         "программу снова.\n"},
    };
    for (const bool workbook : {false, true}) {
        for (const auto& c : cases) {
            clearDirectory();
            c.plant();
            // Taken after planting, so comparing it with the listing after the run shows that the
            // refusal neither added nor removed a file.
            const std::string before = directoryListing();
            EXPECT_EQ(run(workbook), 1);
            // The workbook's refusals name what it writes.
            std::string message = c.message;
            // Only the last two messages contain the phrase; for the others find returns npos and
            // the text stays. Sizes are in bytes, as replace expects: 14 Cyrillic letters of two
            // bytes and a space make 29.
            if (const size_t at = message.find("экспортный файл"); workbook && at != message.npos)
                message.replace(at, std::string("экспортный файл").size(), "файл таблицы Excel");
            EXPECT_EQ(err, message);
            EXPECT_EQ(out, "");
            EXPECT_EQ(directoryListing(), before);
            // The listing leaves a lock out, and so does clearing the folder.
            std::filesystem::remove_all("~tarven.lock");
        }
    }
}

TEST_F(CommandLineExport, AFailedWriteLeavesNoFile)
{
    example::store();
    writeBytes("1234567890.out", "earlier");
    {
        SysIoFault fault(SysIoFault::Call::Write, ENOSPC);
        EXPECT_EQ(run(), 1);
    }
    EXPECT_EQ(err, "Disk full.\n");
    // The output of an earlier export survives the failed one unchanged, and the listing shows no
    // partial file beside it.
    EXPECT_EQ(fileBytes("1234567890.out"), "earlier");
    EXPECT_EQ(directoryListing(), "1234567890.out tmp1.1 tmp2.1 tmp3.1");
}
