#include "window/widgets/page_messages.h"

#include "core/export/export_messages.h"
#include "core/production_waste/record_delete.h"
#include "core/workfile/status.h"

std::string missingFieldsWarning(const std::string& missing)
{
    return "Внимание!\rНе заполнены следующие поля:\r" + missing +
           "Эти поля обязательны для заполнения!";
}

std::string unencodableMessage(const std::string& name)
{
    return "Внимание!\rПоле \"" + name +
           "\" содержит символы, которые нельзя сохранить в кодировке Windows-1251.\r"
           "Исправьте поле и нажмите \"Сохранить\" ещё раз.";
}

namespace {

const char* const kRestart = "\rУстраните причину ошибки и запустите программу заново.";

} // namespace

std::string unreadFileCause(const std::string& fileName)
{
    return "Внимание!\rПри запуске программы не удалось прочитать " +
           (fileName.empty() ? std::string("рабочий файл") : "файл \"" + fileName + "\"");
}

std::string unfinishedMovesCause(bool restoring)
{
    return std::string("Внимание!\rПри запуске программы не удалось завершить ") +
           (restoring ? "прерванный возврат удаленного отхода" : "прерванное удаление отхода") +
           " (файл \"" + kDeleteJournal + "\")";
}

std::string sectionNotLoadedMessage(const std::string& cause)
{
    return cause +
           ", поэтому сведения этого раздела загружены не полностью и изменять их нельзя: "
           "сохранение заменило бы данные, которые программа не прочитала." +
           kRestart;
}

std::string productNotLoadedMessage(const std::string& cause, Product product)
{
    return cause + ", поэтому " + notWritten(product) + "." + kRestart;
}

namespace {

std::string draftNotRestored(const std::string& draft, const std::string& problem)
{
    return "Внимание!\rНесохранённый ввод из черновика \"" + draft +
           "\" восстановить нельзя: " + problem;
}

} // namespace

std::string damagedDraftMessage(const std::string& draft, const std::string& problem,
                                const std::string& aside)
{
    return draftNotRestored(draft, problem) + "\rЧерновик переименован в \"" + aside +
           "\" и больше предлагаться не будет.";
}

std::string draftNotSetAsideMessage(const std::string& draft, const std::string& problem,
                                    const Status& failure)
{
    return draftNotRestored(draft, problem) +
           "\rПереименовать черновик не удалось: " + failure.text() + "\rУдалите \"" + draft +
           "\" из папки предприятия.";
}

std::string draftNotKeptNotice(const Status& failure)
{
    return "Черновик не сохраняется: " + failure.text();
}
