#include "core/workfile/file_messages.h"
#include "gui/gui_test_base.h"
#include "support/record_bytes.h"
#include "support/sys_io_fault.h"
#include "support/worked_example.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/mode_combo.h"
#include "window/widgets/read_only_memo.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

namespace {

// The next control Tab reaches: a widget taking Tab focus that is not part of another control
// (the edit of a combo box, the viewport of a grid).
QWidget* nextTabStop(QWidget* widget)
{
    const auto isPart = [](const QWidget* w) {
        return w->parentWidget() && w->parentWidget()->focusPolicy() != Qt::NoFocus;
    };
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && (isPart(next) || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    return next;
}

// An entry on each data page: the button that begins it, a field typed into, the button that
// gives it up, and the page's name, which its notice's and its draft's names end with.
struct PageEntry {
    int page;
    const char* enter;
    const char* field;
    const char* cancel;
    std::string pageName;
    // Where the offer of a draft of "Пример" typed into `field` says it belongs.
    const char* draftPlace;
    // The buttons that edit the worked example's first entry and save it, the file that holds
    // it with its lines, and which of those lines another program changes in that entry.
    const char* edit;
    const char* save;
    const char* file;
    std::vector<std::string> (*storedLines)();
    size_t changedLine;

    std::string notice(const char* part) const { return part + pageName.substr(2); }
    std::string draft() const { return "~tarven-draft-" + pageName; }
};

const PageEntry kPageEntries[] = {
    {kProducerPage, "beditPredpr", "eKratk", "bCancelPredpr", "tsPredpr",
     "Страница «Производитель отходов»", "beditPredpr", "bSavePredpr", "tmp1.1",
     example::producerLines, 0},
    {kProductionWastePage, "bNewOthod", "eName", "bDelOthod", "tsOthod",
     "Страница «Отходы производства», новый отход «Пример»", "bEditOthod", "bSaveOthod", "tmp2.1",
     example::woodDustLines, 0},
    {kConsumptionWastePage, "bNewPer", "eNamePer", "bCancelPer", "tsPer",
     "Страница «Отходы потребления», новый отход потребления «Пример»", "bEditPer", "bSavePer",
     "tmp3.1", example::consumptionLines, 1},
};

} // namespace

class MainWindowTest : public GuiTest {};

TEST_F(MainWindowTest, StartsInAnEmptyDirectoryOnTheAboutPage)
{
    MainWindow& f = form();
    const std::filesystem::path folder = std::filesystem::current_path();
    EXPECT_EQ(f.windowTitle().toStdString(),
              "Тарвен — " + folder.filename().string() + " — " + folder.string())
        << "the enterprise has no short name yet: its folder's name stands for it";
    EXPECT_EQ(f.size(), QSize(736, 513));
    EXPECT_NE(f.minimumSize(), f.maximumSize()) << "the window can be resized";
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(currentPage(), kAboutPage);
    const QStringList captions = {"Производитель отходов",
                                  "Отходы производства",
                                  "Отходы потребления",
                                  "Экспортный файл",
                                  "Помощь",
                                  "О программе"};
    auto* pages = find<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pages->tabText(i), captions[i]);

    EXPECT_EQ(value("beditPredpr"), "Ввод");
    EXPECT_TRUE(enabled("beditPredpr"));
    EXPECT_FALSE(enabled("bSavePredpr"));
    EXPECT_EQ(value("eINN"), QString(12, ' '));
    EXPECT_EQ(value("ePoln"), "");
    EXPECT_EQ(gridRows("sgOthod"), QStringList{""});
    EXPECT_EQ(gridRows("sgPer"), QStringList{"|"});
    EXPECT_EQ(memoLines("mOutPredpr").size(), 15);
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, EveryFieldIsCreatedDisabled)
{
    MainWindow& f = form();
    // The search fields above the lists are ready at once, as the lists are.
    for (auto* edit : f.findChildren<QLineEdit*>()) {
        if (!edit->objectName().isEmpty()) {
            EXPECT_EQ(edit->isEnabled(), edit->objectName().startsWith("eFind"))
                << edit->objectName().toStdString();
        }
    }
    for (auto* combo : f.findChildren<ModeCombo*>()) {
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_FALSE(combo->isEditable());
    }
    EXPECT_EQ(value("eUnit"), "%");
    const QStringList enabledButtons = {"beditPredpr", "bNewOthod", "bNewPer",
                                        "ballsave",    "bReport",   "bEnterprise",
                                        "bCheck",      "bPrint",    "bXlsx"};
    for (auto* b : f.findChildren<QPushButton*>()) {
        if (b->objectName().startsWith("bUndo")) {
            EXPECT_FALSE(b->isVisibleTo(&f)) << "no notice before anything was undone";
            continue;
        }
        EXPECT_EQ(b->isEnabled(), enabledButtons.contains(b->objectName()))
            << b->objectName().toStdString();
    }
}

namespace {

// The relative luminance of a colour, as contrast is measured for the web.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn inside `widget` (inside `area` of it, when given) against its
// background: the background is the colour most of its inside has, the text the colour that
// stands out from it the most.
double textContrast(QWidget* widget, QRect area = QRect(QPoint(0, 0), QSize(-1, -1)))
{
    const QImage image = widget->grab(area).toImage();
    std::map<QRgb, int> counts;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x)
            ++counts[image.pixel(x, y)];
    }
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double most = 1;
    for (const auto& [colour, count] : counts)
        most = std::max(most, contrast(colour, background));
    return most;
}

} // namespace

