/*
 * Drives the main window as a user would and checks its starting state, tab order, fixed texts,
 * and the rule that a page being edited cannot be left. Controls are reached either through the
 * window's own members or by object name through the fixture, which starts the program on demand
 * and collects messages instead of showing them. The guard tests share a setup that opens the
 * producer page for editing and types a text; after each attempt to leave, one helper checks that
 * page and text are unchanged. The last test sets the editing flags directly to show which of them
 * decides.
 */
#include "gui/gui_test_base.h"
#include "widgets/field_edit.h"
#include "widgets/guarded_tab_widget.h"
#include "widgets/mode_combo.h"
#include "widgets/read_only_memo.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// Tab positions in PageControl1, in the order of the captions checked below; reordering the tabs
// means changing both.
const int kPredpr = 0, kOthod = 1, kPer = 2, kOutput = 3, kHelp = 4, kAbout = 5;

// The next control that takes the focus by Tab after `widget` on the same page.
QWidget* nextTabStop(QWidget* widget)
{
    QWidget* next = widget->nextInFocusChain();
    // The focus chain is a ring through the whole window, so the walk skips widgets with another
    // direct parent and stops at `widget` itself when no other stop exists. Enabled and visible
    // states are not looked at, which lets the order be checked while the fields are still
    // disabled.
    while (next != widget && (next->parentWidget() != widget->parentWidget() ||
                              !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

class MainFormTest : public GuiTest {};

TEST_F(MainFormTest, StartsInAnEmptyDirectoryOnTheAboutPage)
{
    TMainForm& f = form();
    EXPECT_EQ(f.windowTitle(), "Тарвен");
    EXPECT_EQ(f.size(), QSize(736, 513));
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "the window cannot be resized";
    EXPECT_EQ(currentPage(), kAbout);
    const QStringList captions = {"Производитель отходов",
                                  "Отходы производства",
                                  "Отходы потребления",
                                  "Экспортный файл",
                                  "Помощь",
                                  "О программе"};
    ASSERT_EQ(f.PageControl1->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f.PageControl1->tabText(i), captions[i]);

    EXPECT_EQ(f.beditPredpr->text(), "Ввод");
    EXPECT_TRUE(f.beditPredpr->isEnabled());
    EXPECT_FALSE(f.bSavePredpr->isEnabled());
    // An empty ИНН reads as 12 blanks, the full width of the field, whereas an empty text field
    // reads as an empty string.
    EXPECT_EQ(f.eINN->value(), QString(12, ' '));
    EXPECT_EQ(f.ePoln->value(), "");
    EXPECT_EQ(f.sgOthod->rows(), 1);
    EXPECT_EQ(f.sgPer->rows(), 1);
    EXPECT_EQ(f.mOutPredpr->lines().size(), 15);
    EXPECT_EQ(f.agrMode, "0");
    EXPECT_EQ(f.klassMode, "0");
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainFormTest, EveryFieldIsCreatedDisabledAndHiddenFieldsStayHidden)
{
    TMainForm& f = form();
    for (auto* edit : f.findChildren<QLineEdit*>()) {
        // Only named line edits are checked; a nameless one passes whatever its state.
        if (!edit->objectName().isEmpty()) {
            EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
        }
    }
    for (auto* combo : f.findChildren<ModeCombo*>()) {
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_FALSE(combo->isEditable());
    }
    for (const char* name : {"eAgr", "eForm", "eSvva"})
        EXPECT_TRUE(find(name)->isHidden()) << name;
    EXPECT_EQ(f.eUnit->text(), "%");
    // Both controls occupy the same rectangle, so moving or resizing one means doing the same to
    // the other.
    EXPECT_EQ(f.eKlass->geometry(), f.cbklass->geometry());
    // The comparison works both ways: these four must be enabled and every other push button
    // disabled, so a new button enabled at start has to be listed here.
    const QStringList enabledButtons = {"beditPredpr", "bNewOthod", "bNewPer", "ballsave"};
    for (auto* b : f.findChildren<QPushButton*>())
        EXPECT_EQ(b->isEnabled(), enabledButtons.contains(b->objectName()))
            << b->objectName().toStdString();
}

TEST_F(MainFormTest, TabOrderFollowsTheLayout)
{
    TMainForm& f = form();
    const std::vector<QWidget*> producer = {
        f.ePoln, f.eKratk, f.eINN,   f.eOKPO, f.eOKFS, f.eOKATO, f.eOKONH,      f.eOKOPF,
        f.eJur,  f.ePocht, f.ePhone, f.eFax,  f.eMail, f.eRuk,   f.bSavePredpr, f.beditPredpr};
    // Neighbours are compared in pairs, so 16 controls give 15 checks, and where Tab goes after
    // the last one is left open.
    for (size_t i = 0; i + 1 < producer.size(); ++i)
        EXPECT_EQ(nextTabStop(producer[i]), producer[i + 1]) << i;
    // The hidden fields eAgr, eForm and eSvva have their place in this chain too, because
    // nextTabStop does not skip hidden widgets.
    const std::vector<QWidget*> production = {
        f.bdelsvva,   f.sgOthod,    f.bNewOthod,  f.bEditOthod, f.bDelOth,    f.eName,
        f.eKodFKKO,   f.eNameFKKO,  f.cbagr,      f.cbform,     f.eProc,      f.cbsvva,
        f.baddsvva,   f.cbklass,    f.eKlass,     f.sgSostav,   f.bNewSostav, f.bEditSostav,
        f.bdelsost,   f.eVvo,       f.eKolvo,     f.bAddSostav, f.bDelSostav, f.bSaveOthod,
        f.bDelOthod,  f.eAgr,       f.eForm,      f.eSvva,      f.eUnit,      f.sgsvva};
    for (size_t i = 0; i + 1 < production.size(); ++i)
        EXPECT_EQ(nextTabStop(production[i]), production[i + 1]) << i;
    const std::vector<QWidget*> consumption = {f.sgPer,   f.bNewPer,  f.bEditPer, f.bDelPer,
                                               f.eKodPer, f.eNamePer, f.bSavePer, f.bCancelPer};
    for (size_t i = 0; i + 1 < consumption.size(); ++i)
        EXPECT_EQ(nextTabStop(consumption[i]), consumption[i + 1]) << i;
}

TEST_F(MainFormTest, ShowsTheHelpAndAboutTexts)
{
    TMainForm& f = form();
    const QStringList help = f.Memo1->lines();
    // Stops the test on a short text, since indexing the list past its end below would be invalid.
    ASSERT_GT(help.size(), 3);
    EXPECT_EQ(help[0], "\"Тарвен\"");
    EXPECT_EQ(help[1], "КРАТКОЕ РУКОВОДСТВО ПОЛЬЗОВАТЕЛЯ");
    // The list is searched for whole lines, so each heading must stand alone on its line, letter
    // for letter.
    for (const char* heading :
         {"НАЗНАЧЕНИЕ", "РЕЗУЛЬТАТ", "КВАЛИФИКАЦИЯ ПОЛЬЗОВАТЕЛЯ",
          "ЭЛЕМЕНТЫ УПРАВЛЕНИЯ ЭКРАННОЙ ФОРМЫ", "ПОРЯДОК РАБОТЫ С ПРОГРАММОЙ",
          "ВВОД СВЕДЕНИЙ О ПРОИЗВОДИТЕЛЕ ОТХОДОВ", "ВВОД СВЕДЕНИЙ ОБ ОТХОДАХ ПРОИЗВОДСТВА",
          "ВВОД СВЕДЕНИЙ ОБ ОТХОДАХ ПОТРЕБЕЛЕНИЯ", "ФОРМИРОВАНИЕ ЭКСПОРТНОГО ФАЙЛА"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_TRUE(f.Memo1->isReadOnly());
    EXPECT_EQ(find<QLabel>("Label9")->text(), "Тарвен");
    EXPECT_EQ(find<QLabel>("Label4")->text(), "версия 3.1");
}

// The producer page in its editing state must hold the user by every way of changing pages.
class PageGuardTest : public MainFormTest {
protected:
    // The edit button comes before the typing because the fields start disabled. The typed text
    // later serves as proof that the edit was not lost.
    void SetUp() override
    {
        form();
        clickTab(kPredpr);
        ASSERT_EQ(currentPage(), kPredpr);
        click("beditPredpr");
        type("ePoln", "Общество");
    }
    // Checks the pages' visibility as well as the index, so a tab that stays selected while
    // another page shows would fail. A refusal must also be silent.
    void expectStillEditing()
    {
        EXPECT_EQ(currentPage(), kPredpr);
        EXPECT_TRUE(form().tsPredpr->isVisible());
        EXPECT_FALSE(form().tsOthod->isVisible());
        EXPECT_EQ(form().ePoln->text(), "Общество");
        EXPECT_TRUE(messages.empty());
    }
};

TEST_F(PageGuardTest, RefusesAMouseClickOnAnotherTab)
{
    for (int page : {kOthod, kOutput, kAbout}) {
        clickTab(page);
        expectStillEditing();
    }
}

TEST_F(PageGuardTest, RefusesTheKeyboard)
{
    QTest::keyClick(form().ePoln, Qt::Key_Tab, Qt::ControlModifier);
    expectStillEditing();
    QTest::keyClick(form().ePoln, Qt::Key_PageDown, Qt::ControlModifier);
    expectStillEditing();
    QTest::keyClick(form().ePoln, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    expectStillEditing();
    QTabBar* bar = form().PageControl1->tabBar();
    // The arrow keys belong to the tab bar itself, so it needs the focus first; the shortcuts
    // above are sent to a field inside the page.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    expectStillEditing();
}

TEST_F(PageGuardTest, ClosingTheWindowWritesNothingAndAsksNothing)
{
    type("eKratk", "ООО");
    // This is the window's own close, not the fixture's; true means that the window accepted it
    // despite the unsaved input.
    EXPECT_TRUE(form().close());
    EXPECT_EQ(directoryListing(), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(PageGuardTest, RefusesTheWheelOverTheTabs)
{
    QTabBar* bar = form().PageControl1->tabBar();
    const QPointF at = bar->tabRect(kPredpr).center();
    // A vertical delta of -120 is one wheel notch towards the user, which would normally select
    // the next tab.
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    expectStillEditing();
}

TEST_F(MainFormTest, PagesThatAreNotEditedCanAlwaysBeLeft)
{
    TMainForm& f = form();
    f.PredprEditing = f.OthodEditing = f.PerEditing = true; // only the page being left counts
    for (int page : {kOutput, kHelp, kAbout}) {
        // Changing the index in code is not held by the guard: the second loop moves on this way
        // from a page that has just refused a click.
        f.PageControl1->setCurrentIndex(page);
        // Picks a target that differs from the page in front, so that the click is a real change:
        // Help goes to About, the others to Help.
        const int other = page == kHelp ? kAbout : kHelp;
        clickTab(other);
        EXPECT_EQ(currentPage(), other);
    }
    for (int page : {kPredpr, kOthod, kPer}) {
        f.PageControl1->setCurrentIndex(page);
        clickTab(kHelp);
        EXPECT_EQ(currentPage(), page);
    }
    // The loop ends on kPer, index 2, still held by its flag; once the flags are cleared, Ctrl+Tab
    // moves one page on to kOutput, index 3.
    f.PredprEditing = f.OthodEditing = f.PerEditing = false;
    QTest::keyClick(f.PageControl1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(currentPage(), kOutput) << "the keyboard still changes pages";
}
