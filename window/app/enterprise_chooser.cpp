/*
 * Runs the dialog in which the user picks an enterprise from the remembered ones, points to
 * another folder or has a new one made. Row i of the list shows m_recent[i], and the selected row
 * is used as an index into it, so a change to m_recent has to be followed by listEnterprises. All
 * three ways end in choose, which alone sets m_chosen and accepts the dialog. The marks for
 * folders open here or in other windows come from the caller and are compared byte for byte with
 * the folder names. The free functions check a new folder's name and find the Documents folder.
 */
#include "window/app/enterprise_chooser.h"

#include "core/export/export_file.h"
#include "core/workfile/directory.h"
#include "core/workfile/draft_file.h"
#include "core/workfile/file_messages.h"
#include "core/workfile/folder_lock.h"
#include "core/workfile/platform.h"
#include "window/app/folder_dialog.h"
#include "window/widgets/message_box.h"
#include "window/widgets/mnemonics.h"
#include "window/widgets/text_convert.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // whichever has the focus instead of the default "Открыть".
    button->setAutoDefault(false);
    return button;
}

// The longest name of a folder the file systems take: 255 bytes on Linux, 255 UTF-16 units on
// Windows.
constexpr int kLongestFolderName = 255;

} // namespace

// Returns the message for the first rule the name breaks, or an empty string when it breaks none.
// The rules apply to the trimmed name, so the caller must trim it too before making the folder.
QString newFolderNameRefusal(const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Внимание!\rВведите название папки нового предприятия.");
    // A tab or line break at either end has been trimmed away already; this finds those inside the
    // name.
    for (const QChar ch : name) {
        if (ch.category() == QChar::Other_Control)
            return QStringLiteral("Внимание!\rВ названии папки не может быть управляющих знаков, "
                                  "например табуляции или перевода строки.");
    }
    // A separator would make the name a path of several folders, and "." or ".." would name a
    // folder that is already there.
    if (name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("Внимание!\rВ названии папки не может быть знаков «/» и «\\», и "
                              "оно не может быть «.» или «..».");
    // What Windows, and the FAT and exFAT of a memory stick, refuse in a name, on every system,
    // so that the folder can be copied anywhere the enterprise takes it.
    static const QString kRefusedCharacters = QStringLiteral("<>:\"|?*");
    if (std::any_of(name.begin(), name.end(),
                    [](QChar ch) { return kRefusedCharacters.contains(ch); }))
        return QStringLiteral("Внимание!\rВ названии папки не может быть знаков «<», «>», «:», "
                              "«\"», «|», «?» и «*»: такую папку не примут Windows и флешки.");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("Внимание!\rНазвание папки не может начинаться с точки: такая "
                              "папка скрыта и не видна в окне выбора папки.");
    if (name.endsWith(QLatin1Char('.')))
        return QStringLiteral("Внимание!\rНазвание папки не может оканчиваться точкой: такую "
                              "папку не примет Windows.");
    // The device name counts with or without an extension and in any case: "con" and "Com1.txt"
    // are refused, while "COM10" and "CONSULT" pass.
    static const QRegularExpression kDeviceName(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    if (kDeviceName.match(name).hasMatch())
        return QStringLiteral("Внимание!\rНазвание «%1» Windows оставляет за устройствами: "
                              "такую папку создать нельзя. Выберите другое название.")
            .arg(name);
    const bool characters = platform::namesLimitedInCharacters();
    // The unit matters for Russian names: 130 Cyrillic letters are 130 characters but 260 bytes in
    // UTF-8, so they pass the limit of 255 in characters and fail it in bytes.
    const qsizetype length = characters ? name.size() : folderName(name).size();
    const QString unit =
        characters ? QStringLiteral("знаков") : QStringLiteral("байт (русская буква — два байта)");
    if (length > kLongestFolderName)
        return QStringLiteral("Внимание!\rНазвание папки слишком длинное: файловая система "
                              "принимает не более %1 %2, а в нем %3. Сократите название.")
            .arg(kLongestFolderName)
            .arg(unit)
            .arg(length);
    return {};
}

QByteArray documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt reads the home folder's path as UTF-8; one in another encoding would come back as
    // another path, so the home folder's own bytes are put back in front.
    const std::optional<std::string> home = platform::homeFolderBytes();
    const QString homeShown = QDir::homePath();
    // The added slash keeps a home of "/home/ann" from matching "/home/anna/Documents". Since mid
    // starts at the end of the home path, the rest keeps its leading slash and the two parts join
    // without another.
    if (home && documents.startsWith(homeShown + QLatin1Char('/')))
        return QByteArray::fromStdString(*home) + folderName(documents.mid(homeShown.size()));
    return folderName(documents);
}

// The remembered list is read once, here; what another window adds to it later does not appear in
// this dialog.
EnterpriseChooser::EnterpriseChooser(QWidget* parent, QByteArray newFolders)
    : QDialog(parent), m_recent(EnterpriseList().recent()), m_newFolders(std::move(newFolders))
{
    setObjectName(QStringLiteral("enterpriseChooser"));
    setWindowTitle(QStringLiteral("Тарвен — выбор предприятия"));
    // Has to be settled before either asker runs, since both read m_newFolders at the time they
    // are called.
    if (m_newFolders.isEmpty())
        m_newFolders = documentsFolder();
    // The default askers are set here and can be replaced through the setters before the dialog is
    // used.
    m_askFolder = [this](QWidget* from) -> std::optional<QString> {
        const std::unique_ptr<QFileDialog> dialog =
            makeFolderDialog(from, folderShown(m_newFolders));
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return std::nullopt;
        return dialog->selectedFiles().front();
    };
    m_askName = [this](QWidget* from, const QString& typed) -> std::optional<QString> {
        bool given = false;
        const QString name = QInputDialog::getText(
            from, QStringLiteral("Новое предприятие"),
            QStringLiteral("Название папки нового предприятия. Папка будет создана в папке "
                           "«%1».")
                .arg(folderShown(m_newFolders)),
            QLineEdit::Normal, typed, &given);
        // `given` tells Cancel from OK on an empty line: the first gives up, the second goes on to
        // be refused with a message.
        return given ? std::optional<QString>(name) : std::nullopt;
    };

    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Предприятия, с которыми вы работали:"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("enterpriseList"));
    column->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    QPushButton* open = namedButton(this, "bOpenEnterprise", QStringLiteral("Открыть"));
    m_openButton = open;
    QPushButton* forget =
        namedButton(this, "bForgetEnterprise", QStringLiteral("Убрать из списка"));
    m_forgetButton = forget;
    QPushButton* folder = namedButton(this, "bOpenFolder", QStringLiteral("Открыть папку…"));
    QPushButton* create = namedButton(this, "bNewEnterprise", QStringLiteral("Новое предприятие…"));
    QPushButton* cancel = namedButton(this, "bCancelChoice", QStringLiteral("Отмена"));
    for (QPushButton* button : {open, forget, folder, create, cancel})
        buttons->addWidget(button);
    column->addLayout(buttons);
    listEnterprises();
    // Must follow listEnterprises, which fills the rows and, on this first call, leaves none
    // selected.
    selectFirstOpenable();
    // Enter opens the enterprise chosen in the list.
    open->setDefault(true);
    connect(open, &QPushButton::clicked, this, &EnterpriseChooser::openSelected);
    connect(forget, &QPushButton::clicked, this, &EnterpriseChooser::forgetSelected);
    // Delete in the list does what "Убрать из списка" does.
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &EnterpriseChooser::openSelected);
    connect(folder, &QPushButton::clicked, this, &EnterpriseChooser::openOtherFolder);
    connect(create, &QPushButton::clicked, this, &EnterpriseChooser::createEnterprise);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    giveMnemonics(this);
    resize(640, 320);
}