// While browsing, the stored values stand in disabled fields, drawn readable: at least 4.5:1
// against the field.
TEST_F(MainWindowTest, SavedValuesAreReadableWhileBrowsing)
{
    example::store();
    const struct {
        int page;
        const char* field;
    } fields[] = {
        {kProducerPage, "ePoln"},           {kProducerPage, "eINN"},
        {kProductionWastePage, "eName"},    {kProductionWastePage, "eKodFKKO"},
        {kProductionWastePage, "cbagr"},    {kProductionWastePage, "cbklass"},
        {kConsumptionWastePage, "eKodPer"}, {kConsumptionWastePage, "eNamePer"},
    };
    for (const auto& f : fields) {
        openPage(f.page);
        QWidget* field = find(f.field);
        EXPECT_FALSE(field->isEnabled()) << f.field;
        EXPECT_GE(textContrast(field), 4.5) << f.field;
    }
    // Both rows of a list disabled while browsing, the selected one and the other.
    openPage(kProductionWastePage);
    auto* properties = find<QTableView>("sgsvva");
    EXPECT_FALSE(properties->isEnabled());
    EXPECT_EQ(properties->model()->index(1, 0).data().toString(), "Взрывоопасность");
    for (const int row : {0, 1}) {
        const QRect place = properties->visualRect(properties->model()->index(row, 0));
        EXPECT_GE(textContrast(properties->viewport(), place.adjusted(0, 0, 0, -1)), 4.5)
            << "row " << row;
    }
}

// In an entry, Enter and Ctrl+S save it and Escape cancels it, on every data page; Enter on a
// button clicks that button.
TEST_F(MainWindowTest, EnterSavesAnEntryAndEscapeCancelsIt)
{
    const struct {
        int page;
        const char* file;
        std::vector<std::string> lines;
        const char* edit;
        const char* field;
        size_t line; // the line of the file the field holds
        const char* cancel;
    } cases[] = {
        {kProducerPage, "tmp1.1", example::producerLines(), "beditPredpr", "eKratk", 1,
         "bCancelPredpr"},
        {kProductionWastePage, "tmp2.1", example::woodDustLines(), "bEditOthod", "eName", 0,
         "bDelOthod"},
        {kConsumptionWastePage, "tmp3.1", example::consumptionLines(), "bEditPer", "eNamePer", 1,
         "bCancelPer"},
    };
    for (const auto& c : cases)
        writeBytes(c.file, cp1251Lines(c.lines));
    for (const auto& c : cases) {
        std::vector<std::string> lines = c.lines;
        openPage(c.page);

        click(c.edit);
        type(c.field, "1");
        key(c.field, Qt::Key_Return);
        lines[c.line] += "1";
        EXPECT_FALSE(pageIsHeld()) << c.field;
        EXPECT_EQ(fileBytes(c.file), cp1251Lines(lines)) << "Enter in " << c.field;

        click(c.edit);
        type(c.field, "2");
        key(c.field, Qt::Key_S, Qt::ControlModifier);
        lines[c.line] += "2";
        EXPECT_FALSE(pageIsHeld()) << c.field;
        EXPECT_EQ(fileBytes(c.file), cp1251Lines(lines)) << "Ctrl+S in " << c.field;

        for (const bool onButton : {false, true}) {
            click(c.edit);
            type(c.field, "3");
            if (onButton) {
                find(c.cancel)->setFocus();
                key(c.cancel, Qt::Key_Return);
            } else
                key(c.field, Qt::Key_Escape);
            EXPECT_FALSE(pageIsHeld()) << c.field;
            EXPECT_EQ(value(c.field), QString::fromStdString(lines[c.line])) << c.field;
            EXPECT_EQ(fileBytes(c.file), cp1251Lines(lines))
                << (onButton ? "Enter on " : "Escape in ") << c.field;
        }
        EXPECT_TRUE(messages.empty()) << c.field;
    }
}

namespace {

// Where each named control in sight stands in the window, and how large it is.
std::map<QString, QRect> placesIn(QWidget& window)
{
    std::map<QString, QRect> places;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            places[w->objectName()] = QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
    }
    return places;
}

// How many rows of `list` are in sight.
int rowsInSight(QTableView* list)
{
    int rows = 0;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        rows += list->viewport()->rect().contains(list->visualRect(list->model()->index(r, 0)));
    return rows;
}

} // namespace

// A larger window gives its room to the lists and the long fields; back at its default size
// every control stands where it stood; a smaller one keeps the pages whole and scrolls them.
TEST_F(MainWindowTest, TheWindowGivesItsRoomToTheListsAndScrollsWhenSmall)
{
    writeBytes("tmp2.1", cp1251Lines(example::woodDustLines()));
    for (int n = 2; n <= 60; ++n)
        writeBytes("tmp2." + std::to_string(n),
                   recordFileBytes({.name = "Отход " + std::to_string(n)}));
    MainWindow& f = form();
    const int pages[] = {
        kProducerPage, kProductionWastePage, kConsumptionWastePage, kExportPage, kHelpPage,
        kAboutPage};
    std::map<int, std::map<QString, QRect>> placesOnPage;
    std::map<QString, QRect> before;
    for (const int page : pages) {
        openPage(page);
        placesOnPage[page] = placesIn(f);
        before.insert(placesOnPage[page].begin(), placesOnPage[page].end());
    }
    openPage(kProductionWastePage);
    auto* records = find<QTableView>("sgOthod");
    auto* composition = find<QTableView>("sgSostav");
    const int rowsBefore = rowsInSight(records);
    EXPECT_GT(composition->columnViewportPosition(1), composition->viewport()->width())
        << "at the default size the composition shows its substances alone";

    f.resize(1280, 720);
    QApplication::processEvents();
    EXPECT_GE(rowsInSight(records), rowsBefore + 10);
    EXPECT_LE(composition->columnViewportPosition(2) + composition->columnWidth(2),
              composition->viewport()->width())
        << "the quantity and the unit are in sight";
    EXPECT_EQ(composition->model()->index(0, 1).data().toString(), "100");
    for (const char* wide : {"eName", "eProc", "sgSostav", "sgOthod"})
        EXPECT_GT(find(wide)->width(), before.at(wide).width()) << wide;
    // The buttons keep to the right edge.
    const int margin = 736 - before.at("bNewOthod").right();
    EXPECT_EQ(1280 - placesIn(f).at("bNewOthod").right(), margin);
    for (int page : {kProducerPage, kConsumptionWastePage, kExportPage, kHelpPage}) {
        openPage(page);
        for (const char* wide : {"ePoln", "sgPer", "eNamePer", "moutothod", "Memo1"}) {
            QWidget* w = find(wide);
            if (w->isVisible()) {
                EXPECT_GT(w->width(), before.at(wide).width()) << wide;
            }
        }
    }
    for (const char* tall : {"sgPer", "moutper", "Memo1"})
        EXPECT_GT(find(tall)->height(), before.at(tall).height()) << tall;

    f.resize(736, 513);
    QApplication::processEvents();
    // The default size places every control as it always did.
    for (const int page : pages) {
        openPage(page);
        EXPECT_EQ(placesIn(f), placesOnPage[page]) << "page " << page;
    }

    f.resize(600, 400);
    QApplication::processEvents();
    auto* area = find<QScrollArea>("pageArea");
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(find("PageControl1")->size(), QSize(729, 514)) << "the pages keep their size";
}

