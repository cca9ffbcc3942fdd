// Renders the program's window, on the production-waste page of a sample enterprise, into the
// PNG file named by the first argument. With "--full-screen" after it, the window fills the
// screen's free area first, as a maximised window does.
#include "core/workfile/platform.h"
#include "sample/dataset.h"
#include "window/app/main_window.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    const bool fullScreen = argc == 3 && std::string(argv[2]) == "--full-screen";
    if (argc != 2 && !fullScreen) {
        std::fprintf(stderr, "usage: tarven_screenshot FILE.png [--full-screen]\n");
        return 2;
    }
    const std::filesystem::path output = std::filesystem::absolute(argv[1]);
    const std::filesystem::path sample =
        std::filesystem::temp_directory_path() / "tarven-screenshot";
    std::filesystem::remove_all(sample);
    writeDataset(sample, 12);

    QApplication app(argc, argv);
    bool saved = false;
    {
        // The window lets go of the folder when it closes, before the folder is removed.
        MainWindow form(std::make_unique<WorkFolder>(
            Folder(platform::nameOf(std::filesystem::absolute(sample)))));
        if (fullScreen)
            form.resize(QGuiApplication::primaryScreen()->availableGeometry().size());
        form.show();
        form.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        QApplication::processEvents();
        saved = form.grab().save(QString::fromStdString(output.string()));
    }
    std::filesystem::remove_all(sample);
    return saved ? 0 : 1;
}
