#include "window/app/folder_dialog.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>

namespace {

// Qt's translations leave the kind of an entry in English ("Folder", "File").
class RussianKinds : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QStringLiteral("Папка");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("Файл")
                                : QStringLiteral("Файл %1").arg(suffix.toUpper());
    }
};

} // namespace

std::unique_ptr<QFileDialog> makeFolderDialog(QWidget* parent, const QString& start)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Папка предприятия"), start);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    // The dialog does not own its provider: one serves every dialog while the program runs.
    static RussianKinds kinds;
    dialog->setIconProvider(&kinds);
    return dialog;
}