// An unchanged save writes back exactly what the page read, however long a value, on every
// page that saves.
TEST_F(MainWindowTest, AnUnchangedSaveKeepsVeryLongValuesWholeOnEveryPage)
{
    const std::string longText(40000, 'x');
    std::vector<std::string> producer = example::producerLines();
    for (int i = 0; i < 40000; ++i)
        producer[0] += "Ж";
    const struct {
        int page;
        const char* file;
        std::string bytes;
        const char* edit;
        const char* save;
    } cases[] = {
        {kProducerPage, "tmp1.1", cp1251Lines(producer), "beditPredpr", "bSavePredpr"},
        {kProductionWastePage, "tmp2.1",
         recordFileBytes({.name = longText,
                          .code = "123456789",
                          .fkkoName = "ФККО " + longText,
                          .form = longText,
                          .process = "Процесс",
                          .properties = {longText},
                          .components = {longText, longText, "%"}}),
         "bEditOthod", "bSaveOthod"},
        {kConsumptionWastePage, "tmp3.1", cp1251Lines({"987654321", longText}), "bEditPer",
         "bSavePer"},
    };
    for (const auto& c : cases) {
        writeBytes(c.file, c.bytes);
        restart();
        openPage(c.page);
        click(c.edit);
        click(c.save);
        EXPECT_TRUE(messages.empty()) << c.file;
        EXPECT_EQ(fileBytes(c.file), c.bytes) << c.file;
    }
}

TEST_F(MainWindowTest, TabOrderFollowsTheLayout)
{
    const std::vector<std::vector<const char*>> pages = {
        {"ePoln", "eKratk", "eINN", "eOKPO", "eOKFS", "eOKATO", "eOKONH", "eOKOPF", "eJur",
         "ePocht", "ePhone", "eFax", "eMail", "eRuk", "bSavePredpr", "beditPredpr"},
        {"bdelsvva",    "eFindOthod", "sgOthod",  "bNewOthod", "bCopyOthod", "bEditOthod",
         "bDelOth",     "eName",      "eKodFKKO", "eNameFKKO", "cbagr",      "cbform",
         "eProc",       "cbsvva",     "baddsvva", "cbklass",   "sgSostav",   "bNewSostav",
         "bEditSostav", "bdelsost",   "eVvo",     "eKolvo",    "bAddSostav", "bDelSostav",
         "bSaveOthod",  "bDelOthod",  "eUnit",    "sgsvva"},
        {"eFindPer", "sgPer", "bNewPer", "bEditPer", "bDelPer", "eKodPer", "eNamePer", "bSavePer",
         "bCancelPer"},
    };
    for (const auto& order : pages) {
        for (size_t i = 0; i + 1 < order.size(); ++i)
            EXPECT_EQ(nextTabStop(find(order[i])), find(order[i + 1])) << order[i];
    }
}

TEST_F(MainWindowTest, ShowsTheHelpAndAboutTexts)
{
    const QStringList help = memoLines("Memo1");
    ASSERT_GT(help.size(), 3);
    EXPECT_EQ(help[0], "\"Тарвен\"");
    EXPECT_EQ(help[1], "КРАТКОЕ РУКОВОДСТВО ПОЛЬЗОВАТЕЛЯ");
    for (const char* heading :
         {"НАЗНАЧЕНИЕ", "РЕЗУЛЬТАТ", "КВАЛИФИКАЦИЯ ПОЛЬЗОВАТЕЛЯ",
          "ЭЛЕМЕНТЫ УПРАВЛЕНИЯ ЭКРАННОЙ ФОРМЫ", "ПОРЯДОК РАБОТЫ С ПРОГРАММОЙ",
          "ВВОД СВЕДЕНИЙ О ПРОИЗВОДИТЕЛЕ ОТХОДОВ", "ВВОД СВЕДЕНИЙ ОБ ОТХОДАХ ПРОИЗВОДСТВА",
          "ВВОД СВЕДЕНИЙ ОБ ОТХОДАХ ПОТРЕБЕЛЕНИЯ", "ФОРМИРОВАНИЕ ЭКСПОРТНОГО ФАЙЛА"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_TRUE(find<ReadOnlyMemo>("Memo1")->isReadOnly());
    EXPECT_EQ(value("Label9"), "Тарвен");
    EXPECT_EQ(value("Label4"), "версия 3.1");
}

// The producer page in its editing state must hold the user by every way of changing pages.
class PageGuardTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        openPage(kProducerPage);
        ASSERT_EQ(currentPage(), kProducerPage);
        click("beditPredpr");
        type("ePoln", "Общество");
    }
    void expectStillEditing()
    {
        EXPECT_EQ(currentPage(), kProducerPage);
        EXPECT_TRUE(find("tsPredpr")->isVisible());
        EXPECT_FALSE(find("tsOthod")->isVisible());
        EXPECT_EQ(value("ePoln"), "Общество");
        EXPECT_TRUE(messages.empty());
    }
};

TEST_F(PageGuardTest, RefusesAMouseClickOnAnotherTab)
{
    for (int page : {kProductionWastePage, kExportPage, kAboutPage}) {
        clickTab(page);
        expectStillEditing();
    }
}

