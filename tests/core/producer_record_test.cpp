#include "core/producer/producer_messages.h"
#include "core/producer/producer_record.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

class ProducerFile : public ::testing::Test {
protected:
    TempDirectory dir;
};

TEST_F(ProducerFile, AShortFileLeavesTheRemainingValuesEmpty)
{
    writeBytes("tmp1.1", cp1251Lines({"Общество", "ООО", "1234567890  "}));
    ProducerRecord record;
    record.fill("stale");
    ASSERT_TRUE(readProducerFile(dir.folder(), record).isOk());
    EXPECT_EQ(record[0], "Общество");
    EXPECT_EQ(record[2], "1234567890  ");
    for (int i = 3; i < kProducerValueCount; ++i)
        EXPECT_EQ(record[i], "") << i;
}

TEST_F(ProducerFile, ChecksMandatoryValuesInTheirOrder)
{
    ProducerRecord record;
    record.fill("x");
    record[2] = std::string(12, ' ');
    record[10] = " \t ";
    record[11] = "";
    record[12] = "";
    EXPECT_EQ(missingProducerValues(record), "ИНН\rТелефон\r");
    EXPECT_EQ(producerRefusal("ИНН\rТелефон\r"),
              "Не заполнены следующие поля:\rИНН\rТелефон\rЭти поля обязательны для "
              "заполнения!\rЗаполните их и нажмите \"Сохранить\"");

    ProducerRecord empty;
    EXPECT_EQ(missingProducerValues(empty),
              "Полное наименование предприятия\rКраткое наименование предприятия\rИНН\rОКПО\r"
              "ОКФС\rОКАТО\rОКОНХ\rОКОПФ\rЮридический адрес\rПочтовый адрес\rТелефон\r"
              "Руководитель\r");
}

TEST_F(ProducerFile, NamesAValueThatCannotBeStored)
{
    ProducerRecord record;
    record.fill("x");
    EXPECT_EQ(unencodableProducerValue(record), "");
    record[8] = "ул. 木";
    EXPECT_EQ(unencodableProducerValue(record), "Юридический адрес");
}
