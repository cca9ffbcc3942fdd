/*
 * Checks how the producer's values are read from tmp1.1, validated and saved back. The first
 * fixture and the plain test exercise the free functions on a ProducerRecord: reading, naming
 * missing or unstorable values, and fitting codes to digit positions. The second drives
 * ProducerStore, where load() sets the version of the file that later saves and drafts are
 * compared with, so the order of load, outside change and save decides each result.
 */
#include "core/producer/producer_messages.h"
#include "core/producer/producer_record.h"
#include "core/producer/producer_store.h"
#include "core/workfile/file_ops.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

class ProducerFile : public ::testing::Test {
protected:
    // Files are written by bare name but read through dir.folder(), so this directory must also be
    // the current one.
    TempDirectory dir;
};

TEST_F(ProducerFile, AShortFileLeavesTheRemainingValuesEmpty)
{
    writeBytes("tmp1.1", cp1251Lines({"Общество", "ООО", "1234567890  "}));
    ProducerRecord record;
    // Filled beforehand so that the loop below proves the reader clears values the file lacks,
    // rather than leaving them as they were.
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
    // Twelve blanks count as missing, just as an empty value does. Values 10, 11 and 12 are blank
    // or empty too, yet only one more name is reported, so two of them are optional.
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
    // The Cyrillic part fits Windows-1251 but the last character does not, and one such character
    // is enough for the field to be named.
    record[8] = "ул. 木";
    EXPECT_EQ(unencodableProducerValue(record), "Юридический адрес");
}

// A code is shown as its digit field holds it: the field's positions exactly, a digit where the
// file has one and a blank for anything else, whatever its length in bytes.
TEST(DigitsInPositions, FitsAValueToItsPositions)
{
    // "12a4" in 5 positions becomes "12 4 ": the letter turns into a blank and one blank pads the
    // end. "ЖЖ12" in 4 keeps its digits because each two-byte letter takes one position.
    const struct {
        const char* value;
        int positions;
        const char* fitted;
    } cases[] = {
        {"", 3, "   "},    {"12a4", 5, "12 4 "}, {"1234567890123456", 12, "123456789012"},
        {"1Ж2", 3, "1 2"}, {"ЖЖ12", 4, "  12"},  {"1 2", 3, "1 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(digitsInPositions(c.value, c.positions), c.fitted) << c.value;
}

class ProducerStoreTest : public ::testing::Test {
protected:
    TempDirectory dir;
    // Must stay below dir: members are initialized in declaration order, and this one uses
    // dir.folder().
    ProducerStore store{dir.folder()};
    const std::string changed =
        "Внимание!\rФайл \"tmp1.1\" изменен другой программой после того, как эта программа его "
        "прочитала. Сведения не сохранены, чтобы не потерять эти изменения.\rЗапустите "
        "программу заново, чтобы увидеть файл таким, каков он сейчас.";
};

TEST_F(ProducerStoreTest, SavesOverTheFileOnlyAsItWasRead)
{
    // No file exists yet, which load() accepts as an empty record; the first save then creates it.
    ASSERT_TRUE(store.load().isOk());
    EXPECT_EQ(store.record(), ProducerRecord());
    ProducerRecord record;
    record.fill("x");
    ASSERT_TRUE(store.save(record).isOk());
    EXPECT_EQ(store.record(), record);

    writeBytes("tmp1.1", cp1251Lines({"Другая программа"}));
    record[0] = "y";
    EXPECT_EQ(store.save(record).text(), changed);
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines({"Другая программа"}));
    ASSERT_TRUE(store.load().isOk());
    EXPECT_EQ(store.record()[0], "Другая программа");
    EXPECT_TRUE(store.save(record).isOk()) << "read again, the file is this store's to write";
}

// An entry from a draft made over another version of the file is never saved over it; read
// again, the file is what the next entry begins from.
TEST_F(ProducerStoreTest, ADraftOverAnotherVersionOfTheFileIsNeverSavedOverIt)
{
    writeBytes("tmp1.1", cp1251Lines({"Первая"}));
    ASSERT_TRUE(store.load().isOk());
    const std::string base = store.draftBase();
    EXPECT_EQ(base.size(), 64u) << "the file's SHA-256";
    EXPECT_TRUE(store.takeDraftOver(base));

    writeBytes("tmp1.1", cp1251Lines({"Вторая"}));
    ASSERT_TRUE(store.load().isOk());
    // The false result also affects the store: the next save is refused although the file has not
    // changed since load(). Only another load() lifts that.
    EXPECT_FALSE(store.takeDraftOver(base));
    ProducerRecord typed;
    typed.fill("z");
    EXPECT_EQ(store.save(typed).text(), changed);
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines({"Вторая"}));

    ASSERT_TRUE(store.load().isOk());
    EXPECT_TRUE(store.save(typed).isOk());

    removeFile(dir.folder(), "tmp1.1");
    ASSERT_TRUE(store.load().isOk());
    // A missing file has its own base, "none", which cannot equal a 64-character hash, so a draft
    // begun over a real file does not match it.
    EXPECT_EQ(store.draftBase(), "none");
    EXPECT_FALSE(store.takeDraftOver(base)) << "a draft over a file that is gone";
}