TEST_F(PageGuardTest, RefusesTheKeyboard)
{
    QWidget* field = find("ePoln");
    QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
    expectStillEditing();
    QTest::keyClick(field, Qt::Key_PageDown, Qt::ControlModifier);
    expectStillEditing();
    QTest::keyClick(field, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    expectStillEditing();
    QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    expectStillEditing();
}

// The page keys as platforms send them: X11 gives Ctrl+Shift+Tab as Backtab with Shift, others
// as Tab with Shift.
struct PageKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int step;
};
const PageKey kPageKeys[] = {
    {Qt::Key_Tab, Qt::ControlModifier, 1},
    {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
    {Qt::Key_Backtab, Qt::ControlModifier, -1},
    {Qt::Key_PageDown, Qt::ControlModifier, 1},
    {Qt::Key_PageUp, Qt::ControlModifier, -1},
};

TEST_F(MainWindowTest, NoPageKeyLeavesAPageBeingEdited)
{
    form();
    const struct {
        int page;
        const char* enter;
        const char* field;
        const char* leave;
    } pages[] = {
        {kProductionWastePage, "bNewOthod", "eName", "bDelOthod"},
        {kConsumptionWastePage, "bNewPer", "eNamePer", "bCancelPer"},
        {kProducerPage, "beditPredpr", "ePoln", nullptr},
    };
    auto* pageControl = find<QTabWidget>("PageControl1");
    for (const auto& p : pages) {
        clickTab(p.page);
        click(p.enter);
        type(p.field, "ввод");
        for (QWidget* target : {find(p.field), static_cast<QWidget*>(pageControl->tabBar()),
                                static_cast<QWidget*>(pageControl)}) {
            for (const PageKey& k : kPageKeys) {
                target->setFocus();
                QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
                QApplication::processEvents();
                EXPECT_EQ(currentPage(), p.page) << target->objectName().toStdString() << " key "
                                                 << k.key << " mods " << k.modifiers;
                EXPECT_EQ(value(p.field), "ввод");
            }
        }
        if (p.leave)
            click(p.leave);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, PageKeysMoveBetweenPagesThatAreNotEdited)
{
    auto* pageControl = find<QTabWidget>("PageControl1");
    for (const PageKey& k : kPageKeys) {
        pageControl->setCurrentIndex(kHelpPage);
        pageControl->tabBar()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
        EXPECT_EQ(currentPage(), kHelpPage + k.step) << k.key << " mods " << k.modifiers;
    }
}

// Closing while a page is being edited asks whether to save it, on every data page: Escape and
// "Отмена" keep the window and the entry, "Сохранить" runs the page's own save (here refused, for
// a missing value, so the window stays on the page), "Не сохранять" closes writing nothing.
TEST_F(MainWindowTest, ClosingWhileAPageIsEditedAsksWhetherToSave)
{
    for (const auto& p : kPageEntries) {
        for (const char* pressed : {"", "Отмена", "Сохранить", "Не сохранять"}) {
            restart();
            clickTab(p.page);
            click(p.enter);
            type(p.field, "Пример");
            answer = QString::fromUtf8(pressed);
            questions.clear();
            const bool closed = form().close();
            const std::string what = std::to_string(p.page) + " " + pressed;
            EXPECT_EQ(questions,
                      QStringList{"Сохранить изменения?\r" + QString::fromUtf8(p.draftPlace)})
                << what;
            EXPECT_EQ(closed, answer == "Не сохранять") << what;
            EXPECT_EQ(takeMessages().size(), answer == "Сохранить" ? 1u : 0u) << what;
            if (!closed) {
                EXPECT_EQ(currentPage(), p.page) << what;
                EXPECT_TRUE(pageIsHeld()) << what;
                EXPECT_EQ(value(p.field), "Пример") << what;
            }
            // Still being edited, the entry may be in its draft by now; no working file is
            // written either way, and a window closed without saving keeps no draft.
            for (const char* file : {"tmp1.1", "tmp2.1", "tmp3.1"})
                EXPECT_FALSE(fileExists(file)) << what;
            if (closed) {
                EXPECT_EQ(directoryListing(), "") << what;
            }
        }
    }
}

// "Сохранить" in the close question while a component is entered adds the component and saves
// the record; a component refused keeps the window open on it, with its message.
TEST_F(MainWindowTest, ClosingWhileAComponentIsEnteredSavesItWithTheRecord)
{
    const std::string stored = recordFileBytes({.name = "Отход",
                                                .code = "123456789",
                                                .process = "Процесс",
                                                .hazardClass = "2",
                                                .components = {"Вода", "60", "%"}});
    for (const char* substance : {"", "Песок"}) {
        writeBytes("tmp2.1", stored);
        restart();
        openPage(kProductionWastePage);
        click("bEditOthod");
        click("bNewSostav");
        type("eVvo", substance);
        type("eKolvo", "40");
        answer = "Сохранить";
        const bool closed = form().close();
        if (*substance) {
            EXPECT_TRUE(closed);
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(fileBytes("tmp2.1"),
                      recordFileBytes({.name = "Отход",
                                       .code = "123456789",
                                       .process = "Процесс",
                                       .hazardClass = "2",
                                       .components = {"Вода", "60", "%", "Песок", "40", "%"}}));
        } else {
            EXPECT_FALSE(closed);
            EXPECT_EQ(takeMessages().size(), 1u) << "the component's refusal";
            EXPECT_TRUE(pageIsHeld());
            EXPECT_EQ(currentPage(), kProductionWastePage);
            EXPECT_EQ(value("eKolvo"), "40");
            EXPECT_EQ(fileBytes("tmp2.1"), stored);
        }
    }
}

TEST_F(MainWindowTest, ClosingAsksNothingWhileBrowsingAndSavesACompleteEntryWhenTold)
{
    openPage(kConsumptionWastePage);
    EXPECT_TRUE(form().close());
    EXPECT_TRUE(questions.empty());

    restart();
    clickTab(kConsumptionWastePage);
    click("bNewPer");
    type("eKodPer", "12345");
    type("eNamePer", "Шины");
    answer = QStringLiteral("Сохранить");
    EXPECT_TRUE(form().close());
    EXPECT_EQ(questions, QStringList{"Сохранить изменения?\rСтраница «Отходы потребления», "
                                     "новый отход потребления «Шины»"});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp3.1"), std::string("12345    \r\n\xD8\xE8\xED\xFB\r\n"));
}

TEST_F(PageGuardTest, RefusesTheWheelOverTheTabs)
{
    QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
    const QPointF at = bar->tabRect(kProducerPage).center();
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    expectStillEditing();
}

TEST_F(MainWindowTest, EachDataPageIsHeldOnlyWhileItIsEdited)
{
    form();
    const struct {
        int page;
        const char* enter;
        const char* leave;
    } pages[] = {
        {kProductionWastePage, "bNewOthod", "bDelOthod"},
        {kConsumptionWastePage, "bNewPer", "bCancelPer"},
        {kProducerPage, "beditPredpr", nullptr}, // last: only a save leaves it
    };
    for (const auto& p : pages) {
        clickTab(p.page);
        EXPECT_FALSE(pageIsHeld()) << p.page;
        click(p.enter);
        for (int other : {kProducerPage, kProductionWastePage, kConsumptionWastePage, kExportPage,
                          kHelpPage, kAboutPage}) {
            clickTab(other);
            EXPECT_EQ(currentPage(), p.page) << p.page << " left for " << other;
        }
        if (p.leave)
            click(p.leave);
    }
    EXPECT_TRUE(pageIsHeld()) << "the producer page has no way out but a save";
    EXPECT_TRUE(messages.empty());
}

// Every button of a page has an Alt+letter of its own there, and the letter does what a click
// does; the captions read as they always did.
TEST_F(MainWindowTest, EveryButtonHasAnAltLetterOfItsOwnOnItsPage)
{
    auto* pages = find<QTabWidget>("PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
        QStringList keys;
        for (const QPushButton* button : pages->widget(page)->findChildren<QPushButton*>()) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            EXPECT_FALSE(key.isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(keys.contains(key.toString()))
                << button->objectName().toStdString() << " " << key.toString().toStdString();
            keys << key.toString();
        }
    }
    EXPECT_EQ(value("beditPredpr"), "Ввод");
    clickTab(kProducerPage);
    // Alt and the letter as the keyboard sends it, a Cyrillic letter's key being its code.
    const QKeyCombination alt = QKeySequence::mnemonic(find<QPushButton>("beditPredpr")->text())[0];
    const QString letter = QString(QChar(static_cast<char16_t>(alt.key()))).toLower();
    QTest::sendKeyEvent(QTest::Click, find("beditPredpr"), alt.key(), letter, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return pageIsHeld(); }, 2000)) << "as a click on it";
}

