/*
 * Tests ConsumptionStore against the file tmp3.1 in a temporary folder, which holds two lines per
 * waste, the code and the name. The cases load the file, change the list through put, insert and
 * remove, and compare the list in memory with the bytes on disk. Failures are brought about by
 * SysIoFault, by rewriting the file behind the store's back, or by a directory of the same name.
 */
#include "core/consumption_waste/consumption_store.h"
#include "support/sys_io_fault.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

class ConsumptionStoreTest : public ::testing::Test {
protected:
    TempDirectory dir;
    // Declared after dir, on whose folder it is built: members are initialised in the order of
    // their declaration.
    ConsumptionStore store{dir.folder()};
};

TEST_F(ConsumptionStoreTest, AMissingFileOrOneBlankPairIsAnEmptyList)
{
    const struct {
        const char* what;
        std::optional<std::string> file;
        std::vector<ConsumptionEntry> entries;
    } cases[] = {
        {"no file", std::nullopt, {}},
        {"one blank pair", cp1251Lines({"", ""}), {}},
        {"two entries",
         cp1251Lines({"987654321", "Лампы", "12345    ", "Шины"}),
         {{"987654321", "Лампы"}, {"12345    ", "Шины"}}},
        {"a pair cut short", cp1251Lines({"987654321"}), {{"987654321", ""}}},
    };
    // One store runs through all cases, so each load has to replace the earlier list. The case
    // without a file must stay first, since the later ones leave tmp3.1 behind.
    for (const auto& c : cases) {
        if (c.file)
            writeBytes("tmp3.1", *c.file);
        ASSERT_TRUE(store.load().isOk()) << c.what;
        EXPECT_EQ(store.entries(), c.entries) << c.what;
        EXPECT_EQ(store.isEmpty(), c.entries.empty()) << c.what;
    }
}

TEST_F(ConsumptionStoreTest, PutsRemovesAndRestoresThroughTheFile)
{
    ASSERT_TRUE(store.load().isOk());
    // At the index just past the end put appends, at a used index it replaces: the third call
    // turns the entry "12345    " into "111111111", and the list stays at two.
    ASSERT_TRUE(store.put(0, {"12345    ", "Шины"}).isOk());
    ASSERT_TRUE(store.put(1, {"987654321", "Лампы"}).isOk());
    ASSERT_TRUE(store.put(0, {"111111111", "Аккумуляторы"}).isOk());
    EXPECT_EQ(fileBytes("tmp3.1"),
              cp1251Lines({"111111111", "Аккумуляторы", "987654321", "Лампы"}));
    const std::vector<ConsumptionEntry> both = store.entries();

    ASSERT_TRUE(store.remove(0).isOk());
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines({"987654321", "Лампы"}));
    ASSERT_TRUE(store.remove(0).isOk());
    EXPECT_FALSE(fileExists("tmp3.1")) << "the last entry takes the file with it";
    EXPECT_TRUE(store.isEmpty());

    // Brought back newest first, each to its place.
    ASSERT_TRUE(store.insert(0, {"987654321", "Лампы"}).isOk());
    ASSERT_TRUE(store.insert(0, {"111111111", "Аккумуляторы"}).isOk());
    EXPECT_EQ(store.entries(), both);
    EXPECT_EQ(fileBytes("tmp3.1"),
              cp1251Lines({"111111111", "Аккумуляторы", "987654321", "Лампы"}));
    // Index 9 lies well past the two entries; the new one is appended instead of being refused.
    ASSERT_TRUE(store.insert(9, {"12345    ", "Шины"}).isOk());
    EXPECT_EQ(store.entries().back(), (ConsumptionEntry{"12345    ", "Шины"}));
}

