// Renders the program's window, on the production-waste page of a sample enterprise, into the
// PNG file named by the first argument.
#include "core/workfile/platform.h"
#include "sample/dataset.h"
#include "window/app/main_window.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>

#include <cstdio>
#include <filesystem>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarven_screenshot FILE.png\n");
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
        form.show();
        form.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        QApplication::processEvents();
        saved = form.grab().save(QString::fromStdString(output.string()));
    }
    std::filesystem::remove_all(sample);
    return saved ? 0 : 1;
}