TEST_F(MainWindowTest, PagesWithoutDataCanAlwaysBeLeft)
{
    form();
    for (int page : {kExportPage, kHelpPage, kAboutPage}) {
        clickTab(page);
        EXPECT_FALSE(pageIsHeld()) << page;
    }
    QTest::keyClick(find("PageControl1"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(currentPage(), kProducerPage) << "the keyboard changes pages too";
}

// A style that puts pictures on dialog buttons, as some desktops do.
class ButtonIconStyle : public QProxyStyle {
public:
    ButtonIconStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// "Отменить" of an entry that had changes leaves a notice on the page whose "Вернуть" opens the
// entry again with what was typed, on every data page; a cancel that threw nothing away leaves
// none, and the next action on the page takes the notice away.
TEST_F(MainWindowTest, ACancelledEntryCanBeBroughtBack)
{
    form();
    for (const auto& p : kPageEntries) {
        const std::string panel = p.notice("pnUndo");
        const auto noticeShown = [&] { return find(panel.c_str())->isVisible(); };
        clickTab(p.page);
        click(p.enter);
        click(p.cancel);
        EXPECT_FALSE(noticeShown()) << p.pageName << ": nothing typed, nothing to bring back";

        click(p.enter);
        type(p.field, "Пример");
        click(p.cancel);
        EXPECT_FALSE(pageIsHeld()) << p.pageName;
        EXPECT_EQ(value(p.field), "") << p.pageName;
        ASSERT_TRUE(noticeShown()) << p.pageName;
        EXPECT_EQ(value(p.notice("lUndo").c_str()), "Ввод отменен.");

        click(p.notice("bUndo").c_str());
        EXPECT_FALSE(noticeShown()) << p.pageName;
        EXPECT_TRUE(pageIsHeld()) << p.pageName;
        EXPECT_EQ(value(p.field), "Пример") << p.pageName;

        click(p.cancel);
        EXPECT_TRUE(noticeShown()) << p.pageName << ": cancelled again";
        click(p.enter);
        EXPECT_FALSE(noticeShown()) << p.pageName << ": the next action ends the offer";
        click(p.cancel);
    }
    EXPECT_EQ(directoryListing(), "");
    EXPECT_TRUE(messages.empty());
}

// An edit given up after another program changed its entry shows that change, and brought back
// never goes over it, whether the change came before the cancel or after it: on a page of
// several entries it comes back as a new entry; the producer comes back saying so, and its save
// is refused.
TEST_F(MainWindowTest, AnEditBroughtBackNeverGoesOverAChangeMadeSince)
{
    for (const bool afterTheCancel : {false, true})
        for (const auto& p : kPageEntries) {
            close();
            example::store();
            openPage(p.page);
            click(p.edit);
            type(p.field, "Пример");
            std::vector<std::string> lines = p.storedLines();
            lines[p.changedLine] = "Изменено другой программой";
            const std::string changed = cp1251Lines(lines);
            if (!afterTheCancel)
                writeBytes(p.file, changed);
            click(p.cancel);
            if (afterTheCancel)
                writeBytes(p.file, changed);

            takeMessages();
            click(p.notice("bUndo").c_str());
            EXPECT_EQ(value(p.field).endsWith("Пример"), true) << p.pageName;
            click(p.save);
            EXPECT_TRUE(fileBytes(p.file).starts_with(changed)) << p.pageName;
            if (p.page == kProducerPage) {
                EXPECT_EQ(takeMessages(),
                          QStringList({"Внимание!\rФайл \"tmp1.1\" изменен другой программой после "
                                       "того, как начался этот ввод. Ввод не будет сохранен поверх "
                                       "этих изменений: нажмите \"Отменить\", чтобы увидеть файл "
                                       "таким, каков он сейчас.",
                                       QString::fromStdString(changedElsewhereMessage("tmp1.1"))}));
                EXPECT_TRUE(pageIsHeld());
                click(p.cancel);
            } else {
                EXPECT_EQ(takeMessages(), QStringList()) << p.pageName;
                EXPECT_FALSE(pageIsHeld()) << p.pageName << ": saved as a new entry";
            }
        }
}

// Every deletion of the session comes back, newest first, the notice saying how many are left;
// an entry opened and given up in between hides the notice only while it is open.
TEST_F(MainWindowTest, EveryDeletionOfTheSessionComesBackNewestFirst)
{
    const auto wasteRecord = [](const char* name) { return recordFileBytes({.name = name}); };
    writeBytes("tmp2.1", wasteRecord("Первый"));
    writeBytes("tmp2.2", wasteRecord("Второй"));
    writeBytes("tmp2.3", wasteRecord("Третий"));
    const std::string consumption =
        cp1251Lines({"111111111", "Первый", "222222222", "Второй", "333333333", "Третий"});
    writeBytes("tmp3.1", consumption);
    const std::string start = everyFile();
    const struct {
        int page;
        const char* list;
        const char* remove;
        const char* add;
        const char* cancel;
        const char* pageName;
        QStringList rows;
        QStringList afterTwo;
        QStringList afterOne;
    } cases[] = {
        {kProductionWastePage,
         "sgOthod",
         "bDelOth",
         "bNewOthod",
         "bDelOthod",
         "Othod",
         {"Первый", "Второй", "Третий"},
         {"Третий"},
         {"Второй", "Третий"}},
        {kConsumptionWastePage,
         "sgPer",
         "bDelPer",
         "bNewPer",
         "bCancelPer",
         "Per",
         {"111111111|Первый", "222222222|Второй", "333333333|Третий"},
         {"333333333|Третий"},
         {"222222222|Второй", "333333333|Третий"}},
    };
    for (const auto& c : cases) {
        const std::string panel = std::string("pnUndo") + c.pageName;
        const std::string text = std::string("lUndo") + c.pageName;
        const std::string undo = std::string("bUndo") + c.pageName;
        openPage(c.page);
        EXPECT_EQ(gridRows(c.list), c.rows);
        clickRow(c.list, 0);
        click(c.remove);
        clickRow(c.list, 0);
        click(c.remove);
        EXPECT_EQ(gridRows(c.list), c.afterTwo);
        EXPECT_EQ(value(text.c_str()), "Отход удален. Можно вернуть: 2.");

        click(c.add);
        EXPECT_FALSE(find(panel.c_str())->isVisible()) << "nothing comes back into an entry";
        click(c.cancel);
        ASSERT_TRUE(find(panel.c_str())->isVisible());

        click(undo.c_str());
        EXPECT_EQ(gridRows(c.list), c.afterOne);
        EXPECT_EQ(value(text.c_str()), "Отход удален.");
        click(undo.c_str());
        EXPECT_EQ(gridRows(c.list), c.rows);
        EXPECT_FALSE(find(panel.c_str())->isVisible());
    }
    EXPECT_EQ(everyFile(), start);
    EXPECT_TRUE(messages.empty());
}

// The offer of a draft stands over the main window, which is shown first, never alone on the
// screen.
TEST_F(MainWindowTest, TheOfferOfADraftStandsOverTheWindow)
{
    writeBytes("~tarven-draft-tsPer", "tarven-draft 2\nnew\n123\nЛампы\n");
    bool windowShown = false;
    setQuestionHook([&](const QString&, const QStringList&, int) {
        for (QWidget* top : QApplication::topLevelWidgets())
            windowShown = windowShown || (qobject_cast<MainWindow*>(top) && top->isVisible());
        return 0;
    });
    form();
    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(pageIsHeld()) << "the draft was taken";
}

// While a page is being edited, what is typed is kept in a draft a few seconds after each
// change. The start after a crash offers it, naming the enterprise, the page and the entry:
// taken, the page opens for entry with what was typed, and the draft goes once the entry is
// given up; declined and confirmed, the draft goes at once; declined but kept, it is offered
// again at the next start.
TEST_F(MainWindowTest, ADraftOfTheEntryOutlivesACrash)
{
    const QString confirm = "Несохранённый ввод будет удален без возврата. Удалить его?";
    const QString folderName =
        QString::fromStdString(std::filesystem::current_path().filename().string());
    for (const auto& p : kPageEntries) {
        const QString offer = "Восстановить несохранённый ввод?\rПредприятие: " + folderName +
                              "\r" + QString::fromUtf8(p.draftPlace);
        answers = QStringList{"Удалить"};
        for (const char* pressed : {"Восстановить", "Не восстанавливать"}) {
            const std::string what = p.draft() + " " + pressed;
            restart();
            clickTab(p.page);
            click(p.enter);
            type(p.field, "Пример");
            ASSERT_TRUE(QTest::qWaitFor([&] { return fileExists(p.draft()); }, 5000)) << what;
            close(); // as a kill: no close event, nothing asked
            answer = QString::fromUtf8(pressed);
            questions.clear();
            form();
            const QStringList asked =
                answer == "Восстановить" ? QStringList{offer} : QStringList{offer, confirm};
            EXPECT_EQ(questions, asked) << what;
            if (answer == "Восстановить") {
                EXPECT_EQ(currentPage(), p.page) << what;
                EXPECT_TRUE(pageIsHeld()) << what;
                EXPECT_EQ(value(p.field), "Пример") << what;
                EXPECT_TRUE(fileExists(p.draft())) << what << ": kept until saved or given up";
                click(p.cancel);
            } else {
                EXPECT_EQ(currentPage(), kAboutPage) << what;
                EXPECT_FALSE(pageIsHeld()) << what;
            }
            EXPECT_EQ(directoryListing(), "") << what << ": no draft left, nothing written";
            EXPECT_TRUE(messages.empty()) << what;
        }
    }

    // Declined, but kept at the second question: offered again at the next start.
    const PageEntry& p = kPageEntries[2];
    answers.clear();
    restart();
    clickTab(p.page);
    click(p.enter);
    type(p.field, "Пример");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileExists(p.draft()); }, 5000));
    close();
    answer = QStringLiteral("Не восстанавливать"); // then Escape: "Оставить"
    questions.clear();
    form();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_TRUE(fileExists(p.draft())) << "kept";
    questions.clear();
    answer = QStringLiteral("Восстановить");
    restart();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(value(p.field), "Пример");
}

