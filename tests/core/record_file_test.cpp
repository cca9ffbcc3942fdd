/*
 * Pins down how a waste record is laid out as lines in a tmp2.N file, how those files are counted,
 * and how an entry's draft becomes a list of lines and back. The fixture tests create files by
 * bare name but call the tested functions with dir.folder(), so both have to mean the same
 * directory. Written files are compared byte for byte before being read back, so a mistake shared
 * by writer and reader cannot cancel out. The last two tests work purely in memory.
 */
#include "core/export/previews.h"
#include "core/production_waste/record_draft.h"
#include "core/production_waste/record_file.h"
#include "core/production_waste/waste_checks.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

class RecordFileTest : public ::testing::Test {
protected:
    TempDirectory dir;
};

TEST_F(RecordFileTest, CountsRecordsFromTheirFileNames)
{
    // The count is the highest number found, not how many files exist: tmp2.1 and tmp2.12 give 12.
    // A leading zero is accepted, and a name must begin with the prefix, dot included, to matter.
    const struct {
        std::vector<const char*> names;
        int count;
    } cases[] = {
        {{}, 0},
        {{"tmp2.1", "tmp2.2", "tmp2.3"}, 3},
        {{"tmp2.1", "tmp2.12"}, 12},
        {{"tmp2.05"}, 5},
        {{"tmp2.1", "tmp2.1000"}, 100}, // only three characters after the prefix count
        {{"tmp1.1", "tmp3.1", "tmp2", "~tmp2.4.part", "xtmp2.7"}, 0},
    };
    for (const auto& c : cases) {
        // Empties the current directory between cases, since a leftover tmp2.12 would raise later
        // counts. It deletes whatever is there, so the working directory must be the temporary
        // one.
        for (const auto& entry : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(entry.path());
        for (const char* name : c.names)
            writeBytes(name, "");
        // Starting from -1 proves that the function stores 0 itself when nothing matches.
        int count = -1;
        ASSERT_TRUE(countRecordFiles(dir.folder(), count).isOk());
        EXPECT_EQ(count, c.count) << directoryListing();
    }
    // The last case's files are still present, but none of them counts, so 7 can come from this
    // directory alone.
    std::filesystem::create_directory("tmp2.7");
    int count = 0;
    ASSERT_TRUE(countRecordFiles(dir.folder(), count).isOk());
    EXPECT_EQ(count, 7) << "directories count too";
}

TEST_F(RecordFileTest, ANameThatIsNoNumberFailsTheCount)
{
    writeBytes("tmp2.1", "");
    // One unreadable suffix fails the whole count, even though tmp2.1 beside it is valid.
    writeBytes("tmp2.bak", "");
    int count = 0;
    EXPECT_EQ(countRecordFiles(dir.folder(), count).text(), "'bak' is not a valid integer value.");
#ifndef _WIN32
    // Windows drops a trailing dot from a file name, so only other systems can hold this one.
    std::filesystem::remove("tmp2.bak");
    // With the dot present the prefix matches and an empty number is left, which is an error;
    // plain "tmp2" in the test above is merely ignored.
    writeBytes("tmp2.", "");
    EXPECT_EQ(countRecordFiles(dir.folder(), count).text(), "'' is not a valid integer value.");
#endif
}

TEST_F(RecordFileTest, WritesAndReadsTheRecordLineByLine)
{
    WasteRecord record;
    record.head = {"Пыль древесная", "123456789", "Отходы древесные",
                   "Твердое",        "Пыль",      "Распиловка"};
    record.properties = {"Пожароопасность", " Взрыв "};
    record.hazardClass = "4";
    record.components = {{"Древесина", "100", "%"}, {"Вода", "-", "%"}};
    ASSERT_TRUE(writeRecordFile(dir.folder(), 3, record).isOk());
    // Six head lines, one per property, the ^ks marker, the hazard class, then three lines per
    // component: 6 + 2 + 1 + 1 + 6 = 16 lines. The spaces around the second property must survive.
    EXPECT_EQ(fileBytes("tmp2.3"),
              cp1251Lines({"Пыль древесная", "123456789", "Отходы древесные", "Твердое", "Пыль",
                           "Распиловка", "Пожароопасность", " Взрыв ", "^ks", "4", "Древесина",
                           "100", "%", "Вода", "-", "%"}));
    WasteRecord back;
    ASSERT_TRUE(readRecordFile(dir.folder(), 3, FirstPropertyLine::Compared, back).isOk());
    EXPECT_EQ(back.head, record.head);
    EXPECT_EQ(back.properties, record.properties);
    EXPECT_TRUE(back.markerFound);
    EXPECT_EQ(back.hazardClass, "4");
    EXPECT_EQ(back.components, record.components);
}

TEST_F(RecordFileTest, AnEmptyRecordKeepsItsPlaceholderLines)
{
    WasteRecord record;
    record.head = {"Имя", "         ", "", "Жидкое", "Шлам", "Процесс"};
    record.hazardClass = "0";
    ASSERT_TRUE(writeRecordFile(dir.folder(), 1, record).isOk());
    // Empty lists still take up room: one blank line for the properties and three for a component,
    // 12 lines in all.
    EXPECT_EQ(fileBytes("tmp2.1"), cp1251Lines({"Имя", "         ", "", "Жидкое", "Шлам", "Процесс",
                                                "", "^ks", "0", "", "", ""}));
    WasteRecord back;
    ASSERT_TRUE(readRecordFile(dir.folder(), 1, FirstPropertyLine::Compared, back).isOk());
    // Reading is therefore not an exact inverse: an empty list comes back holding one blank
    // element.
    EXPECT_EQ(back.properties, std::vector<std::string>{""});
    EXPECT_EQ(back.components, std::vector<Component>{Component{}});
}

TEST_F(RecordFileTest, AFileWithoutItsMarkerStopsAtItsEnd)
{
    writeBytes("tmp2.1", cp1251Lines({"Имя", "1", "2", "3", "4", "5", "Пожар", "Взрыв"}));
    WasteRecord back;
    // A missing marker is not reported as a failure, so a caller has to look at markerFound to
    // notice it.
    ASSERT_TRUE(readRecordFile(dir.folder(), 1, FirstPropertyLine::Compared, back).isOk());
    EXPECT_FALSE(back.markerFound);
    EXPECT_EQ(back.properties, (std::vector<std::string>{"Пожар", "Взрыв"}));
    EXPECT_TRUE(back.components.empty());
}

TEST_F(RecordFileTest, OnlyThePageComparesLineSevenWithTheMarker)
{
    // Line seven is itself the marker. Compared ends the properties there and takes X as the
    // hazard class; Taken accepts the line as a property unchecked, so it runs on to the second
    // ^ks and takes 2.
    writeBytes("tmp2.1", cp1251Lines({"Имя", "1", "2", "3", "4", "5", "^ks", "X", "^ks", "2"}));
    WasteRecord compared, taken;
    ASSERT_TRUE(readRecordFile(dir.folder(), 1, FirstPropertyLine::Compared, compared).isOk());
    ASSERT_TRUE(readRecordFile(dir.folder(), 1, FirstPropertyLine::Taken, taken).isOk());
    EXPECT_TRUE(compared.properties.empty());
    EXPECT_EQ(compared.hazardClass, "X");
    EXPECT_EQ(taken.properties, (std::vector<std::string>{"^ks", "X"}));
    EXPECT_EQ(taken.hazardClass, "2");
}

TEST_F(RecordFileTest, ChecksTheMandatoryValuesInTheirOrder)
{
    WasteRecord record;
    // A lone space counts as missing, while the blank second and third head values are not
    // reported.
    record.head = {" ", "", "", "Твердое", "Пыль", "Процесс"};
    EXPECT_EQ(missingWasteValues(record), "Наименование отхода\rКласс опасности\r");
    record.head = {"a", "", "", "", "\t", ""};
    record.hazardClass = "3";
    EXPECT_EQ(missingWasteValues(record),
              "Агрегатное состояние\rФизическая форма\rОтходообразующий процесс\r");
    // The second component's name has no cp1251 character. The answer names the field, not the
    // component at fault.
    record.components = {{"Вода", "5", "%"}, {"木", "1", "%"}};
    EXPECT_EQ(unencodableWasteValue(record), "Состав отхода");

    // An empty result means the component is accepted; a dash passes as a quantity, whitespace
    // does not.
    EXPECT_EQ(componentRefusal({"Вода", "-", "%"}), "");
    EXPECT_EQ(componentRefusal({"Вода", " \t", "%"}),
              "Внимание!\rНезаполнены следующие поля:\rКоличество\r"
              "Эти поля обяязательны для заполнения!");
}

// A single line of a record's bytes, as LineReader would split them, without reading further.
TEST(RecordLines, AreTakenOneByOneAsTheFileSplitsThem)
{
    // A carriage return ends a line and swallows a newline right after it, while a newline alone
    // stays inside the line. Byte 0x1A ends the text, so "sixth" is never returned. The first four
    // bytes are cp1251.
    const std::string bytes =
        "\xcf\xfb\xeb\xfc\r\n301000001\rthird\nstill third\r\r\nfifth\x1asixth";
    const char* lines[] = {"Пыль", "301000001", "third\nstill third", "", "fifth", "", ""};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(lineOf(bytes, i), lines[i]) << i;
    // An index past the end gives an empty string, the same as a blank line, so callers cannot
    // tell the two apart.
    EXPECT_EQ(lineOf("", 0), "");
    EXPECT_EQ(lineOf("only", 1), "");
}

// A production-waste entry's draft gives back the entry it was made of, and a damaged one gives
// nothing rather than part of a record.
TEST(RecordDraftTest, GivesBackTheEntryOrNothing)
{
    RecordDraft edit{.number = 3, .base = "5ec60be2"};
    edit.record.head = {"Пыль", "123456789", "Отходы", "Твердое", "Пыль", "Распиловка"};
    edit.record.hazardClass = "4";
    edit.record.properties = {"Пожароопасность", "Взрывоопасность"};
    edit.record.components = {{"Древесина", "100", "%"}};
    // No draft line carries this flag, so parsing cannot recover it from the text.
    edit.record.markerFound = true;
    const std::vector<std::string> editLines = {"edit",
                                                "3",
                                                "5ec60be2",
                                                "Пыль",
                                                "123456789",
                                                "Отходы",
                                                "Твердое",
                                                "Пыль",
                                                "Распиловка",
                                                "4",
                                                "2",
                                                "Пожароопасность",
                                                "Взрывоопасность",
                                                "1",
                                                "Древесина",
                                                "100",
                                                "%"};
    EXPECT_EQ(recordDraftLines(edit), editLines);
    const std::optional<RecordDraft> back = parseRecordDraft(editLines);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->number, 3);
    EXPECT_EQ(back->base, "5ec60be2");
    EXPECT_EQ(back->record, edit.record);

    // A new entry has number 0, written as a blank line like its base. Unlike the record file,
    // empty lists are stored as a count of 0 without placeholder lines.
    const std::vector<std::string> newLines = {"new", "", "", "", "", "", "", "", "0", "0"};
    EXPECT_EQ(recordDraftLines(RecordDraft{.record = {.markerFound = true}}), newLines);
    ASSERT_TRUE(parseRecordDraft(newLines));
    EXPECT_EQ(parseRecordDraft(newLines)->number, 0);

    // Damages one line in a copy of the valid draft. Index 10 holds the property count and 13 the
    // component count; raising the latter to 2 calls for six lines where three remain.
    const auto changed = [&](size_t line, const char* text) {
        std::vector<std::string> lines = editLines;
        lines[line] = text;
        return lines;
    };
    // The counts must use up the lines exactly, so one too few and one too many are both refused.
    std::vector<std::string> shorter = editLines;
    shorter.pop_back();
    std::vector<std::string> longer = editLines;
    longer.push_back("лишняя");
    const struct {
        const char* what;
        std::vector<std::string> lines;
    } damaged[] = {
        {"nothing", {}},
        {"an unknown kind", changed(0, "old")},
        {"a number that is none", changed(1, "три")},
        {"a property count past the end", changed(10, "99")},
        {"a negative count", changed(10, "-1")},
        {"a component count past the end", changed(13, "2")},
        {"a line missing", shorter},
        {"a line left over", longer},
    };
    for (const auto& d : damaged)
        EXPECT_FALSE(parseRecordDraft(d.lines)) << d.what;
}