void EnterpriseChooser::listEnterprises()
{
    // Kept because clear() drops the current row.
    const int row = m_list->currentRow();
    m_list->clear();
    for (const Enterprise& enterprise : m_recent) {
        QString text =
            enterpriseShown(enterprise) + QStringLiteral(" — ") + folderShown(enterprise.folder);
        // An entry gets one mark at most, the first that applies. Drafts are therefore looked for
        // only in a folder that exists and is not marked as open in a window.
        if (!folderExists(enterprise.folder))
            text += QStringLiteral(" (папки нет)");
        else if (enterprise.folder == m_openHere)
            text += QStringLiteral(" (открыто в этом окне)");
        else if (isOpenElsewhere(enterprise.folder))
            text += QStringLiteral(" (открыто в другом окне)");
        else if (holdsDrafts(Folder(enterprise.folder.toStdString())))
            text += QStringLiteral(" (есть несохранённый ввод)");
        m_list->addItem(text);
    }
    // After the last of three rows is removed, row is 2 and count is 2, so row 1 becomes current.
    // An empty list gives -1, which is no selection.
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
    m_openButton->setEnabled(m_list->count() > 0);
    m_forgetButton->setEnabled(m_list->count() > 0);
}

bool EnterpriseChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        forgetSelected();
        // True stops the key here, so the list does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void EnterpriseChooser::selectFirstOpenable()
{
    for (size_t i = 0; i < m_recent.size(); ++i) {
        // The folder open in this window is not passed over; only missing folders and those held
        // by other windows are.
        if (folderExists(m_recent[i].folder) && !isOpenElsewhere(m_recent[i].folder)) {
            m_list->setCurrentRow(static_cast<int>(i));
            return;
        }
    }
    // With nothing to open, the first row is still selected, so that "Убрать из списка" has an
    // entry to act on.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void EnterpriseChooser::forgetSelected()
{
    const int row = m_list->currentRow();
    // The Delete key gets here even when the list is empty and the button disabled; the row is
    // then -1.
    if (row < 0 || row >= static_cast<int>(m_recent.size()))
        return;
    // A reference into m_recent, valid only until the erase below, so everything that needs the
    // entry comes before that.
    const Enterprise& chosen = m_recent[static_cast<size_t>(row)];
    if (!m_openHere.isEmpty() && chosen.folder == m_openHere) {
        showMessage(this, QStringLiteral("Внимание!\rПредприятие, открытое в этом окне, убрать "
                                         "из списка нельзя."));
        return;
    }
    if (!askQuestion(this,
                     QStringLiteral("Убрать предприятие «%1» из списка? Его папка и файлы "
                                    "останутся на месте.")
                         .arg(enterpriseShown(chosen)),
                     QStringLiteral("Убрать"), QStringLiteral("Отмена")))
        return;
    // The stored list is changed by folder and not by row, because it may have changed since
    // m_recent was read.
    EnterpriseList().forget(chosen.folder);
    m_recent.erase(m_recent.begin() + row);
    // The same row number stays current, so the entry that followed the removed one is selected
    // next.
    listEnterprises();
}

// Moves the selection back to the first entry that can be opened, whatever was selected before.
void EnterpriseChooser::markOpenHere(const QByteArray& folder)
{
    m_openHere = folder;
    listEnterprises();
    selectFirstOpenable();
}

bool EnterpriseChooser::isOpenElsewhere(const QByteArray& folder) const
{
    return std::find(m_openElsewhere.begin(), m_openElsewhere.end(), folder) !=
           m_openElsewhere.end();
}

void EnterpriseChooser::markOpenElsewhere(const std::vector<QByteArray>& folders)
{
    // Replaces the earlier marks as a whole; a folder missing from the new list is no longer held
    // to be open elsewhere.
    m_openElsewhere = folders;
    listEnterprises();
    selectFirstOpenable();
}

// The last check for every way of choosing. A refusal shows a message and leaves the dialog open
// with m_chosen unchanged, so chosenFolder stays empty until a choice is accepted.
void EnterpriseChooser::choose(const QByteArray& folder)
{
    if (isOpenElsewhere(folder)) {
        showMessage(this, toQ(folderInUseMessage()));
        return;
    }
    // Looked up again here, since the folder may have gone after the list was drawn or may never
    // have been in it.
    if (!folderExists(folder)) {
        showMessage(this, folderUnavailableMessage(folder));
        return;
    }
    m_chosen = folder;
    accept();
}

void EnterpriseChooser::openSelected()
{
    const int row = m_list->currentRow();
    if (row >= 0 && row < static_cast<int>(m_recent.size()))
        choose(m_recent[static_cast<size_t>(row)].folder);
}

void EnterpriseChooser::openOtherFolder()
{
    const std::optional<QString> shown = m_askFolder(this);
    if (!shown)
        return;
    const QByteArray folder = folderName(*shown);
    // A folder with other things in it but no working file is rather the home or the documents
    // than an enterprise's folder: it is taken only when the user says so.
    const Folder opened(folder.toStdString());
    // A folder that cannot be opened yields no sections and no names, so the question below is
    // skipped and choose decides about it.
    const SavedSections saved = opened.isOpen() ? savedSections(opened) : SavedSections();
    // One saved section of the three is enough for the folder to count as an enterprise's.
    const bool workingFiles = saved.producer || saved.production || saved.consumption;
    // The empty prefix matches every name, "." and ".." included where they are listed, which is
    // why those two are discounted next. An empty folder thus has no other entries and is taken
    // without a question.
    const std::vector<std::string> names =
        opened.isOpen() ? entriesStartingWith(opened, "") : std::vector<std::string>();
    const bool otherEntries = std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return name != "." && name != "..";
    });
    if (!workingFiles && otherEntries &&
        !askQuestion(this,
                     QStringLiteral("Внимание!\rПапка \"%1\" не похожа на папку предприятия: в ней "
                                    "нет рабочих файлов программы, но есть другие файлы или "
                                    "папки. Открыть её всё равно?")
                         .arg(folderShown(folder)),
                     QStringLiteral("Открыть"), QStringLiteral("Отмена")))
        return;
    choose(folder);
}

