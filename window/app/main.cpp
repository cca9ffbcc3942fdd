/*
 * Starts the program in stages, each needing more than the last: the command line, then the
 * folder, then the display. Requests that need no window return before QApplication is made. The
 * opened folder passes to the window, which loads it while being constructed. The exit code is 2
 * for a bad command line or a folder that cannot be opened, and 1 when the window reports it did
 * not open.
 */
#include "core/workfile/platform.h"
#include "core/workfile/work_folder.h"
#include "window/app/command_line.h"
#include "window/app/main_window.h"
#include "window/app/menu_start.h"
#include "window/app/qt_translations.h"
#include "window/widgets/message_box.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <memory>
#include <optional>

int main(int argc, char* argv[])
{
    platform::printToStartingConsole();
    platform::keepFreedMemoryForReuse();
    const CommandLine command = parseCommandLine(platform::programArguments(argc, argv));
    switch (command.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::printf("%s\n", command.text.toUtf8().constData());
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "%s\n", command.text.toUtf8().constData());
        return 2;
    case CommandLine::Action::Export:
    case CommandLine::Action::Workbook:
    case CommandLine::Action::Window: break;
    }
    // From the menu the folder is settled later, since asking for one needs QApplication; until
    // then work stays null.
    const bool fromMenu = command.action == CommandLine::Action::Window && command.lastEnterprise;
    // From a terminal, a folder that cannot be opened is said there; the folder is locked
    // before anything in it is read.
    std::unique_ptr<WorkFolder> work;
    if (!fromMenu) {
        work = openDirectory(command.directory, stderr);
        if (!work)
            return 2;
        // The export and the workbook need no window and no display.
        if (command.action == CommandLine::Action::Export)
            return exportFromCommandLine(*work, stdout, stderr);
        if (command.action == CommandLine::Action::Workbook)
            return workbookFromCommandLine(*work, stdout, stderr);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    loadQtTranslations();
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QStringLiteral(":/icons/ru.tarven.Tarven-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    if (fromMenu) {
        work = openEnterpriseFromMenu(command.directory);
        // No folder came back, which counts as a normal end, unlike the failure above.
        if (!work)
            return 0;
    }
    // Declared after app, so it is destroyed first, while Qt is still up; work is null from here
    // on.
    MainWindow window(std::move(work));
    if (!window.opened())
        return 1;
    // A start in a folder named on the command line skips this and leaves the list's order alone.
    if (fromMenu) {
        window.rememberEnterprise();
        window.showNewEnterprise();
    }
    window.show();
    return app.exec();
}
