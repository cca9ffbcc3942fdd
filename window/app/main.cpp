#include "core/production_waste/record_prefetch.h"
#include "core/workfile/platform.h"
#include "window/app/command_line.h"
#include "window/app/enterprise_chooser.h"
#include "window/app/enterprises.h"
#include "window/app/main_window.h"
#include "window/widgets/message_box.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char* argv[])
{
    platform::printToStartingConsole();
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
    case CommandLine::Action::Window: break;
    }
    // Started from the menu the program never works silently in whatever folder it was
    // started in: it opens the enterprise used last, or asks.
    std::string directory = command.directory;
    const bool fromMenu = command.action == CommandLine::Action::Window && command.lastEnterprise &&
                          directory.empty();
    if (fromMenu)
        directory = EnterpriseList().lastFolder().toStdString();
    const bool ask = fromMenu && directory.empty();
    if (!ask && !enterDirectory(directory, stderr))
        return 2;
    // The export needs no window and no display.
    if (command.action == CommandLine::Action::Export)
        return exportFromCommandLine(stdout, stderr);

    // The record files are read while Qt starts and the window is built.
    std::unique_ptr<RecordPrefetch> prefetch;
    if (!ask)
        prefetch = std::make_unique<RecordPrefetch>();
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QStringLiteral(":/icons/ru.tarven.Tarven-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    if (ask) {
        EnterpriseChooser chooser(nullptr);
        if (chooser.exec() != QDialog::Accepted)
            return 0;
        if (!enterDirectory(chooser.chosenFolder().toStdString(), stderr))
            return 2;
    }
    MainWindow window(prefetch.get());
    if (!window.opened())
        return 1;
    if (fromMenu)
        window.rememberEnterprise();
    window.show();
    return app.exec();
}