// A draft the page cannot restore (cut short, damaged, or no file at all) is never offered: the
// start says so naming it, moves it aside, and the next start asks nothing.
TEST_F(MainWindowTest, ADraftThatCannotBeRestoredIsSetAsideWithAMessage)
{
    std::string fifteenLines = "tarven-draft 2\n";
    for (int i = 0; i < 15; ++i)
        fifteenLines += "x\n";
    const struct {
        const char* page;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"tsPredpr", "tarven-draft 2\n", "он поврежден."},
        {"tsPredpr", fifteenLines, "он поврежден."},
        {"tsOthod", "tarven-draft 2\nnew\na\nb\nc\nd\ne\nf\n3\n2000000000\n", "он поврежден."},
        {"tsOthod", "tarven-draft 2\nnew\na\nb\nc\nd\ne\nf\n3\n0\n0\nextra\n", "он поврежден."},
        {"tsPer", "tarven-draft 2\nedit\nnot a row\n1\n2\n3\n4\n", "он поврежден."},
        // An edit cut short before the name typed: its entry could not even be named.
        {"tsPer", "tarven-draft 2\nedit\n0\n1\n2\n3\n", "он поврежден."},
        {"tsPer", "tarven-draft 2\nnew\n\\q\n\n",
         "это не черновик программы, или он записан не до конца."},
        {"tsPer", "",
         "\"~tarven-draft-tsPer\" не обычный файл, поэтому программа его не читает и "
         "не заменяет."},
    };
    for (const auto& c : cases) {
        close();
        clearDirectory();
        const std::string draft = std::string("~tarven-draft-") + c.page;
        if (c.bytes.empty())
            std::filesystem::create_directory(draft);
        else
            writeBytes(draft, c.bytes);
        questions.clear();
        form();
        EXPECT_TRUE(questions.isEmpty()) << draft << " " << c.bytes;
        EXPECT_EQ(takeMessages(),
                  QStringList{QString::fromStdString(
                      "Внимание!\rНесохранённый ввод из черновика \"" + draft +
                      "\" восстановить нельзя: " + c.problem + "\rЧерновик переименован в \"" +
                      draft + ".damaged\" и больше предлагаться не будет.")})
            << c.bytes;
        EXPECT_EQ(directoryListing(), draft + ".damaged") << c.bytes;
        EXPECT_EQ(currentPage(), kAboutPage);
        restart();
        EXPECT_TRUE(questions.isEmpty() && messages.empty()) << "asked once only: " << c.bytes;
    }
}

