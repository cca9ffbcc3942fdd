/*
 * Composes the messages that the export, the report and the workbook show, from a product, a file
 * name or the state of the sections. Lines within a message are parted by "\r". Wording that
 * depends on the product is put together in steps: unfinishedDeletionRefusal takes its phrase from
 * notWritten, which takes the file's name from writtenFileName.
 */
#include "core/export/export_messages.h"

#include "core/production_waste/record_file.h"
#include "core/workfile/directory.h"
#include "core/workfile/text.h"

#include <algorithm>

std::string missingSectionsMessage(const SavedSections& saved)
{
    std::string list;
    if (!saved.producer)
        list += "Сведения о производителе отходов\r";
    if (!saved.production)
        list += "Сведения об отходах производства\r";
    if (!saved.consumption)
        list += "Перечень отходов потребления\r";
    // An empty result is the signal that nothing is missing; checkSectionsAndInn goes on only
    // then. Each name in the list brings its own "\r", so the closing sentence starts on a new
    // line.
    if (list.empty())
        return list;
    return "Внимание!\rНезаполнены следующие разделы:\r" + list + "Введите все необходимые данные!";
}

std::string writtenFileName(Product product)
{
    switch (product) {
    case Product::Export: return "экспортный файл";
    case Product::Report: return "отчет PDF";
    case Product::Workbook: return "файл таблицы Excel";
    case Product::Print: break;
    }
    return {};
}

std::string notWritten(Product product)
{
    // Printing has no file to name, so it needs a sentence of its own; writtenFileName would give
    // an empty text.
    return product == Product::Print ? "отчет не напечатан"
                                     : writtenFileName(product) + " не записан";
}

std::string unfinishedDeletionRefusal(Product product, bool restoring)
{
    if (restoring)
        return "Внимание!\rВозврат удаленного отхода производства не завершен, поэтому " +
               notWritten(product) +
               ".\rЗапустите программу заново: при запуске она завершит возврат.";
    return "Внимание!\rУдаление отхода производства не завершено, поэтому " + notWritten(product) +
           ".\rЗапустите программу заново: при запуске она завершит удаление.";
}

std::string exportDoneMessage(const std::string& fileName)
{
    return "Внимание!\rВсе введенные вами данные сохранены в файле \r" + fileName;
}

std::string reportDoneMessage(const std::string& fileName)
{
    return "Отчет сохранен в файле \r" + fileName;
}

std::string workbookDoneMessage(const std::string& fileName)
{
    return "Таблица Excel сохранена в файле \r" + fileName;
}

std::string workbookLibraryFailureMessage(const std::string& fileName, const std::string& detail)
{
    return "Файл таблицы Excel \"" + fileName +
           "\" не записан: библиотека, которая составляет таблицу, сообщила об ошибке (" + detail +
           ").";
}

std::string incompleteWorkbookMessage(const std::string& fileName)
{
    return "Файл таблицы Excel \"" + fileName + "\" не записан: таблица составлена не до конца.";
}

std::string recordWithoutMarkerMessage(int number)
{
    return "Файл \"" + recordFileName(number) + "\" поврежден: в нем нет строки \"" +
           kPropertiesEnd + "\".\rЭкспортный файл не записан.";
}

std::string writtenFileNote(const Folder& folder, const std::string& fileName,
                            const std::string& extension)
{
    std::string note = "\rПолный путь: " + folder.currentPathOf(fileName);
    std::string others;
    // The empty prefix matches every entry of the folder.
    for (const std::string& name : entriesStartingWith(folder, "")) {
        // The cut goes by length alone, so the stem means something only together with the
        // ends_with test below. For ".out", "1234567890.out" leaves "1234567890" and is listed,
        // while "copy.out" is not; a name no longer than the extension leaves an empty stem.
        const std::string_view stem =
            std::string_view(name).substr(0, name.size() - std::min(name.size(), extension.size()));
        if (name != fileName && name.ends_with(extension) && !stem.empty() && isAllDigits(stem))
            others += (others.empty() ? "" : ", ") + name;
    }
    if (!others.empty())
        note += "\rВ папке есть и файлы другого ИНН: " + others + ". Передавайте только файл " +
                fileName + ".";
    return note;
}
