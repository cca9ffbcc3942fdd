// Times start-up, saving a record and the export on large working directories, each against a
// reference measured in the same run, and prints the ratios. Run it from a release build:
//   tarven_bench [runs]
#include "core/export/export_file.h"
#include "core/export/report.h"
#include "core/export/workbook.h"
#include "core/workfile/platform.h"
#include "sample/dataset.h"
#include "window/app/main_window.h"
#include "window/export/report_pdf.h"
#include "window/widgets/layout.h"
#include "window/widgets/list_grid.h"
#include "window/widgets/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTabWidget>
#include <QTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
    std::vector<double> values;
    double min() const { return *std::min_element(values.begin(), values.end()); }
    double median() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// A child process of this program in one of its modes; returns its wall time, the processor
// time of all its threads, and its peak memory.
struct ChildRun {
    double ms = 0;
    double cpuMs = 0;
    long maxRssKiB = 0;
};

double milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

ChildRun runChild(const std::string& self, const std::vector<std::string>& args)
{
    std::vector<char*> argv = {const_cast<char*>(self.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        std::abort();
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    return {millisecondsSince(start), milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
            usage.ru_maxrss};
}

// The folder `dir` as the program opens it.
std::unique_ptr<WorkFolder> workIn(const fs::path& dir)
{
    return std::make_unique<WorkFolder>(Folder(platform::nameOf(fs::absolute(dir))));
}

// Child mode: the program started in `dir`, until its window is shown and idle.
int startupChild(int argc, char** argv, const char* dir)
{
    // As the program's entry does: the folder locked before Qt starts.
    auto work = workIn(dir);
    QApplication app(argc, argv);
    setMessageHook([](MessageKind, const QString&, const QString&) {});
    // The sample's findings ask before the export is written: it is written, as timed.
    setQuestionHook([](const QString&, const QStringList& buttons, int escape) {
        const int write = static_cast<int>(buttons.indexOf(QStringLiteral("Записать")));
        return write >= 0 ? write : escape;
    });
    MainWindow form(std::move(work));
    form.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

// Child mode: the reference window, of the same size, showing one label.
int labelChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(736, 513);
    QLabel label(QStringLiteral("Тарвен"), &window);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

std::string fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The reference for writing: `bytes` to a temporary file, synced, renamed over `path`.
void writeSynced(const fs::path& path, const std::string& bytes)
{
    const std::string temporary = path.string() + ".ref";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)
        std::abort();
}

// The reference for reading: every working file read once.
size_t readAllWorkingFiles(const fs::path& dir)
{
    size_t total = 0;
    char buffer[65536];
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("tmp", 0) != 0)
            continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY);
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
            total += static_cast<size_t>(got);
        ::close(fd);
    }
    return total;
}

// The least any deletion of record 2 of `count` must do: the later files renamed down one
// number each, once, and the folder synced. Untimed, the record is moved out of the way first
// and everything is put back after.
double renameLaterFilesDown(const fs::path& dir, int count)
{
    const auto name = [&](int n) { return (dir / ("tmp2." + std::to_string(n))).string(); };
    const std::string aside = (dir / "aside").string();
    if (::rename(name(2).c_str(), aside.c_str()) != 0)
        std::abort();
    const auto start = Clock::now();
    for (int n = 3; n <= count; ++n) {
        if (::rename(name(n).c_str(), name(n - 1).c_str()) != 0)
            std::abort();
    }
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0)
        std::abort();
    const double ms = millisecondsSince(start);
    for (int n = count; n >= 3; --n) {
        if (::rename(name(n - 1).c_str(), name(n).c_str()) != 0)
            std::abort();
    }
    if (::rename(aside.c_str(), name(2).c_str()) != 0)
        std::abort();
    return ms;
}

// Clicks a button and times its handler; the repaint that follows is not counted, as the
// reference does not paint either.
double click(QWidget& form, const char* name)
{
    const auto start = Clock::now();
    form.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    const double ms = millisecondsSince(start);
    QApplication::processEvents();
    return ms;
}

// Clicks a button and times its handler and the repaint after it.
double clickAndPaint(QWidget& form, const char* name)
{
    const auto start = Clock::now();
    form.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    QApplication::processEvents();
    return millisecondsSince(start);
}

// The program in `dir`: the production-waste page shown, its first record opened for editing
// and saved unchanged, each with the repaint after it.
double showEditAndSave(const fs::path& dir)
{
    MainWindow form(workIn(dir));
    form.show();
    QApplication::processEvents();
    const auto start = Clock::now();
    form.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    QApplication::processEvents();
    clickAndPaint(form, "bEditOthod");
    clickAndPaint(form, "bSaveOthod");
    return millisecondsSince(start);
}

