/*
 * Builds the Russian texts shown to the user when a file or folder cannot be read, written or
 * locked. Each function returns a finished string and changes nothing; the caller decides when to
 * show it. A "\r" inside a text separates its paragraphs, and most texts open with a warning word
 * on a line of its own. Sizes and lock file names are spliced in from the constants the file layer
 * uses, so the wording follows them when they change.
 */
#include "core/workfile/file_messages.h"

#include "core/workfile/folder_lock.h"
#include "core/workfile/limits.h"
#include "core/workfile/status.h"

#include <cerrno>

namespace {

// The shared ending of both size messages. It starts in lower case because one caller puts it
// after a colon and the other after a conjunction.
std::string limits()
{
    // The division below drops any remainder: a limit of 1572864 bytes, one and a half megabytes,
    // would be told to the user as 1.
    static_assert(kMaxWorkFileBytes % (1024 * 1024) == 0, "the limit is said in whole megabytes");
    return "рабочий файл может занимать не более " +
           std::to_string(kMaxWorkFileBytes / (1024 * 1024)) + " МБ и содержать не более " +
           std::to_string(kMaxWorkFileLines) + " строк.";
}

} // namespace

std::string tooLargeToReadMessage(const std::string& fileName)
{
    return "Файл \"" + fileName + "\" слишком велик и не будет прочитан: " + limits();
}

std::string tooLargeToWriteMessage(const std::string& fileName)
{
    return "Внимание!\rСведения не сохранены: файл \"" + fileName + "\" получился бы слишком " +
           "большим, а " + limits();
}

std::string notARegularFileMessage(const std::string& fileName)
{
    return "\"" + fileName + "\" не обычный файл, поэтому программа его не читает и не заменяет.";
}

std::string changedElsewhereMessage(const std::string& fileName)
{
    return "Внимание!\rФайл \"" + fileName +
           "\" изменен другой программой после того, как эта программа его прочитала. Сведения "
           "не сохранены, чтобы не потерять эти изменения.\rЗапустите программу заново, чтобы "
           "увидеть файл таким, каков он сейчас.";
}

// Unlike changedElsewhereMessage, this is said while an entry is still open, so it sends the user
// to the cancel button and not to a restart.
std::string entryOverChangedFileMessage(const std::string& fileName)
{
    return "Внимание!\rФайл \"" + fileName +
           "\" изменен другой программой после того, как начался этот ввод. Ввод не будет "
           "сохранен поверх этих изменений: нажмите \"Отменить\", чтобы увидеть файл таким, "
           "каков он сейчас.";
}

// One plain sentence with no warning line and no "\r".
std::string folderUnavailableText(const std::string& shownName)
{
    return "Папка \"" + shownName + "\" не найдена или недоступна.";
}

std::string folderInUseMessage()
{
    return "Внимание!\rЭта папка уже открыта в другом окне программы «Тарвен». Две программы, "
           "изменяющие одни и те же файлы, потеряли бы сведения друг друга.\rПродолжите работу "
           "в том окне или закройте его и запустите программу снова.";
}

std::string readOnlyFolderMessage(const std::string& folder)
{
    return "Внимание!\rВ папку \"" + folder +
           "\" нельзя записывать: она доступна только для чтения.\rСведения можно просматривать, "
           "но сохранить изменения, экспортный файл и отчет PDF в этой папке нельзя.";
}

// `what` lands in the middle of a sentence as the object of "сохранить", so it must be a
// lower-case phrase in the accusative: "отчет PDF" gives "поэтому отчет PDF сохранить нельзя". The
// other two refusals take it the same way.
std::string readOnlyRefusal(const std::string& what)
{
    return "Внимание!\rПапка доступна только для чтения, поэтому " + what +
           " сохранить нельзя.\rЧтобы работать с этими сведениями, откройте папку, в которую "
           "можно записывать.";
}

std::string unlockableFolderMessage(const std::string& folder)
{
    return "Внимание!\rВ папке \"" + folder + "\" не удалось открыть файл блокировки \"" +
           kFolderLockName +
           "\": под этим именем лежит не обычный файл, или он недоступен. Без блокировки другое "
           "окно программы могло бы изменять те же файлы, поэтому сведения можно только "
           "просматривать.\rУдалите \"" +
           kFolderLockName + "\" из папки и запустите программу снова.";
}

std::string unlockedRefusal(const std::string& what)
{
    return "Внимание!\rПапку не удалось заблокировать для этого окна, поэтому " + what +
           " сохранить нельзя.\rУдалите файл \"" + kFolderLockName +
           "\" из папки предприятия и запустите программу снова.";
}

namespace {

// The common opening of the message and the question below. It ends at a full stop with no space
// after it, so each caller starts its own part with a space or "\r".
std::string heldByOtherUser(const std::string& folder, const std::string& owner)
{
    return "Внимание!\rПапку \"" + folder + "\" держит другой пользователь (" + owner +
           ") или его окно было закрыто аварийно: файл блокировки \"" + kFolderLockName +
           "\" принадлежит этому пользователю, и открыть его нельзя.";
}

} // namespace

std::string heldByOtherUserMessage(const std::string& folder, const std::string& owner)
{
    return heldByOtherUser(folder, owner) +
           " Без блокировки другое окно программы могло бы изменять те же файлы, поэтому "
           "сведения можно только просматривать.\rЗапустите программу снова, когда пользователь " +
           owner + " закроет окно программы в этой папке.";
}

// The new name told here is the constant that FolderLock::takeOverStaleLock moves the lock file
// to, so the user can find the file afterwards.
std::string staleLockQuestion(const std::string& folder, const std::string& owner)
{
    return heldByOtherUser(folder, owner) +
           "\rСейчас этот файл не занят ничьим окном. Если пользователь " + owner +
           " не работает в этой папке, блокировку можно снять: файл будет переименован в \"" +
           kStaleFolderLockName + "\". Иначе сведения можно только просматривать.";
}

std::string heldByOtherUserRefusal(const std::string& what)
{
    return "Внимание!\rПапку держит другой пользователь, поэтому " + what +
           " сохранить нельзя.\rЗапустите программу снова, когда он закроет окно программы в "
           "этой папке.";
}

std::string folderGoneMessage(const std::string& folder)
{
    return "Внимание!\rПапка \"" + folder +
           "\" удалена или перемещена, поэтому записать в нее ничего нельзя.\rВыберите папку "
           "предприятия заново или запустите программу снова.";
}

// The first line comes from Status for EACCES, whatever errno holds at the moment, so it matches
// the text of any other denied access.
std::string folderAccessDeniedMessage(const std::string& folder, const std::string& name)
{
    return Status::fromErrno(EACCES).text() + "\rВ папку \"" + folder +
           "\" этому пользователю нельзя записывать, поэтому файл \"" + name + "\" не записан.";
}
