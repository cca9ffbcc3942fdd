/*
 * Turns the raw arguments into a CommandLine, opens the working folder and writes the export file
 * or the workbook without a window. Parsing only fills in the structure: it prints nothing and
 * does not end the program. Both writing commands run through writeFromCommandLine, which judges
 * the folder's lock before it calls the writer and turns the outcome into an exit code. They take
 * a WorkFolder already opened, such as openDirectory returns.
 */
#include "window/app/command_line.h"

#include "core/export/data_check.h"
#include "core/export/export_file.h"
#include "core/export/export_messages.h"
#include "core/export/workbook.h"
#include "core/workfile/file_messages.h"
#include "core/workfile/work_folder.h"
#include "window/app/version.h"
#include "window/export/export_date.h"
#include "window/widgets/text_convert.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <functional>

namespace {

// A message of the program's, its "\r" line breaks made newlines.
void print(std::FILE* stream, const std::string& message)
{
    std::string text = message;
    for (char& c : text) {
        if (c == '\r')
            c = '\n';
    }
    // The message is passed as an argument, not as the format, so a "%" in a folder's name is
    // printed as it stands.
    std::fprintf(stream, "%s\n", text.c_str());
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& rawArguments)
{
    // Each byte becomes one character and back, so that a name in any encoding survives.
    QStringList arguments;
    // Byte 0xD0, for example, becomes the character U+00D0, and toLatin1 below gives 0xD0 back.
    for (const std::string& argument : rawArguments)
        arguments << QString::fromLatin1(argument);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Тарвен — ввод исходных данных предприятия об отходах для Федерального "
                       "классификационного каталога отходов."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Показать эту справку и выйти."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Показать версию программы и выйти."));
    const QCommandLineOption exportFile(
        QStringLiteral("export"),
        QStringLiteral("Записать экспортный файл <ИНН>.out из рабочих файлов каталога, как "
                       "кнопка «СОХРАНИТЬ», без окна."));
    const QCommandLineOption workbook(
        QStringLiteral("xlsx"),
        QStringLiteral("Записать таблицу Excel <ИНН>.xlsx из рабочих файлов каталога, как "
                       "кнопка «Таблица Excel», без окна."));
    const QCommandLineOption last(
        QStringLiteral("last"),
        QStringLiteral("Без каталога: открыть предприятие, с которым работали в прошлый раз, а "
                       "при первом запуске — спросить (так программа запускается из меню)."));
    parser.addOptions({help, version, exportFile, workbook, last});
    parser.addPositionalArgument(
        QStringLiteral("КАТАЛОГ"),
        QStringLiteral("Каталог рабочих файлов; по умолчанию — текущий каталог."),
        QStringLiteral("[КАТАЛОГ]"));

    CommandLine command;
    // Sets the shared `command` and returns a copy of it, so fields filled in earlier, such as the
    // directory, stay filled in an Error result.
    const auto wrong = [&command](const QString& text) {
        command.action = CommandLine::Action::Error;
        command.text = text + QStringLiteral("\nСправка: tarven --help");
        return command;
    };
    // parse, unlike QCommandLineParser::process, neither prints nor exits on a bad argument; the
    // error goes back to the caller as text.
    if (!parser.parse(arguments))
        return wrong(parser.errorText());
    // Looked at before the version and the count of directories, so "--help a b" still gives the
    // help. An unknown option has already ended in an error above.
    if (parser.isSet(help)) {
        command.action = CommandLine::Action::Help;
        // The usage line's program name and options word are replaced together, while the
        // directory argument after them stays. The two headings are replaced only where Qt gives
        // them in English.
        command.text =
            parser
                .helpText()
                // Qt's words, in English or, where its translations are loaded, in Russian.
                .replace(QRegularExpression(QStringLiteral(
                             "^(Usage|Использование): \\S+ \\[(options|параметры)\\]")),
                         QStringLiteral("Использование: tarven [параметры]"))
                .replace(QStringLiteral("\nOptions:\n"), QStringLiteral("\nПараметры:\n"))
                .replace(QStringLiteral("\nArguments:\n"), QStringLiteral("\nАргументы:\n"));
        return command;
    }
    if (parser.isSet(version)) {
        command.action = CommandLine::Action::Version;
        command.text = QString::fromUtf8(kProgramAndVersion);
        return command;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return wrong(QStringLiteral("Можно указать только один каталог."));
    // With no directory given, value(0) is an empty string, which openDirectory reads as the
    // current directory.
    command.directory = positional.value(0).toLatin1().toStdString();
    // Set even when a directory is given too, so whoever reads it has to look at the directory
    // first.
    command.lastEnterprise = parser.isSet(last);
    if (parser.isSet(exportFile) && parser.isSet(workbook))
        return wrong(QStringLiteral("Можно указать только один из параметров --export и --xlsx."));
    command.action = parser.isSet(exportFile) ? CommandLine::Action::Export
                     : parser.isSet(workbook) ? CommandLine::Action::Workbook
                                              : CommandLine::Action::Window;
    return command;
}

