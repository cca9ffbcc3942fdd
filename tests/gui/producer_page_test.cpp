#include "gui/gui_test_base.h"
#include "support/sys_io_fault.h"
#include "support/worked_example.h"
#include "widgets/field_edit.h"
#include "widgets/read_only_memo.h"

#include <QPushButton>

#include <cerrno>

namespace {

const int kPredpr = 0, kOthod = 1;

} // namespace

class ProducerPageTest : public GuiTest {
protected:
    void startEditing()
    {
        clickTab(kPredpr);
        click("beditPredpr");
    }
    // Types a complete record; fax and e-mail stay empty.
    void typeCompleteRecord()
    {
        type("ePoln", " Общество \"Пример\" ");
        type("eKratk", "ООО Пример");
        type("eINN", "7701");
        type("eOKPO", "12345");
        type("eOKFS", "16");
        type("eOKATO", "12345678901");
        type("eOKONH", "1");
        type("eOKOPF", "65");
        type("eJur", "г. Тверь");
        type("ePocht", "а/я 5");
        type("ePhone", "123-45-67");
        type("eRuk", "Иванов И. И.");
    }
    std::string expectedBytes()
    {
        return cp1251Lines({" Общество \"Пример\" ", "ООО Пример", "7701        ", "12345", "16",
                            "12345678901", "1    ", "65", "г. Тверь", "а/я 5", "123-45-67", "", "",
                            "Иванов И. И."});
    }
};

TEST_F(ProducerPageTest, LoadsTheStoredRecordIntoDisabledFields)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    TMainForm& f = form();
    EXPECT_EQ(f.beditPredpr->text(), "Редактир.");
    EXPECT_EQ(f.ePoln->value(), "Общество с ограниченной ответственностью Пример");
    EXPECT_EQ(f.eINN->value(), "1234567890  ");
    EXPECT_EQ(f.eOKATO->value(), "12345678901");
    EXPECT_EQ(f.eRuk->value(), "Генеральный директор");
    EXPECT_FALSE(f.ePoln->isEnabled());
    EXPECT_FALSE(f.eINN->isEnabled());
    EXPECT_EQ(f.mOutPredpr->lines()[0],
              "Полное наименование предприятия:  Общество с ограниченной ответственностью Пример");
    EXPECT_EQ(f.mOutPredpr->lines()[2], "ИНН:  1234567890  ");
    EXPECT_EQ(f.mOutPredpr->lines()[11], "Факс:  ");
    EXPECT_EQ(f.mOutPredpr->lines()[14], "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ProducerPageTest, AShortOrOddFileLoadsWhatFits)
{
    writeBytes("tmp1.1", "Full\rShort\n\r1234567890123456\r\n12a4\x1A"
                         "5\r\n");
    TMainForm& f = form();
    EXPECT_EQ(f.ePoln->value(), "Full");
    EXPECT_EQ(f.eKratk->value(), "Short\n") << "a lone LF belongs to the line";
    EXPECT_EQ(f.eINN->value(), "123456789012") << "too long: cut at the field's width";
    EXPECT_EQ(f.eOKPO->value(), "12 4 ") << "a letter becomes a blank in place";
    EXPECT_EQ(f.eOKFS->value(), "  ") << "byte 26 ends the file";
    EXPECT_EQ(f.eRuk->value(), "");
    EXPECT_EQ(f.mOutPredpr->lines()[5], "ОКАТО:  " + QString(11, ' '));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ProducerPageTest, AnUnreadableFileStopsStartUpWithTheErrorBox)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    SysIoFault fault(SysIoFault::Call::Read, EACCES);
    TMainForm& f = form();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Error);
    EXPECT_EQ(messages[0].title, "Тарвен");
    EXPECT_EQ(messages[0].text, "File access denied.");
    EXPECT_EQ(f.beditPredpr->text(), "Редактир.") << "the steps after the failure are skipped";
    EXPECT_EQ(f.agrMode, "");
    EXPECT_EQ(f.mOutPredpr->lines(), QStringList(15, QString()));
}

TEST_F(ProducerPageTest, EditingEnablesTheFieldsAndFocusesTheFirst)
{
    form();
    clickTab(kPredpr);
    EXPECT_EQ(focused(), form().beditPredpr) << "showing the page focuses the entry button";
    click("beditPredpr");
    TMainForm& f = form();
    EXPECT_TRUE(f.PredprEditing);
    EXPECT_TRUE(f.ePoln->isEnabled());
    EXPECT_TRUE(f.eRuk->isEnabled());
    EXPECT_TRUE(f.bSavePredpr->isEnabled());
    EXPECT_FALSE(f.beditPredpr->isEnabled());
    EXPECT_EQ(f.beditPredpr->text(), "Ввод");
    EXPECT_EQ(focused(), f.ePoln);
}