// An edit comes back, from its draft or by "Вернуть", over the entry it began from only while
// that entry is still in its place as it was.
TEST_F(ConsumptionStoreTest, AnEditComesBackOnlyOverTheEntryItBeganFrom)
{
    writeBytes("tmp3.1", cp1251Lines({"987654321", "Лампы", "12345    ", "Шины"}));
    ASSERT_TRUE(store.load().isOk());
    const ConsumptionEntry lamps{"987654321", "Лампы"};
    EXPECT_TRUE(store.stillHolds(0, lamps));
    EXPECT_FALSE(store.stillHolds(1, lamps)) << "another entry in that place";
    EXPECT_FALSE(store.stillHolds(2, lamps)) << "past the end";

    // The code is the same and only the name differs, so the whole entry counts, not the code
    // alone.
    writeBytes("tmp3.1", cp1251Lines({"987654321", "Лампы ртутные"}));
    ASSERT_TRUE(store.load().isOk());
    EXPECT_FALSE(store.stillHolds(0, lamps)) << "changed by another program";
}

// A change the file did not take is not in the list: a failed first write leaves no entry.
TEST_F(ConsumptionStoreTest, AFailedWriteLeavesTheListAsTheFileIs)
{
    ASSERT_TRUE(store.load().isOk());
    {
        // The fault lasts as long as its block, so the same put further down meets a working file
        // system.
        SysIoFault fault(SysIoFault::Call::Open, EACCES);
        EXPECT_EQ(store.put(0, {"555      ", "Новый"}).text(), "File access denied.");
    }
    EXPECT_TRUE(store.isEmpty());
    EXPECT_FALSE(fileExists("tmp3.1"));

    ASSERT_TRUE(store.put(0, {"555      ", "Новый"}).isOk());
    {
        // Removing the last entry deletes the file, so here it is the unlink that must fail.
        SysIoFault fault(SysIoFault::Call::Unlink, EACCES);
        EXPECT_FALSE(store.remove(0).isOk());
    }
    EXPECT_EQ(store.entries(), (std::vector<ConsumptionEntry>{{"555      ", "Новый"}}));
    EXPECT_EQ(fileBytes("tmp3.1"), cp1251Lines({"555      ", "Новый"}));
}

// What another program wrote since the store read the file is never overwritten or removed.
TEST_F(ConsumptionStoreTest, RefusesToChangeAFileChangedElsewhere)
{
    writeBytes("tmp3.1", cp1251Lines({"987654321", "Лампы"}));
    ASSERT_TRUE(store.load().isOk());
    const std::string theirs = cp1251Lines({"987654321", "Лампы", "222222222", "Их отход"});
    writeBytes("tmp3.1", theirs);
    const std::string changed =
        "Внимание!\rФайл \"tmp3.1\" изменен другой программой после того, как эта программа его "
        "прочитала. Сведения не сохранены, чтобы не потерять эти изменения.\rЗапустите "
        "программу заново, чтобы увидеть файл таким, каков он сейчас.";
    EXPECT_EQ(store.put(1, {"555      ", "Новый"}).text(), changed);
    // The second refusal shows that the first did not make the store accept the foreign file.
    EXPECT_EQ(store.put(1, {"555      ", "Новый"}).kind(), Failure::ChangedElsewhere);
    EXPECT_EQ(store.remove(0).text(), changed);
    EXPECT_EQ(fileBytes("tmp3.1"), theirs);
    // The list keeps what the store itself read; the other program's entry is not taken over.
    EXPECT_EQ(store.entries(), (std::vector<ConsumptionEntry>{{"987654321", "Лампы"}}));
}

TEST_F(ConsumptionStoreTest, SaysWhatKindOfFailureStoppedIt)
{
    // A directory of that name makes load fail with a kind of its own instead of passing for an
    // absent file, though the list is empty in both cases.
    std::filesystem::create_directory("tmp3.1");
    const Status status = store.load();
    EXPECT_EQ(status.kind(), Failure::NotRegularFile);
    EXPECT_EQ(status.text(),
              "\"tmp3.1\" не обычный файл, поэтому программа его не читает и не заменяет.");
    EXPECT_TRUE(store.isEmpty());
}
