// A working file that cannot be read at start-up stops the start there, and every section left
// unread refuses to be changed, so that no save replaces data the window never loaded.
#include "core/production_waste/record_delete.h"
#include "gui/gui_test_base.h"
#include "support/record_bytes.h"
#include "support/sys_io_fault.h"
#include "support/worked_example.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

enum Section { Producer, Production, Consumption };

struct Trigger {
    const char* what;
    std::function<void()> plant;                        // changes the files before the start
    std::function<std::unique_ptr<SysIoFault>()> fault; // fails one call during the start
    const char* error;                                  // the error box at start-up
    const char* unread;                                 // the file named in the refusals
    Section firstUnread;
};

std::string record(const std::string& name)
{
    return recordFileBytes({.name = name, .hazardClass = "1", .components = {"", "", ""}});
}

std::string sectionRefusal(const std::string& file)
{
    return "Внимание!\rПри запуске программы не удалось прочитать файл \"" + file +
           "\", поэтому сведения этого раздела загружены не полностью и изменять их нельзя: "
           "сохранение заменило бы данные, которые программа не прочитала.\rУстраните причину "
           "ошибки и запустите программу заново.";
}

// The refusal of the export or of the report, `notWritten` naming which.
std::string exportRefusal(const std::string& file, const std::string& notWritten)
{
    return "Внимание!\rПри запуске программы не удалось прочитать файл \"" + file + "\", поэтому " +
           notWritten +
           " не записан.\rУстраните причину ошибки и запустите "
           "программу заново.";
}

const char* const kTooLarge = "слишком велик и не будет прочитан: рабочий файл может занимать не "
                              "более 1 МБ и содержать не более 20000 строк.";

const Trigger kTriggers[] = {
    {"a stray tmp2.bak", [] { writeBytes("tmp2.bak", "x"); }, nullptr,
     "'bak' is not a valid integer value.", "tmp2.bak", Production},
    {"a gap in the numbers", [] { std::filesystem::remove("tmp2.2"); }, nullptr, "File not found.",
     "tmp2.2", Production},
    {"tmp1.1 unreadable once", nullptr,
     [] { return std::make_unique<SysIoFault>(SysIoFault::Call::Read, EIO, 0, 1); }, "I/O error 5.",
     "tmp1.1", Producer},
    {"tmp2.2 unreadable once", nullptr,
     [] { return std::make_unique<SysIoFault>(SysIoFault::Call::Open, EACCES, 2, 1); },
     "File access denied.", "tmp2.2", Production},
    {"a huge record file", [] { writeBytes("tmp2.3", std::string(20001, '\r')); }, nullptr, nullptr,
     "tmp2.3", Production},
    {"a huge tmp3.1", [] { writeBytes("tmp3.1", std::string(1024 * 1024 + 1, 'x')); }, nullptr,
     nullptr, "tmp3.1", Consumption},
    {"a FIFO as tmp3.1, or a folder where there are no FIFOs",
     [] {
         std::filesystem::remove("tmp3.1");
#ifdef _WIN32
         std::filesystem::create_directory("tmp3.1");
#else
         ASSERT_EQ(::mkfifo("tmp3.1", 0644), 0);
#endif
     },
     nullptr, "\"tmp3.1\" не обычный файл, поэтому программа его не читает и не заменяет.",
     "tmp3.1", Consumption},
};

} // namespace

class StartupFailureTest : public GuiTest {};
class StartupTriggerTest : public GuiTest, public ::testing::WithParamInterface<Trigger> {};

TEST_P(StartupTriggerTest, NoSectionLeftUnreadCanBeSavedOver)
{
    const Trigger& t = GetParam();
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    for (int n = 1; n <= 3; ++n)
        writeBytes("tmp2." + std::to_string(n), record("Отход " + std::to_string(n)));
    writeBytes("tmp3.1", cp1251Lines(example::consumptionLines()));
    if (t.plant)
        t.plant();
    const std::string stored = everyFile();
    {
        const auto fault = t.fault ? t.fault() : nullptr;
        form();
    }
    const std::string error =
        t.error ? std::string(t.error) : "Файл \"" + std::string(t.unread) + "\" " + kTooLarge;
    EXPECT_EQ(takeErrors(), QStringList{QString::fromStdString(error)}) << t.what;

    const struct {
        Section section;
        int page;
        const char* entry;
    } entries[] = {
        {Production, kProductionWastePage, "bNewOthod"},
        {Consumption, kConsumptionWastePage, "bNewPer"},
        {Producer, kProducerPage, "beditPredpr"}, // last: its page is left only by a save
    };
    for (const auto& e : entries) {
        clickTab(e.page);
        click(e.entry);
        if (e.section >= t.firstUnread) {
            EXPECT_EQ(takeMessages(), QStringList{QString::fromStdString(sectionRefusal(t.unread))})
                << t.what << " " << e.entry;
            EXPECT_FALSE(pageIsHeld()) << t.what << " " << e.entry;
        } else {
            EXPECT_TRUE(messages.empty()) << t.what << " " << e.entry;
            EXPECT_TRUE(pageIsHeld()) << t.what << " " << e.entry;
            click(e.page == kProducerPage          ? "bSavePredpr"
                  : e.page == kProductionWastePage ? "bDelOthod"
                                                   : "bCancelPer");
        }
    }
    clickTab(kExportPage);
    click("ballsave");
    EXPECT_EQ(takeMessages(),
              QStringList{QString::fromStdString(exportRefusal(t.unread, "экспортный файл"))})
        << t.what;
    click("bReport");
    EXPECT_EQ(takeMessages(),
              QStringList{QString::fromStdString(exportRefusal(t.unread, "отчет PDF"))})
        << t.what;
    EXPECT_EQ(everyFile(), stored) << t.what;
}

INSTANTIATE_TEST_SUITE_P(Triggers, StartupTriggerTest, ::testing::ValuesIn(kTriggers),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });
