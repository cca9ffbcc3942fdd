/*
 * Builds the texts shown about production waste: refused input, refused changes, and how a
 * deletion or its taking back ended. Lines within a text are parted by "\r". File names, the
 * marker and the record limit come from the constants the rest of the code uses, so a text cannot
 * drift from them. Some functions take a failure text or advice made elsewhere and join it to
 * their own sentences; nothing here reads or changes a file.
 */
#include "core/production_waste/waste_messages.h"

#include "core/production_waste/record_delete.h"
#include "core/production_waste/record_file.h"

std::string missingComponentFieldsWarning(const std::string& missing)
{
    // `missing` already ends in "\r", so the closing sentence starts on its own line without a
    // separator here. With a blank quantity and unit it is "Количество\rЕдиница измерения\r".
    return "Внимание!\rНезаполнены следующие поля:\r" + missing +
           "Эти поля обяязательны для заполнения!";
}

// In a file such a property would end the list early: the reader would take the line after it as
// the hazard class and what follows as components.
std::string markerPropertyRefusal()
{
    return std::string("Внимание!\rОпасное свойство \"") + kPropertiesEnd +
           "\" добавить нельзя: этот текст зарезервирован программой.";
}

std::string numberTakenRefusal(int number)
{
    return "Внимание!\rФайл \"" + recordFileName(number) +
           "\" уже есть, хотя в списке отходов его нет.\rОтход не сохранен. Запустите программу "
           "заново, чтобы список совпал с файлами.";
}

std::string unreadRecordRefusal(int number)
{
    // Explains why editing is refused: saving writes the whole file, so values that were never
    // read would be replaced.
    return "Внимание!\rФайл \"" + recordFileName(number) +
           "\" не удалось прочитать, поэтому этот отход нельзя редактировать: сохранение "
           "заменило бы его данные.\rВыберите отход в списке еще раз.";
}

std::string movesPendingRefusal(bool restoring, const std::string& nextStart)
{
    const std::string unfinished =
        restoring ? "Возврат удаленного отхода не завершен" : "Удаление отхода не завершено";
    // `nextStart` goes first, because a promise that the next start will finish the moves would be
    // untrue when that start would refuse them. Only when it is empty does `restoring` choose
    // between the two promises.
    const std::string advice = !nextStart.empty() ? nextStart
                               : restoring
                                   ? "Запустите программу заново: возврат будет завершен."
                                   : "Запустите программу заново: удаление будет завершено.";
    return "Внимание!\r" + unfinished + ", поэтому отходы производства изменять нельзя.\r" + advice;
}

std::string recordLimitRefusal()
{
    return "Внимание!\rМожно сохранить не более " + std::to_string(kMaxRecordNumber) +
           " отходов производства.\rОтход не сохранен.";
}

std::string numberingGapQuestion(int missing)
{
    // With files 1, 2 and 4, `missing` is 3: agreeing makes record 4 record 3.
    return "Внимание!\rФайла \"" + recordFileName(missing) +
           "\" нет, хотя есть файлы отходов производства с большими номерами, поэтому отходы "
           "производства загружены не полностью.\rВосстановить нумерацию? Каждый следующий отход "
           "получит номер на единицу меньше; ни один отход не будет потерян.";
}

std::string deletionFinishedMessage()
{
    return "Внимание!\rУдаление отхода производства, прерванное при прошлой работе программы, "
           "завершено: следующие за ним отходы получили номера на единицу меньше.";
}

std::string deletionInterruptedMessage(const std::string& failure)
{
    // The failure opens the text, so no heading is put before it here; the same holds for
    // restoreInterruptedMessage.
    return failure + "\rУдаление отхода не завершено. Оно будет завершено при следующем запуске "
                     "программы; до тех пор отходы производства изменять нельзя.";
}

std::string damagedJournalMessage()
{
    // Names the journal because the user has to remove it by hand: it stays in the folder, and
    // while it is there the record files are not prefetched.
    return "Файл \"" + std::string(kDeleteJournal) +
           "\" поврежден: прерванное удаление отхода нельзя завершить.\r"
           "Проверьте файлы отходов производства и удалите этот файл.";
}

std::string changedDuringDeletionMessage(const std::string& name)
{
    // Two names with different parts: `name` is the file that changed and is to be checked, the
    // journal is the one to delete afterwards.
    return "Файл \"" + name +
           "\" изменился после того, как началось удаление отхода, поэтому удаление нельзя ни "
           "завершить, ни отменить.\rПроверьте файлы отходов производства и удалите файл \"" +
           kDeleteJournal + "\".";
}

std::string restoreFinishedMessage()
{
    return "Внимание!\rВозврат удаленного отхода производства, прерванный при прошлой работе "
           "программы, завершен: отход снова на своем месте, а следующие за ним отходы получили "
           "прежние номера.";
}

std::string restoreInterruptedMessage(const std::string& failure)
{
    return failure + "\rВозврат удаленного отхода не завершен. Он будет завершен при следующем "
                     "запуске программы; до тех пор отходы производства изменять нельзя.";
}

std::string changedSinceDeletionMessage(const std::string& name)
{
    // Here nothing has moved yet, so unlike changedDuringRestoreMessage it asks for no repair and
    // can say that the files are unchanged.
    return "Внимание!\rФайл \"" + name +
           "\" изменен после удаления отхода, поэтому удаленный отход вернуть нельзя. Файлы "
           "отходов производства не изменены.";
}

std::string changedDuringRestoreMessage(const std::string& name, const std::string& aside)
{
    // The order of the advice matters: the record being brought back is in `aside`, so the user is
    // told to copy it elsewhere before checking the files and deleting the journal.
    return "Файл \"" + name +
           "\" изменился после того, как начался возврат удаленного отхода, поэтому возврат "
           "нельзя ни завершить, ни отменить.\rВозвращаемый отход хранится в файле \"" +
           aside +
           "\": скопируйте этот файл в другую папку, чтобы не потерять отход, затем проверьте "
           "файлы отходов производства и удалите файл \"" +
           kDeleteJournal + "\".";
}

std::string notRestoredMessage()
{
    // Says that the files are as the deletion left them, so the user knows the record is still
    // deleted and no numbers have shifted.
    return "Внимание!\rУдаленный отход не возвращен: работа программы прервалась, когда возврат "
           "еще не начался. Отходы производства остались такими, какими были после удаления.";
}
