#include "core/production_waste/record_prefetch.h"
#include "window/app/command_line.h"
#include "window/app/main_window.h"
#include "window/widgets/message_box.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    const CommandLine command = parseCommandLine(std::vector<std::string>(argv, argv + argc));
    switch (command.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::printf("%s\n", command.text.toLocal8Bit().constData());
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "%s\n", command.text.toLocal8Bit().constData());
        return 2;
    case CommandLine::Action::Export:
    case CommandLine::Action::Window: break;
    }
    if (!enterDirectory(command.directory, stderr))
        return 2;
    // The export needs no window and no display.
    if (command.action == CommandLine::Action::Export)
        return exportFromCommandLine(stdout, stderr);

    // The record files are read while Qt starts and the window is built.
    RecordPrefetch prefetch;
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QStringLiteral(":/icons/ru.tarven.Tarven-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    MainWindow window(&prefetch);
    if (!window.opened())
        return 1;
    window.show();
    return app.exec();
}