// What comes back from a draft is cleaned as typed text is, so that no line break or control
// character it holds can split or cut a working file.
TEST_F(MainWindowTest, ValuesFromADraftAreSavedOnOneLine)
{
    std::vector<std::string> producer = example::producerLines();
    producer[0] = "Общество\\x0Aс ограниченной ответственностью Пример";
    producer[kShortNameLine] = "ООО\\x0DПример\\x1A\\x00";
    std::string bytes = "tarven-draft 2\nbase none\n"; // made while there was no "tmp1.1"
    for (const std::string& line : producer)
        bytes += line + "\n";
    writeBytes("~tarven-draft-tsPredpr", bytes);
    writeBytes(
        "~tarven-draft-tsOthod",
        "tarven-draft 2\nnew\nПыль\\x0D\\x0Aдревесная\n301000001\n\nТвердое\nПыль\nП\n3\n0\n0\n");
    answer = QStringLiteral("Восстановить");
    form();
    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(example::producerLines()));
    restart(); // the next draft waits for the next start
    click("bSaveOthod");
    EXPECT_EQ(takeMessages(), QStringList{});
    EXPECT_EQ(fileBytes("tmp2.1"), recordFileBytes({.name = "Пыль древесная",
                                                    .code = "301000001",
                                                    .hazardClass = "3",
                                                    .components = {"", "", ""}}));
    EXPECT_EQ(directoryListing(), "tmp1.1 tmp2.1");
}

// A producer draft that does not say which version of "tmp1.1" it was made over (one of an
// earlier version of the program) is taken as made over another: it comes back saying so, and
// its save is refused until "Отменить" shows the file as it is.
TEST_F(MainWindowTest, AProducerDraftWithoutItsBaseIsNeverSavedOverTheFile)
{
    example::store();
    std::vector<std::string> typed = example::producerLines();
    typed[kShortNameLine] = "ООО Черновик";
    std::string bytes = "tarven-draft 1\n";
    for (const std::string& line : typed)
        bytes += line + "\n";
    writeBytes("~tarven-draft-tsPredpr", bytes);
    answer = QStringLiteral("Восстановить");
    form();
    EXPECT_EQ(takeMessages(),
              QStringList{QString::fromStdString(entryOverChangedFileMessage("tmp1.1"))});
    EXPECT_EQ(value("eKratk"), "ООО Черновик");
    click("bSavePredpr");
    EXPECT_EQ(takeMessages(),
              QStringList{QString::fromStdString(changedElsewhereMessage("tmp1.1"))});
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(example::producerLines()));
    click("bCancelPredpr");
    click("beditPredpr");
    type("eKratk", " и сыновья");
    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    EXPECT_NE(fileBytes("tmp1.1"), cp1251Lines(example::producerLines()));
}