std::unique_ptr<WorkFolder> openDirectory(const std::string& directory, std::FILE* err)
{
    // "." stands in for an empty name both here and in the message below, so the message never
    // shows a blank name.
    OpenedFolder opened = openWorkFolder(directory.empty() ? "." : directory);
    // Only an unavailable folder is refused here; the state of the lock is left to
    // writeFromCommandLine.
    if (opened.kind != OpenedFolder::Kind::Unavailable)
        return std::move(opened.work);
    std::fprintf(err, "%s\n", folderUnavailableText(directory.empty() ? "." : directory).c_str());
    return nullptr;
}

namespace {

// Writes one file named after the ИНН from the working files of `work`, as `write` does, once
// the folder is known to be this process's alone.
int writeFromCommandLine(const WorkFolder& work, Product product,
                         const std::function<ExportOutcome(const Folder&)>& write, std::FILE* out,
                         std::FILE* err)
{
    const Folder& folder = work.folder();
    // The three refusals about the lock come before `write` is called, so each of them leaves the
    // files untouched.
    if (work.isHeldElsewhere()) {
        print(err, folderInUseMessage());
        return 1;
    }
    // Without the lock another window could be changing the files being written from.
    if (work.locked() == FolderLock::Result::Unlockable) {
        print(err, unlockedRefusal(writtenFileName(product)));
        return 1;
    }
    if (work.locked() == FolderLock::Result::HeldByOtherUser) {
        print(err, heldByOtherUserMessage(folder.path(), FolderLock::lockFileOwner(folder)));
        return 1;
    }
    // Both writers report through ExportOutcome, which lets the messages and exit codes below
    // serve either product.
    const ExportOutcome outcome = write(folder);
    if (outcome.kind != ExportOutcome::Kind::Written) {
        print(err, outcome.message);
        return 1;
    }
    // What the check of all data finds in the data written goes to stderr as warnings.
    if (SavedData data; readSavedData(folder, data).isOk()) {
        // Findings do not change the exit code: the file is already written, and 0 is still
        // returned. If the data cannot be read back, the warnings are left out without a message.
        for (const Finding& finding : checkAllData(data.producer, data.records, data.consumption))
            print(err, "Замечание: " + finding.text);
    }
    print(out, outcome.message);
    return 0;
}

} // namespace

int exportFromCommandLine(const WorkFolder& work, std::FILE* out, std::FILE* err)
{
    // The date is taken when the lambda runs, after the lock has been checked.
    return writeFromCommandLine(
        work, Product::Export,
        [](const Folder& folder) { return exportWorkingFiles(folder, fromQ(todayForExport())); },
        out, err);
}

int workbookFromCommandLine(const WorkFolder& work, std::FILE* out, std::FILE* err)
{
    return writeFromCommandLine(
        work, Product::Workbook,
        [](const Folder& folder) { return exportWorkbook(folder, kProgramAndVersion); }, out, err);
}