void EnterpriseChooser::createEnterprise()
{
    // A name refused is offered again as it was typed, to be corrected.
    QString typed;
    // Goes round again only after a refused name; giving up, a failure to make the folder and
    // success all leave the loop.
    for (;;) {
        const std::optional<QString> given = m_askName(this, typed);
        if (!given)
            return;
        typed = *given;
        QString refusal = newFolderNameRefusal(typed);
        const QByteArray folder = m_newFolders + '/' + folderName(typed.trimmed());
        // Asked only for a name that passed the rules, as an empty one would point at m_newFolders
        // itself. A plain file of that name counts as taken too.
        if (refusal.isEmpty() && platform::pathExists(folder.toStdString()))
            refusal = QStringLiteral("Внимание!\rПапка \"%1\" уже есть. Откройте ее кнопкой "
                                     "«Открыть папку…» или выберите другое название.")
                          .arg(folderShown(folder));
        if (!refusal.isEmpty()) {
            showMessage(this, refusal);
            continue;
        }
        // A failure here ends the attempt instead of asking for another name, since the name
        // itself has passed the checks.
        if (!platform::makeDirectories(folder.toStdString())) {
            showError(this,
                      QStringLiteral("Папку \"%1\" создать не удалось.").arg(folderShown(folder)));
            return;
        }
        // Goes through the same checks as any other folder; if choose refuses it, the new folder
        // remains on the disk.
        return choose(folder);
    }
}
