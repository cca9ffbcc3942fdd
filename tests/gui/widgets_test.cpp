#include "gui/gui_test_base.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/list_grid.h"
#include "window/widgets/list_model.h"
#include "window/widgets/mode_combo.h"
#include "window/widgets/read_only_memo.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// Takes a field's notice away. Where the style fades tooltips out (Windows), the notice stays
// a moment after it was told to go.
void hideNotice()
{
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::text().isEmpty(); }, 2000));
}

} // namespace

// Each widget is tried in a small window of its own.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest()
    {
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
};

TEST_F(WidgetTest, DigitFieldKeepsEveryPositionAndBlank)
{
    DigitEdit edit(12, &window);
    edit.setGeometry(10, 10, 150, 21);
    edit.show();
    EXPECT_EQ(edit.value(), QString(12, ' '));

    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(2, 10));
    QTest::keyClicks(&edit, "7701");
    EXPECT_EQ(edit.value(), "7701        ");

    QTest::keyClicks(&edit, "x-");
    EXPECT_EQ(edit.value(), "7701        ") << "only digits can be typed";
    hideNotice();

    edit.setValue("12   5");
    EXPECT_EQ(edit.value(), "12   5      ");
    edit.setValue("  34");
    EXPECT_EQ(edit.value(), "  34        ");
}

TEST_F(WidgetTest, DigitFieldMakesStoredTextFit)
{
    DigitEdit edit(5, &window);
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"1234567", "12345"}, // too long: cut at the field's width
        {"12a45", "12 45"},   // other characters become blanks in place
        {"АБ9", "  9  "},
        {"", "     "},
    };
    for (const auto& c : cases) {
        edit.setValue(QString::fromUtf8(c.stored));
        EXPECT_EQ(edit.value(), QString::fromLatin1(c.shown)) << c.stored;
    }
}

// A click anywhere past the digits entered, or a digit typed there, continues right after
// them; a digit that has no position left is not dropped without a word.
TEST_F(WidgetTest, DigitFieldTypesOnFromItsLastDigitWhereverClicked)
{
    // Wide enough that its right end lies past the digits whatever the style's font.
    DigitEdit edit(11, &window);
    edit.setAccessibleName("ОКАТО");
    edit.setGeometry(10, 10, 200, 21);
    edit.show();
    for (const int x : {30, 60, 195}) {
        edit.setValue(QString());
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(x, 10));
        QTest::keyClicks(&edit, "45286560000");
        EXPECT_EQ(edit.value(), "45286560000") << "clicked at " << x;
    }

    edit.setValue("4528");
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::keyClicks(&edit, "65");
    EXPECT_EQ(edit.value(), "452865     ");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "6");
    EXPECT_EQ(edit.value(), "4528656    ") << "End, then a digit";

    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(2, 10));
    QTest::keyClicks(&edit, "9");
    EXPECT_EQ(edit.value(), "94528656   ") << "a digit typed before the digits is inserted";

    edit.setValue("45286560000");
    EXPECT_TRUE(QToolTip::text().isEmpty());
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(195, 10));
    QTest::keyClicks(&edit, "7");
    EXPECT_EQ(edit.value(), "45286560000");
    EXPECT_EQ(QToolTip::text(), "В поле «ОКАТО» не больше 11 цифр.");
    hideNotice();
}