TEST_F(ProducerPageTest, RefusesAnIncompleteRecordAndWritesNothing)
{
    form();
    startEditing();
    type("ePoln", "   ");
    type("eKratk", " К ");
    click("bSavePredpr");
    EXPECT_EQ(takeMessages(),
              QStringList{"Не заполнены следующие поля:\rПолное наименование предприятия\rИНН\r"
                          "ОКПО\rОКФС\rОКАТО\rОКОНХ\rОКОПФ\rЮридический адрес\rПочтовый адрес\r"
                          "Телефон\rРуководитель\rЭти поля обязательны для заполнения!\r"
                          "Заполните их и нажмите \"Сохранить\""});
    EXPECT_FALSE(fileExists("tmp1.1"));
    TMainForm& f = form();
    EXPECT_EQ(focused(), f.ePoln);
    EXPECT_TRUE(f.PredprEditing);
    EXPECT_TRUE(f.eKratk->isEnabled());
    EXPECT_EQ(f.eKratk->value(), " К ");
    clickTab(kOthod);
    EXPECT_EQ(currentPage(), kPredpr);
}

TEST_F(ProducerPageTest, ListsOnlyWhatIsMissing)
{
    form();
    startEditing();
    typeCompleteRecord();
    type("eINN", QString(12, ' '), true);
    type("ePhone", "", true);
    key("ePhone", Qt::Key_Delete);
    click("bSavePredpr");
    EXPECT_EQ(takeMessages(), QStringList{"Не заполнены следующие поля:\rИНН\rТелефон\r"
                                          "Эти поля обязательны для заполнения!\r"
                                          "Заполните их и нажмите \"Сохранить\""});
    EXPECT_FALSE(fileExists("tmp1.1"));
}

TEST_F(ProducerPageTest, SavesACompleteRecordByteForByte)
{
    form();
    startEditing();
    typeCompleteRecord();
    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp1.1"), expectedBytes());
    EXPECT_EQ(directoryListing(), "tmp1.1");

    TMainForm& f = form();
    EXPECT_FALSE(f.PredprEditing);
    EXPECT_FALSE(f.ePoln->isEnabled());
    EXPECT_FALSE(f.bSavePredpr->isEnabled());
    EXPECT_TRUE(f.beditPredpr->isEnabled());
    EXPECT_EQ(f.beditPredpr->text(), "Редактир.");
    EXPECT_EQ(f.mOutPredpr->lines()[2], "ИНН:  7701        ");
    EXPECT_EQ(f.mOutPredpr->lines()[13], "Руководитель предприятия:  Иванов И. И.");
    clickTab(kOthod);
    EXPECT_EQ(currentPage(), kOthod);

    restart();
    EXPECT_EQ(form().ePoln->value(), " Общество \"Пример\" ");
    EXPECT_EQ(form().eOKONH->value(), "1    ");
}

TEST_F(ProducerPageTest, AFailedSaveKeepsTheOldFileAndTheInput)
{
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    form();
    startEditing();
    type("eKratk", "Новое", true);
    {
        SysIoFault fault(SysIoFault::Call::Write, ENOSPC);
        click("bSavePredpr");
    }
    EXPECT_EQ(takeErrors(), QStringList{"Disk full."});
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(example::producerLines()));
    EXPECT_EQ(directoryListing(), "tmp1.1");
    TMainForm& f = form();
    EXPECT_TRUE(f.PredprEditing);
    EXPECT_EQ(f.eKratk->value(), "Новое");
    EXPECT_EQ(f.mOutPredpr->lines()[1], "Краткое наименование предприятия:  ООО Пример");

    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f.mOutPredpr->lines()[1], "Краткое наименование предприятия:  Новое");
}

TEST_F(ProducerPageTest, AFailedFirstSaveLeavesNoFileAndTheCaptionAlone)
{
    form();
    startEditing();
    typeCompleteRecord();
    {
        SysIoFault fault(SysIoFault::Call::Open, EACCES);
        click("bSavePredpr");
    }
    EXPECT_EQ(takeErrors(), QStringList{"File access denied."});
    EXPECT_FALSE(fileExists("tmp1.1"));
    EXPECT_EQ(form().beditPredpr->text(), "Ввод");
    EXPECT_TRUE(form().PredprEditing);
}

TEST_F(ProducerPageTest, RefusesTextWindows1251CannotHold)
{
    form();
    startEditing();
    typeCompleteRecord();
    type("eJur", " 木", false);
    click("bSavePredpr");
    EXPECT_EQ(takeMessages(),
              QStringList{"Внимание!\rПоле \"Юридический адрес\" содержит символы, которые нельзя "
                          "сохранить в кодировке Windows-1251.\rИсправьте поле и нажмите "
                          "\"Сохранить\" ещё раз."});
    EXPECT_FALSE(fileExists("tmp1.1"));
    EXPECT_EQ(form().eJur->value(), "г. Тверь 木");
    EXPECT_TRUE(form().PredprEditing);
}