// A draft that cannot be written is said once on the page's notice line, and typing goes on;
// a draft write, a report or a workbook cut short leaves nothing after the next start.
TEST_F(MainWindowTest, ADraftThatCannotBeWrittenIsSaidOnce)
{
    writeBytes("~~tarven-draft-tsPer.part", "tarven-draft 2\nnew\n");
    writeBytes("~1234567890.pdf.part", "%PDF-1.4 cut short");
    std::filesystem::create_directory("~1234567890.xlsx.zip.part");
    std::filesystem::permissions("~1234567890.xlsx.zip.part", std::filesystem::perms::owner_all);
    writeBytes("~1234567890.xlsx.zip.part/file", "PK cut short");
    writeBytes("~notes.part", "not the program's");
    openPage(kConsumptionWastePage);
    EXPECT_EQ(directoryListing(), "~notes.part") << "the leftovers of writes cut short went";
    std::filesystem::remove("~notes.part");
    click("bNewPer");
    {
        SysIoFault full(SysIoFault::Call::Write, ENOSPC);
        type("eNamePer", "Лампы");
        ASSERT_TRUE(QTest::qWaitFor([&] { return find("pnUndoPer")->isVisible(); }, 5000));
        EXPECT_EQ(value("lUndoPer"), "Черновик не сохраняется: Disk full.");
        EXPECT_FALSE(find("bUndoPer")->isVisible()) << "nothing to bring back";
        find("pnUndoPer")->hide();
        type("eNamePer", " ртутные");
        QTest::qWait(2500);
        EXPECT_FALSE(find("pnUndoPer")->isVisible()) << "said once";
    }
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(QTest::qWaitFor([] { return fileExists("~tarven-draft-tsPer"); }, 5000))
        << "the next change is kept again";
}

// A window that was editing the second of two records, its name made longer, when it was
// killed, leaving the draft of that entry.
class RecordDraftTest : public MainWindowTest {
protected:
    void killWhileEditingTheSecondRecord(const std::string& second)
    {
        writeBytes("tmp2.1", recordFileBytes({.name = "Первый"}));
        writeBytes("tmp2.2", second);
        openPage(kProductionWastePage);
        clickRow("sgOthod", 1);
        click("bEditOthod");
        type("eName", " из черновика", false);
        ASSERT_TRUE(QTest::qWaitFor([] { return fileExists("~tarven-draft-tsOthod"); }, 5000));
        close();
    }
};

// A draft of an edited record that is still as it was comes back on that record.
TEST_F(RecordDraftTest, ADraftOfAnUnchangedRecordComesBackOnIt)
{
    killWhileEditingTheSecondRecord(recordFileBytes({.name = "Второй", .code = "123456789"}));
    answer = QStringLiteral("Восстановить");
    form();
    EXPECT_EQ(gridRow("sgOthod"), 1);
    EXPECT_EQ(value("eName"), "Второй из черновика");
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2");
    EXPECT_EQ(fileBytes("tmp2.2"), recordFileBytes({.name = "Второй из черновика",
                                                    .code = "123456789",
                                                    .components = {"", "", ""}}));
}

// A draft of a record changed by another program since comes back as a new record, and its
// save never writes over the changed one. "Не сохранять" on closing takes the draft away.
TEST_F(RecordDraftTest, ADraftOfAChangedRecordComesBackAsANewOne)
{
    killWhileEditingTheSecondRecord(recordFileBytes({.name = "Второй"}));
    const std::string changed = recordFileBytes({.name = "Второй, измененный"});
    writeBytes("tmp2.2", changed);
    answer = QStringLiteral("Восстановить");
    form();
    EXPECT_TRUE(pageIsHeld());
    EXPECT_EQ(value("eName"), "Второй из черновика");
    click("bSaveOthod");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3")
        << "saved as a new record, the draft gone";
    EXPECT_EQ(fileBytes("tmp2.3"), recordFileBytes({.name = "Второй из черновика",
                                                    .code = "         ",
                                                    .components = {"", "", ""}}));
    EXPECT_EQ(fileBytes("tmp2.2"), changed);

    click("bEditOthod");
    type("eName", "!", false);
    ASSERT_TRUE(QTest::qWaitFor([] { return fileExists("~tarven-draft-tsOthod"); }, 5000));
    answer = QStringLiteral("Не сохранять");
    EXPECT_TRUE(form().close());
    EXPECT_EQ(directoryListing(), "tmp2.1 tmp2.2 tmp2.3") << "not saved, no draft kept";
}

// The close question's own box: the buttons in order, the first the default, Escape pressing
// "Отмена", and a click answering with its button.
TEST_F(MainWindowTest, TheCloseQuestionBoxAnswersByItsButtonsAndEscape)
{
    setQuestionHook(nullptr);
    const QStringList buttons{"Сохранить", "Не сохранять", "Отмена"};
    const auto ask = [&](const std::function<void(QMessageBox*)>& act) {
        // Acts on the box once it is up, from inside its own event loop.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                poll.stop();
                act(box);
            }
        });
        poll.start(5);
        return askChoice(&form(), "Сохранить изменения?", buttons, 2);
    };
    EXPECT_EQ(ask([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }), 2);
    EXPECT_EQ(ask([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }), 0);
    EXPECT_EQ(ask([&](QMessageBox* box) {
                  QStringList shown;
                  for (QAbstractButton* button : box->buttons())
                      shown << button->text();
                  EXPECT_EQ(shown.size(), 3);
                  for (const QString& caption : buttons)
                      EXPECT_TRUE(shown.contains(caption)) << caption.toStdString();
                  EXPECT_EQ(box->text(), "Сохранить изменения?");
                  for (QAbstractButton* button : box->buttons()) {
                      if (button->text() == "Не сохранять")
                          QTest::mouseClick(button, Qt::LeftButton);
                  }
              }),
              1);
}

TEST_F(MainWindowTest, MessageBoxesLookLikeTheWindow)
{
    const QString styleBefore = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconStyle);
    for (MessageKind kind : {MessageKind::Plain, MessageKind::Error}) {
        const auto box = makeMessageBox(find("ePoln"), kind, "Первая\rвторая");
        EXPECT_EQ(box->parentWidget(), &form()) << "the box stands over the main window";
        EXPECT_EQ(box->windowTitle(), "Тарвен");
        EXPECT_EQ(box->text(), "Первая\nвторая");
        EXPECT_EQ(box->icon(),
                  kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->buttons()[0]->text(), "OK");
        EXPECT_TRUE(box->buttons()[0]->icon().isNull());
        box->show();
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().family(), form().font().family());
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), QFontInfo(form().font()).pixelSize());
        EXPECT_EQ(QFontInfo(box->buttons()[0]->font()).pixelSize(),
                  QFontInfo(find("bNewOthod")->font()).pixelSize());
    }
    QApplication::setStyle(styleBefore);
}