// Keys edit a digit field as a number: a digit goes in where the cursor stands and the rest move
// right, Backspace and Delete take one out and the rest close up, and what cannot be taken is
// refused with a notice. `keys` are typed in turn: Home, End, Left, Right, Backspace, Delete,
// Space and SelectAll stand for their keys, anything else is typed as it stands.
TEST_F(WidgetTest, DigitFieldInsertsAndClosesUpAsANumberField)
{
    const struct {
        int positions;
        const char* before;
        const char* keys;
        const char* after;
        const char* notice; // empty when every key was taken
    } cases[] = {
        {11, "4528656", "Home Right Right Right Right 1", "45281656   ", ""},
        {11, "45286560000", "Home Right Right Right Right 1", "45286560000",
         "В поле «Поле» не больше 11 цифр."},
        {5, "1245", "Home Right Right 3", "12345", ""},
        {12, "501223", "End Backspace", "50122       ", ""},
        {12, "5012345672", "Home Right Right Right Right Backspace", "501345672   ", ""},
        {12, "5012345672", "Home Right Right Right Right Delete", "501245672   ", ""},
        {12, "5012345672", "Home Delete Delete", "12345672    ", ""},
        {12, "5012", "Home Right Right Space", "5012        ",
         "В поле «Поле» можно вводить только цифры."},
        {12, "5012", "End x", "5012        ", "В поле «Поле» можно вводить только цифры."},
        {9, "12 45", "", "12 45    ", ""},
        {9, "12 45", "Home Right Right Right Backspace", "1245     ", ""},
        {9, "12 45", "Home Right Right 3", "123 45   ", ""},
        {9, "12 45", "End Backspace Backspace 6", "126      ", ""},
        {9, "1234 6789", "End 1", "1234 6789", "В поле «Поле» не больше 9 цифр."},
        {2, "16", "End 5", "16", "В поле «Поле» не больше 2 цифр."},
        {2, "16", "Home Delete 5", "56", ""},
        {12, "5012345672", "SelectAll 7", "7           ", ""},
    };
    for (const auto& c : cases) {
        DigitEdit edit(c.positions, &window);
        edit.setAccessibleName(QStringLiteral("Поле"));
        edit.setGeometry(10, 10, 200, 21);
        edit.show();
        edit.setValue(QString::fromLatin1(c.before));
        edit.setFocus();
        const QMap<QString, Qt::Key> named = {
            {"Home", Qt::Key_Home},   {"End", Qt::Key_End},       {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right}, {"Delete", Qt::Key_Delete}, {"Backspace", Qt::Key_Backspace},
            {"Space", Qt::Key_Space}};
        for (const QString& key : QString::fromLatin1(c.keys).split(' ', Qt::SkipEmptyParts)) {
            if (key == "SelectAll")
                QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
            else if (named.contains(key))
                QTest::keyClick(&edit, named[key], Qt::NoModifier);
            else
                QTest::keyClicks(&edit, key);
        }
        const QString label = QString("%1 «%2» %3").arg(c.positions).arg(c.before, c.keys);
        EXPECT_EQ(edit.value(), QString::fromLatin1(c.after)) << label.toStdString();
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.notice)) << label.toStdString();
        hideNotice();
    }
}

// A paste takes the digits of a number written with separators, or is refused with a notice.
TEST_F(WidgetTest, DigitFieldTakesAPastedNumberWhole)
{
    const struct {
        int positions;
        const char* caption;
        const char* before;
        const char* pasted;
        const char* after;  // the field's value after the paste
        const char* notice; // empty when the paste was taken
    } cases[] = {
        {12, "ИНН", "", "50 12 345 672", "5012345672  ", ""},
        {12, "ИНН", "", "5012-345-672\r\n", "5012345672  ", ""},
        {12, "ИНН", "", "5012\u00a0345\u202f672", "5012345672  ", ""},
        {9, "Код отхода по ФККО", "", "3 13 200 01 5", "313200015", ""},
        {9, "Код отхода по ФККО", "", "4 71 101 01 52 1", "         ",
         "Вставка отменена: в поле «Код отхода по ФККО» не больше 9 цифр, а во вставленном "
         "числе их 11."},
        {11, "ОКАТО", "", "45.286.560.000", "45286560000", ""},
        {2, "ОКФС", "", "16", "16", ""},
        {12, "ИНН", "7707", "83 893", "770783893   ", ""},
        {5, "ОКПО", "", "12345678", "     ",
         "Вставка отменена: в поле «ОКПО» не больше 5 цифр, а во вставленном числе их 8."},
        {2, "ОКОПФ", "", "123", "  ",
         "Вставка отменена: в поле «ОКОПФ» не больше 2 цифр, а во вставленном числе их 3."},
        {9, "Код отхода", "1234567", "890", "1234567  ",
         "Вставка отменена: в поле «Код отхода» помещается ещё не больше 2 цифр, а во "
         "вставленном числе их 3."},
        {9, "Код отхода", "1234567", "89", "123456789", ""},
        {12, "ИНН", "12 45", "3", "12 453      ", ""},
        {12, "ИНН", "", "ИНН 5012345672", "            ",
         "Вставка отменена: в поле «ИНН» можно вставить только число — цифры, между которыми "
         "могут стоять пробелы, дефисы или точки."},
    };
    for (const auto& c : cases) {
        DigitEdit edit(c.positions, &window);
        edit.setAccessibleName(QString::fromUtf8(c.caption));
        edit.setGeometry(10, 10, 121, 21);
        edit.show();
        edit.setValue(QString::fromUtf8(c.before));
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(118, 10));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.value(), QString::fromUtf8(c.after)) << c.pasted;
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.notice)) << c.pasted;
        hideNotice();
    }

    DigitEdit edit(12, &window);
    edit.setGeometry(10, 10, 121, 21);
    edit.show();
    edit.setValue("770783893133");
    QApplication::clipboard()->setText("50 12 345 672");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.value(), "5012345672  ") << "a selection is replaced";

    edit.setValue(QString());
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 10),
                                edit.mapToGlobal(QPoint(5, 10)));
    QApplication::sendEvent(&edit, &menuAsked);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (isPasteAction(action))
            paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(edit.value(), "5012345672  ") << "pasted from the context menu";
}

