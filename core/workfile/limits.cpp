/*
 * Builds the Russian messages for files refused by size or kind, taking the limits' numbers from
 * the constants.
 */
#include "core/workfile/limits.h"

namespace {

std::string limits()
{
    // The division below drops fractions: 1048576 bytes give "1 МБ", but 1.5 MB would also read as
    // 1.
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
