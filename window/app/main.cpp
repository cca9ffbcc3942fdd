#include "core/workfile/file_messages.h"
#include "core/workfile/platform.h"
#include "core/workfile/work_folder.h"
#include "window/app/command_line.h"
#include "window/app/enterprise_chooser.h"
#include "window/app/enterprises.h"
#include "window/app/main_window.h"
#include "window/app/qt_translations.h"
#include "window/widgets/message_box.h"
#include "window/widgets/text_convert.h"

#include <QApplication>
#include <QIcon>

#include <memory>
#include <optional>
#include <vector>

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
    case CommandLine::Action::Window: break;
    }
    // Started from the menu the program never works silently in whatever folder it was
    // started in: it opens the enterprise used last, or asks.
    std::string directory = command.directory;
    const bool fromMenu = command.action == CommandLine::Action::Window && command.lastEnterprise;
    if (fromMenu && directory.empty())
        directory = EnterpriseList().lastFolder().toStdString();
    bool ask = fromMenu && directory.empty();
    std::optional<Folder> folder;
    if (!ask) {
        folder = openDirectory(directory, stderr);
        if (!folder)
            return 2;
    }
    // The export needs no window and no display.
    if (command.action == CommandLine::Action::Export)
        return exportFromCommandLine(*folder, stdout, stderr);

    // The folder is locked before anything in it is read.
    std::unique_ptr<WorkFolder> work;
    if (!ask)
        work = std::make_unique<WorkFolder>(*folder);
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    loadQtTranslations();
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QStringLiteral(":/icons/ru.tarven.Tarven-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    // From the menu, an enterprise open in another window is not the end: the user is asked
    // for another one, and the busy ones are marked.
    std::vector<QByteArray> openElsewhere;
    if (fromMenu && !ask && work->isHeldElsewhere()) {
        openElsewhere.push_back(QByteArray::fromStdString(work->folder().path()));
        work.reset();
        ask = true;
    }
    while (ask) {
        EnterpriseChooser chooser(nullptr);
        chooser.markOpenElsewhere(openElsewhere);
        if (chooser.exec() != QDialog::Accepted)
            return 0;
        folder = openDirectory(chooser.chosenFolder().toStdString(), stderr);
        if (!folder)
            return 2;
        work = std::make_unique<WorkFolder>(*folder);
        ask = work->isHeldElsewhere();
        if (ask) {
            showMessage(nullptr, toQ(folderInUseMessage()));
            openElsewhere.push_back(chooser.chosenFolder());
        }
    }
    MainWindow window(std::move(work));
    if (!window.opened())
        return 1;
    if (fromMenu)
        window.rememberEnterprise();
    window.show();
    return app.exec();
}