// Qt's own texts speak Russian: a field's context menu and the standard dialog buttons.
TEST_F(WidgetTest, QtsOwnTextsAreRussian)
{
    FieldEdit edit(&window);
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    EXPECT_EQ(texts, (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать",
                                  "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
    const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Отмена");
}

TEST_F(WidgetTest, TextFieldDoesNotSelectItsTextOnTab)
{
    FieldEdit first(&window);
    FieldEdit second(&window);
    first.setGeometry(10, 10, 100, 21);
    second.setGeometry(10, 40, 100, 21);
    first.show();
    second.show();
    second.setText("keep me");
    first.setFocus();
    QTest::keyClick(&first, Qt::Key_Tab);
    ASSERT_TRUE(second.hasFocus());
    EXPECT_FALSE(second.hasSelectedText());
}

TEST_F(WidgetTest, EveryWayTextEntersAFieldKeepsItOnOneLine)
{
    FieldEdit edit(&window);
    edit.setGeometry(10, 10, 150, 21);
    edit.show();
    const QString entered = QStringLiteral("а\r\nб\tв\x01\x1fг\x7f\u0085д");
    const QString oneLine = QStringLiteral("а б вгд");

    QApplication::clipboard()->setText(entered);
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(2, 10));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.value(), oneLine) << "pasted";
    for (const Qt::Key undoOrRedo : {Qt::Key_Z, Qt::Key_Y, Qt::Key_Z}) {
        QTest::keyClick(&edit, undoOrRedo, Qt::ControlModifier);
        EXPECT_EQ(edit.value(), oneLine) << "undo and redo never bring the line breaks back";
    }

    edit.clear();
    QMimeData dragged;
    dragged.setText(entered);
    QDragEnterEvent enter(QPoint(5, 10), Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QApplication::sendEvent(&edit, &enter);
    QDropEvent drop(QPointF(5, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &drop);
    EXPECT_EQ(edit.value(), oneLine) << "dropped";

    ModeCombo combo({QStringLiteral("другое")}, &window);
    combo.setEditableStyle();
    combo.lineEdit()->insert(entered);
    EXPECT_EQ(combo.currentText(), oneLine) << "typed into an editable box";

    edit.setValue(QStringLiteral("как\tхранится"));
    EXPECT_EQ(edit.value(), "как\tхранится") << "a loaded value is shown as stored";
}

// Where a field draws its cursor: at its left edge unless the text is scrolled.
int cursorLeft(QLineEdit* field)
{
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

TEST_F(WidgetTest, ALoadedLongTextShowsItsStart)
{
    const QString longText = QStringLiteral("Осадки механической очистки сточных вод ").repeated(5);
    FieldEdit edit(&window);
    edit.setGeometry(10, 10, 150, 21);
    edit.show();
    const int start = cursorLeft(&edit);
    edit.setValue(longText);
    EXPECT_EQ(cursorLeft(&edit), start) << "the text is not scrolled";
    EXPECT_EQ(edit.cursorPosition(), 0);

    ModeCombo combo({QStringLiteral("другое")}, &window);
    combo.setGeometry(10, 40, 150, 21);
    combo.show();
    combo.setEditableStyle();
    const int comboStart = cursorLeft(combo.lineEdit());
    combo.showTypedText(longText);
    EXPECT_EQ(cursorLeft(combo.lineEdit()), comboStart);
    EXPECT_EQ(combo.lineEdit()->cursorPosition(), 0);
}

// A value of more characters than a field lays out in time is shown cut short and kept whole.
TEST_F(WidgetTest, AValueTooLongToShowIsKeptWhole)
{
    FieldEdit edit(&window);
    edit.setGeometry(10, 10, 150, 21);
    edit.show();
    const QString editable(50000, QChar(0x0436));
    edit.setValue(editable);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(edit.text(), editable);

    const QString tooLong = QString(50000, QChar(0x0436)) + QStringLiteral("конец");
    edit.setValue(tooLong);
    EXPECT_EQ(edit.value(), tooLong);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.text(), QString(50000, QChar(0x0436)) + QChar(0x2026));
    EXPECT_FALSE(edit.toolTip().isEmpty());
    edit.setValue(QStringLiteral("коротко"));
    EXPECT_EQ(edit.value(), "коротко");
    EXPECT_FALSE(edit.isReadOnly());

    ReadOnlyMemo memo(&window);
    const QString longLine = QString(10000, QLatin1Char('a')) + QStringLiteral("bc");
    memo.setLines({QStringLiteral("first"), longLine, QStringLiteral("last")});
    EXPECT_EQ(memo.lines(),
              (QStringList{"first", QString(10000, QLatin1Char('a')) + QChar(0x2026), "last"}));
    memo.setLine(0, longLine);
    EXPECT_EQ(memo.lines().front(), QString(10000, QLatin1Char('a')) + QChar(0x2026));
}

TEST_F(WidgetTest, ComboReportsOnlyTheUsersChanges)
{
    ModeCombo combo({"Порошок", "Пыль", "другое"}, &window);
    combo.setGeometry(10, 10, 150, 21);
    combo.show();
    QSignalSpy changes(&combo, &ModeCombo::userChanged);

    combo.setCurrentIndex(1);
    combo.setEditableStyle();
    combo.showTypedText("abc");
    combo.clearChoice();
    combo.setListStyle();
    EXPECT_EQ(changes.count(), 0) << "program settings raise no change";

    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(combo.currentIndex(), 0);

    combo.setEditableStyle();
    combo.setCurrentIndex(2);
    QTest::mouseClick(combo.lineEdit(), Qt::LeftButton);
    combo.lineEdit()->end(false);
    QTest::keyClicks(combo.lineEdit(), "ab");
    EXPECT_EQ(changes.count(), 3) << "every keystroke is a change";
    EXPECT_EQ(combo.currentIndex(), -1) << "typing selects no item";
    EXPECT_EQ(combo.currentText(), "другоеab");
    EXPECT_EQ(combo.count(), 3) << "typed text is never added as an item";

    combo.setListStyle();
    EXPECT_FALSE(combo.isEditable());
    combo.clearChoice();
    EXPECT_EQ(combo.currentText(), "");
}

// A list shown by a view: the list holds only its values, the view shows one empty row for an
// empty list, and the current row behaves as in a grid that holds its cells.
TEST_F(WidgetTest, AListViewFollowsItsListAndReportsEveryRowChange)
{
    ListModel<QString> list(
        2, [](const QString& value, int column) { return column == 0 ? value : value + "!"; },
        &window);
    ListGrid view(64, &window);
    view.setModel(&list);
    view.setGeometry(10, 10, 200, 100);
    view.show();
    QList<int> selected;
    QObject::connect(&view, &ListGrid::selectCell, [&](int row) { selected << row; });
    const auto shown = [&view] {
        QStringList rows;
        for (int r = 0; r < view.rows(); ++r)
            rows << view.model()->index(r, 0).data().toString() + "|" +
                        view.model()->index(r, 1).data().toString();
        return rows;
    };

    EXPECT_EQ(shown(), QStringList{"|"}) << "an empty list shows one empty row";
    list.append("a");
    EXPECT_EQ(shown(), QStringList{"a|a!"}) << "the first value takes that row";
    EXPECT_EQ(list.size(), 1);
    list.append("b");
    list.append("c");
    view.setRow(1);
    EXPECT_EQ(selected, QList<int>{1});

    list.removeAt(1);
    EXPECT_EQ(shown(), (QStringList{"a|a!", "c|c!"}));
    EXPECT_EQ(view.row(), 1) << "the current row stays where it was";
    list.removeAt(1);
    EXPECT_EQ(selected, (QList<int>{1, 0})) << "losing the last row reports the new last one";
    list.removeAt(0);
    EXPECT_EQ(shown(), QStringList{"|"});
    EXPECT_EQ(list.size(), 0);

    list.setValues({"x", "y", "z"});
    view.setRow(2);
    selected.clear();
    list.setValues({"p", "q"});
    EXPECT_EQ(view.row(), 1) << "a list replaced keeps the current row where it can";
    EXPECT_EQ(selected, QList<int>{1});
    list.setValue(0, "r");
    EXPECT_EQ(shown(), (QStringList{"r|r!", "q|q!"}));

    selected.clear();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(view.row(), 0);
    EXPECT_EQ(selected, QList<int>{0});
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view.visualRect(list.index(0, 0)).center());
    EXPECT_TRUE(view.selectionModel()->isRowSelected(0, {})) << "a row stays selected";
}
