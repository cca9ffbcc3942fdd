// The production wastes' store: numbering, emptiness, gaps, saving, deleting and bringing back,
// each through the record files and without a window.
#include "core/production_waste/production_waste_store.h"
#include "support/record_bytes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

WasteRecord wasteNamed(const std::string& name)
{
    WasteRecord record;
    record.head = {name, "", "", "Твердое", "Пыль", "П"};
    record.properties = {""};
    record.markerFound = true;
    record.hazardClass = "4";
    return record;
}

// A record file as the program writes one with no components: one empty triple.
std::string bytesOf(const std::string& name)
{
    return recordFileBytes({.name = name, .components = {"", "", ""}});
}

class ProductionWasteStoreTest : public ::testing::Test {
protected:
    TempDirectory dir;
    ProductionWasteStore store{dir.folder()};
};

} // namespace

TEST_F(ProductionWasteStoreTest, NumbersNewRecordsAfterEveryRecordOnDisk)
{
    ASSERT_TRUE(store.load().isOk());
    EXPECT_TRUE(store.isEmpty()) << "no record file is an empty list";
    EXPECT_EQ(store.numberForNew(), 1);
    ASSERT_TRUE(store.save(1, wasteNamed("Шлак")).isOk());
    EXPECT_EQ(fileBytes("tmp2.1"), bytesOf("Шлак"));
    EXPECT_EQ(store.count(), 1);
    EXPECT_EQ(store.known(1), bytesOf("Шлак"));

    // A record with an empty name is a record; a file that cannot be read keeps its number.
    clearDirectory();
    writeBytes("tmp2.1", bytesOf(""));
    std::filesystem::create_directory("tmp2.2");
    writeBytes("tmp2.3", bytesOf("Третий"));
    EXPECT_FALSE(store.load().isOk());
    EXPECT_FALSE(store.isEmpty());
    EXPECT_EQ(store.count(), 3);
    EXPECT_FALSE(store.known(2));
    EXPECT_EQ(store.numberForNew(), 4) << "a new record never takes the place of a file";
}

TEST_F(ProductionWasteStoreTest, RefusesWhatWouldReplaceUnseenData)
{
    writeBytes("tmp2.1", bytesOf("Первый"));
    ASSERT_TRUE(store.load().isOk());
    // Another program put a file under the next number, and changed the first.
    writeBytes("tmp2.2", bytesOf("Чужой"));
    Status status = store.save(2, wasteNamed("Новый"));
    EXPECT_EQ(status.kind(), Failure::Refused);
    EXPECT_EQ(fileBytes("tmp2.2"), bytesOf("Чужой"));
    writeBytes("tmp2.1", bytesOf("Изменен"));
    status = store.save(1, wasteNamed("Мой"));
    EXPECT_EQ(status.kind(), Failure::ChangedElsewhere);
    EXPECT_EQ(fileBytes("tmp2.1"), bytesOf("Изменен"));
    EXPECT_EQ(store.count(), 1) << "nothing the files do not hold is taken";

    // Shown again, the changed file is what a save compares against.
    store.take(1, fileBytes("tmp2.1"));
    EXPECT_TRUE(store.save(1, wasteNamed("Мой")).isOk());
    EXPECT_EQ(fileBytes("tmp2.1"), bytesOf("Мой"));

    for (int n = 2; n <= 999; ++n)
        writeBytes("tmp2." + std::to_string(n), bytesOf("Отход"));
    ASSERT_TRUE(store.load().isOk());
    EXPECT_EQ(store.save(1000, wasteNamed("Лишний")).kind(), Failure::Refused);
    EXPECT_FALSE(fileExists("tmp2.1000"));
}

TEST_F(ProductionWasteStoreTest, ClosesAGapInTheNumbering)
{
    writeBytes("tmp2.1", bytesOf("Первый"));
    writeBytes("tmp2.3", bytesOf("Третий"));
    EXPECT_EQ(store.load().kind(), Failure::NotFound);
    EXPECT_EQ(store.gap(), 2);
    EXPECT_EQ(store.closeGap().outcome, DeleteOutcome::Deleted);
    EXPECT_TRUE(store.load().isOk());
    EXPECT_EQ(store.gap(), 0);
    EXPECT_EQ(store.count(), 2);
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2");
    EXPECT_EQ(fileBytes("tmp2.2"), bytesOf("Третий"));
}

TEST_F(ProductionWasteStoreTest, DeletesAndBringsBackThroughTheFiles)
{
    for (const char* name : {"Первый", "Второй", "Третий"})
        ASSERT_TRUE(store.save(store.numberForNew(), wasteNamed(name)).isOk());
    std::vector<std::string> held;
    EXPECT_EQ(store.remove(2, held).outcome, DeleteOutcome::Deleted);
    EXPECT_EQ(held, (std::vector<std::string>{bytesOf("Второй"), bytesOf("Третий")}));
    EXPECT_EQ(store.count(), 2);
    EXPECT_EQ(fileBytes("tmp2.2"), bytesOf("Третий"));
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2");

    EXPECT_EQ(store.restore(2, held).outcome, DeleteOutcome::Deleted);
    EXPECT_EQ(store.count(), 3);
    EXPECT_EQ(store.known(2), bytesOf("Второй"));
    EXPECT_EQ(fileBytes("tmp2.3"), bytesOf("Третий"));

    // A later file another program changed stops the deletion before anything moves.
    writeBytes("tmp2.3", bytesOf("Изменен"));
    EXPECT_EQ(store.remove(1, held).outcome, DeleteOutcome::Unchanged);
    EXPECT_EQ(store.count(), 3);
    EXPECT_EQ(fileBytes("tmp2.1"), bytesOf("Первый"));
}

// An edit's draft names the version of its record it began from; it comes back over that record
// only while the store still holds that version.
TEST_F(ProductionWasteStoreTest, AnEditComesBackOnlyOverTheVersionItBeganFrom)
{
    writeBytes("tmp2.1", bytesOf("Шлак"));
    std::filesystem::create_directory("tmp2.2");
    EXPECT_FALSE(store.load().isOk());
    const std::string base = store.draftBase(1);
    // The SHA-256 of the file's bytes, worked out by another program.
    EXPECT_EQ(base, "5ec60be2bb9a48bdf7d88ffed0b415ec92e0ad756c6bfff8555052c6529bac2e");
    EXPECT_TRUE(store.stillHolds(1, base));
    EXPECT_EQ(store.draftBase(2), "") << "a record not read has no version to begin from";
    EXPECT_FALSE(store.stillHolds(2, ""));
    EXPECT_FALSE(store.stillHolds(3, base)) << "no such record";

    store.take(1, bytesOf("Шлак, измененный другой программой"));
    EXPECT_FALSE(store.stillHolds(1, base));
}