// The reference for the report: every text of the report drawn once on as many pages, on one
// line each, with nothing measured or wrapped.
void drawReportTextsOnly(const std::vector<ReportSection>& sections)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    QFont font = layout::programFont();
    font.setPointSize(10);
    painter.setFont(font);
    for (const ReportSection& section : sections) {
        double y = 200;
        for (const ReportBlock& block : section) {
            for (const auto& row : block.rows) {
                double x = 0;
                for (const auto& cell : row) {
                    painter.drawText(QPointF(x, y), QString::fromStdString(cell));
                    x += 2000;
                }
                y += 200;
            }
        }
        writer.newPage();
    }
}

// How long the check of all data (its handler, as the check of 999 records is timed) and
// typing a letter into the search field (with the repaint after it) take in `dir`.
struct SearchTimes {
    double check = 0;
    double filter = 0;
};

SearchTimes checkAndFilter(const fs::path& dir)
{
    MainWindow form(workIn(dir));
    form.show();
    QApplication::processEvents();
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    pages->setCurrentIndex(3);
    QApplication::processEvents();
    SearchTimes times;
    times.check = click(form, "bCheck");
    pages->setCurrentIndex(1);
    QApplication::processEvents();
    auto* find = form.findChild<QLineEdit*>(QStringLiteral("eFindOthod"));
    const auto start = Clock::now();
    find->insert(QStringLiteral("x"));
    QApplication::processEvents();
    times.filter = millisecondsSince(start);
    return times;
}

void printRow(const char* what, const Figures& program, const char* reference, const Figures& ref,
              const Figures& ratios, double target)
{
    std::printf("%-44s %8.1f %8.1f   %-40s %8.1f %8.1f   %5.2f %5.2f   <= %.1f  %s\n", what,
                program.min(), program.median(), reference, ref.min(), ref.median(), ratios.min(),
                ratios.median(), target, ratios.median() <= target ? "ok" : "OVER");
}

} // namespace

