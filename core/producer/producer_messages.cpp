/*
 * Wraps the list of missing names, each ending its own line.
 */
#include "core/producer/producer_messages.h"

std::string producerRefusal(const std::string& missing)
{
    return "Не заполнены следующие поля:\r" + missing +
           "Эти поля обязательны для заполнения!\rЗаполните их и нажмите \"Сохранить\"";
}