int main(int argc, char** argv)
{
    // As the program's entry does, so that the program is measured as it runs.
    platform::keepFreedMemoryForReuse();
    if (argc == 3 && std::string(argv[1]) == "--startup")
        return startupChild(argc, argv, argv[2]);
    if (argc == 2 && std::string(argv[1]) == "--label")
        return labelChild(argc, argv);

    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
    const std::string self = fs::canonical("/proc/self/exe").string();
    const fs::path root =
        fs::temp_directory_path() / ("tarven-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path empty = root / "empty";
    fs::create_directories(empty);
    std::uintmax_t bytes999 = 0;
    for (int n : {10, 100, 999}) {
        const auto written = writeDataset(root / std::to_string(n), n);
        if (n == 999)
            bytes999 = written;
    }
    const fs::path big = root / "999";
    std::printf("Working files of 999 records: %.2f MB; %d interleaved runs; min and median.\n\n",
                bytes999 / 1e6, runs);
    std::printf("%-44s %8s %8s   %-40s %8s %8s   %5s %5s\n", "what", "min", "median", "reference",
                "min", "median", "ratio", "(med)");

    // Start-up, as whole processes.
    std::map<int, Figures> startup;
    Figures label, rssEmpty, rss999, ratioBig, ratioEmpty, cpuEmpty, cpu999, cpuRatio;
    for (int r = 0; r < runs; ++r) {
        const ChildRun e = runChild(self, {"--startup", empty.string()});
        const ChildRun l = runChild(self, {"--label"});
        startup[0].values.push_back(e.ms);
        label.values.push_back(l.ms);
        rssEmpty.values.push_back(e.maxRssKiB);
        cpuEmpty.values.push_back(e.cpuMs);
        ratioEmpty.values.push_back(e.ms / l.ms);
        for (int n : {10, 100, 999}) {
            const ChildRun run = runChild(self, {"--startup", (root / std::to_string(n)).string()});
            startup[n].values.push_back(run.ms);
            if (n == 999) {
                rss999.values.push_back(run.maxRssKiB);
                ratioBig.values.push_back(run.ms / e.ms);
                cpu999.values.push_back(run.cpuMs);
                cpuRatio.values.push_back(run.cpuMs / e.cpuMs);
            }
        }
    }
    printRow("start-up to an idle window, 999 records, ms", startup[999],
             "the same, empty directory", startup[0], ratioBig, 1.3);
    printRow("start-up CPU time (all threads), 999, ms", cpu999, "the same, empty directory",
             cpuEmpty, cpuRatio, 1.3);
    printRow("start-up, empty directory, ms", startup[0], "a window of one label", label,
             ratioEmpty, 1.5);

    // Saving one unchanged record and the export, inside one process.
    QApplication app(argc, argv);
    setMessageHook([](MessageKind, const QString&, const QString&) {});
    // The sample's findings ask before the export is written: it is written, as timed.
    setQuestionHook([](const QString&, const QStringList& buttons, int escape) {
        const int write = static_cast<int>(buttons.indexOf(QStringLiteral("Записать")));
        return write >= 0 ? write : escape;
    });
    fs::current_path(big);
    Figures save, saveRef, saveRatio, exportFig, exportRef, exportRatio, checkFig, checkRatio,
        filterFig, showListFig, filterRatio, deleteFig, deleteRef, deleteRatio;
    const fs::path renameFloor = root / "rename-floor";
    fs::create_directories(renameFloor);
    for (int n = 1; n <= 999; ++n)
        fs::copy_file(big / ("tmp2." + std::to_string(n)),
                      renameFloor / ("tmp2." + std::to_string(n)));
    {
        MainWindow form(workIn(big));
        form.show();
        QApplication::processEvents();
        auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        pages->setCurrentIndex(1);
        QApplication::processEvents();
        const std::string record = fileBytes("tmp2.1");
        for (int r = 0; r < runs; ++r) {
            click(form, "bEditOthod");
            save.values.push_back(click(form, "bSaveOthod"));
            const auto start = Clock::now();
            writeSynced("tmp2.1", record);
            saveRef.values.push_back(millisecondsSince(start));
            saveRatio.values.push_back(save.values.back() / saveRef.values.back());
        }
        // Deleting record 2 and, untimed, bringing it back.
        auto* records = form.findChild<ListGrid*>(QStringLiteral("sgOthod"));
        for (int r = 0; r < runs; ++r) {
            records->setRow(1);
            QApplication::processEvents();
            deleteFig.values.push_back(click(form, "bDelOth"));
            click(form, "bUndoOthod");
            if (records->rows() != 999)
                std::abort();
            deleteRef.values.push_back(renameLaterFilesDown(renameFloor, 999));
            deleteRatio.values.push_back(deleteFig.values.back() / deleteRef.values.back());
        }
        pages->setCurrentIndex(3);
        QApplication::processEvents();
        for (int r = 0; r < runs; ++r) {
            exportFig.values.push_back(click(form, "ballsave"));
            const std::string written = fileBytes("7701234567.out");
            const auto start = Clock::now();
            readAllWorkingFiles(".");
            writeSynced("reference.out", written);
            exportRef.values.push_back(millisecondsSince(start));
            exportRatio.values.push_back(exportFig.values.back() / exportRef.values.back());
            // The check of all data against the export just timed.
            checkFig.values.push_back(click(form, "bCheck"));
            checkRatio.values.push_back(checkFig.values.back() / exportFig.values.back());
        }
        // Filtering the list as the user types, each key with its repaint, against showing
        // the list once.
        auto* find = form.findChild<QLineEdit*>(QStringLiteral("eFindOthod"));
        for (int r = 0; r < runs; ++r) {
            pages->setCurrentIndex(3);
            QApplication::processEvents();
            auto start = Clock::now();
            pages->setCurrentIndex(1);
            QApplication::processEvents();
            showListFig.values.push_back(millisecondsSince(start));
            double slowest = 0;
            for (const QChar key : QStringLiteral("отход № 12")) {
                start = Clock::now();
                find->insert(QString(key));
                QApplication::processEvents();
                slowest = std::max(slowest, millisecondsSince(start));
            }
            find->clear();
            QApplication::processEvents();
            filterFig.values.push_back(slowest);
            filterRatio.values.push_back(slowest / showListFig.values.back());
        }
    }
    printRow("saving an unchanged record (999), ms", save, "writing that record file", saveRef,
             saveRatio, 3.0);
    printRow("deleting record 2 of 999, ms", deleteFig, "renaming 997 files, one folder sync",
             deleteRef, deleteRatio, 3.0);
    printRow("export, 999 records, ms", exportFig, "reading the files, writing as many bytes",
             exportRef, exportRatio, 2.0);
    printRow("check of all data, 999 records, ms", checkFig, "the export of the same folder",
             exportFig, checkRatio, 2.0);
    printRow("filtering the list, slowest key (999), ms", filterFig, "showing the list once",
             showListFig, filterRatio, 1.0);
    std::printf("filtering the list, slowest key: median %.1f ms, %s one frame (16 ms)\n",
                filterFig.median(), filterFig.median() <= 16 ? "within" : "OVER");

    // A value as long as a record file can hold, and the printable report of 999 records.
    const fs::path longValue = root / "long";
    writeLongValueDataset(longValue);
    Figures longFig, ordinaryFig, longRatio, reportFig, reportRef, reportRatio, workbookFig,
        workbookRef, workbookRatio;
    Report report;
    const Folder bigFolder(platform::nameOf(big));
    if (!buildReport(bigFolder, "01.01.2026", report).isOk())
        std::abort();
    for (int r = 0; r < runs; ++r) {
        longFig.values.push_back(showEditAndSave(longValue));
        ordinaryFig.values.push_back(showEditAndSave(root / "10"));
        longRatio.values.push_back(longFig.values.back() / ordinaryFig.values.back());
        auto start = Clock::now();
        bool stopped = false;
        if (!writeReportPdf(
                 bigFolder, "report.pdf", report, [](int, int) { return true; }, stopped)
                 .isOk())
            std::abort();
        reportFig.values.push_back(millisecondsSince(start));
        start = Clock::now();
        drawReportTextsOnly(report.sections);
        reportRef.values.push_back(millisecondsSince(start));
        reportRatio.values.push_back(reportFig.values.back() / reportRef.values.back());
        // The workbook against the export, both from the working files of the same folder.
        start = Clock::now();
        if (exportWorkbook(bigFolder, "Тарвен").kind != ExportOutcome::Kind::Written)
            std::abort();
        workbookFig.values.push_back(millisecondsSince(start));
        start = Clock::now();
        if (exportWorkingFiles(bigFolder, "01.01.2026").kind != ExportOutcome::Kind::Written)
            std::abort();
        workbookRef.values.push_back(millisecondsSince(start));
        workbookRatio.values.push_back(workbookFig.values.back() / workbookRef.values.back());
    }
    printRow("1 MB value: shown, edited, saved, ms", longFig, "the same, an ordinary record",
             ordinaryFig, longRatio, 8.0);

    // The check and the filter over 20 records named with 1 MB each, against the same over 20
    // ordinary records plus reading the long names' bytes.
    const fs::path longNames = root / "long-names";
    const fs::path ordinary = root / "20";
    writeLongNamesDataset(longNames, 20);
    writeDataset(ordinary, 20);
    Figures longCheck, shortCheck, longCheckRatio, longFilter, shortFilter, longFilterRatio;
    for (int r = 0; r < runs; ++r) {
        const SearchTimes huge = checkAndFilter(longNames);
        const SearchTimes plain = checkAndFilter(ordinary);
        const auto start = Clock::now();
        readAllWorkingFiles(longNames);
        const double reading = millisecondsSince(start);
        longCheck.values.push_back(huge.check);
        shortCheck.values.push_back(plain.check + reading);
        longCheckRatio.values.push_back(longCheck.values.back() / shortCheck.values.back());
        longFilter.values.push_back(huge.filter);
        shortFilter.values.push_back(plain.filter + reading);
        longFilterRatio.values.push_back(longFilter.values.back() / shortFilter.values.back());
    }
    printRow("check of all data, 20 names of 1 MB, ms", longCheck,
             "the same, ordinary names, + reading", shortCheck, longCheckRatio, 2.0);
    printRow("filtering the list, 20 names of 1 MB, ms", longFilter,
             "the same, ordinary names, + reading", shortFilter, longFilterRatio, 2.0);
    printRow("PDF report, 999 records, ms", reportFig, "its texts drawn on as many pages",
             reportRef, reportRatio, 3.0);
    printRow("Excel workbook, 999 records, ms", workbookFig, "the export of the same folder",
             workbookRef, workbookRatio, 3.0);

    Figures growth, growthRatio;
    for (size_t i = 0; i < rss999.values.size(); ++i) {
        growth.values.push_back((rss999.values[i] - rssEmpty.values[i]) / 1024.0);
        growthRatio.values.push_back(growth.values.back() * 1024 * 1024 / bytes999);
    }
    Figures fileMiB;
    fileMiB.values.assign(runs, bytes999 / 1024.0 / 1024.0);
    printRow("peak memory growth, 999 records, MiB", growth, "the working files' bytes, MiB",
             fileMiB, growthRatio, 4.0);

    // The window built in each directory, in this process: the time each
    // record adds must stay the same as records are added.
    const auto buildMs = [&](const fs::path& dir) {
        Figures build;
        for (int r = 0; r < runs; ++r) {
            const auto start = Clock::now();
            MainWindow form(workIn(dir));
            build.values.push_back(millisecondsSince(start));
        }
        return build.min();
    };
    const double build10 = buildMs(root / "10");
    const double build100 = buildMs(root / "100");
    const double build999 = buildMs(root / "999");
    std::printf("\nWindow built and loaded in this process (min): 10 records %.1f ms, 100 %.1f ms, "
                "999 %.1f ms;\ntime per added record: %.1f us from 10 to 100, %.1f us from 100 "
                "to 999.\n",
                build10, build100, build999, (build100 - build10) * 1000 / 90,
                (build999 - build100) * 1000 / 899);
    fs::current_path(root.parent_path());
    fs::remove_all(root);
    return 0;
}
