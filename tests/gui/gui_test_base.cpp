/*
 * Runs the main window for the tests as a user would: it finds widgets by name, sends them mouse
 * and key events and reads back what they show. The window is created at the first call of form(),
 * on the current directory, so a test can write its files before that. Messages and questions go
 * to hooks instead of boxes that would wait for a person; the hooks fill the lists of the test
 * object, which is why they are set in its constructor and removed in its destructor.
 */
#include "gui/gui_test_base.h"

#include "window/app/enterprises.h"
#include "window/production_waste/classifier_box.h"
#include "window/widgets/field_edit.h"
#include "window/widgets/read_only_memo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QTest>

// The path is relative, so the window works on whatever directory is current when it is used.
std::unique_ptr<WorkFolder> workHere()
{
    return std::make_unique<WorkFolder>(Folder("."));
}

GuiTest::GuiTest()
{
    setMessageHook([this](MessageKind kind, const QString& title, const QString& text) {
        messages.push_back({kind, title, text});
    });
    // Stands in for the press of a button: the index of `answer` if the question offers it, else
    // of the first entry in `answers` that it offers, else the escape button. indexOf() gives -1
    // for a text that is not among the buttons, so an `answer` meant for another question does no
    // harm here.
    setQuestionHook([this](const QString& text, const QStringList& buttons, int escape) {
        questions << text;
        lastButtons = buttons;
        lastEscape = escape;
        int pressed = static_cast<int>(buttons.indexOf(answer));
        for (const QString& given : answers) {
            if (pressed < 0)
                pressed = static_cast<int>(buttons.indexOf(given));
        }
        return pressed >= 0 ? pressed : escape;
    });
    // No enterprise opened by an earlier test.
    QFile::remove(enterpriseListFile());
}

// The window goes first, while the hooks still catch anything it says on closing. After that they
// must be removed, because they hold a pointer to this object.
GuiTest::~GuiTest()
{
    m_form.reset();
    setMessageHook(nullptr);
    setQuestionHook(nullptr);
}

MainWindow& GuiTest::form()
{
    if (!m_form)
        m_form = std::make_unique<MainWindow>(workHere());
    return show();
}

void GuiTest::close()
{
    m_form.reset();
}

// Needs an existing window. It waits until the window is active, since keyboard focus follows the
// active window; one that is already visible is returned without waiting.
MainWindow& GuiTest::show()
{
    if (!m_form->isVisible()) {
        m_form->show();
        m_form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }
    return *m_form;
}

void GuiTest::openPage(int index)
{
    form();
    clickTab(index);
    ASSERT_EQ(currentPage(), index);
}

// The old window is destroyed before the new one is built. Assigning a new window directly would
// have both alive on the same folder for a moment.
MainWindow& GuiTest::restart()
{
    m_form.reset();
    return form();
}

// The order of the casts decides which text a widget of several kinds gives: FieldEdit comes
// before the plain QLineEdit, so its own value() wins. In a caption "&" goes and the character
// after it stays, so "A&&B" reads "A&B". Any other widget records a failure and gives an empty
// string.
QString GuiTest::value(const char* name)
{
    QWidget* widget = find(name);
    if (auto* field = qobject_cast<FieldEdit*>(widget))
        return field->value();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    // A caption as it reads, its mnemonic's marker aside.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return QString(button->text())
            .replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    ADD_FAILURE() << name << " shows no single text";
    return {};
}

QString GuiTest::classifierValue(const char* box)
{
    return find<ClassifierBox>(box)->value();
}

bool GuiTest::enabled(const char* name)
{
    return find(name)->isEnabled();
}

QStringList GuiTest::memoLines(const char* name)
{
    return find<ReadOnlyMemo>(name)->lines();
}

// Leaves the export page in front; a test that goes on elsewhere has to change the page itself.
QStringList GuiTest::exportPreview(const char* name)
{
    clickTab(kExportPage);
    EXPECT_EQ(currentPage(), kExportPage);
    return memoLines(name);
}

int GuiTest::gridRow(const char* name)
{
    return find<QTableView>(name)->currentIndex().row();
}

// Fails for a disabled or hidden button, which a user could not press either, instead of sending
// it a click without effect.
void GuiTest::click(const char* name)
{
    QWidget* widget = find(name);
    ASSERT_TRUE(widget->isEnabled()) << name << " is disabled";
    ASSERT_TRUE(widget->isVisible()) << name << " is not visible";
    QTest::mouseClick(widget, Qt::LeftButton);
    QApplication::processEvents();
}

// Clicks the tab rather than setting the index, so the program may refuse the change. Whether it
// did is not checked here; openPage() does that, and pageIsHeld() relies on it.
void GuiTest::clickTab(int index)
{
    QTabBar* bar = find<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QApplication::processEvents();
}

void GuiTest::clickRow(const char* grid, int row)
{
    auto* table = find<QTableView>(grid);
    // A row that the model does not have gives an invalid rectangle, which the next line reports
    // before a click lands somewhere else.
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    ASSERT_TRUE(cell.isValid()) << grid << " has no visible row " << row;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
}

QStringList GuiTest::gridRows(const char* grid)
{
    const QAbstractItemModel* model = find<QTableView>(grid)->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void GuiTest::type(const char* name, const QString& text, bool replace)
{
    QWidget* widget = find(name);
    ASSERT_TRUE(widget->isEnabled()) << name << " is disabled";
    // A click near the left edge gives the focus as a user would, but leaves the cursor near the
    // start of a line edit. Hence the End key before appending; Ctrl+A instead selects the old
    // text, so that the first character typed replaces it.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, widget->height() / 2));
    const auto* edit = qobject_cast<QLineEdit*>(widget);
    if (replace)
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    else if (edit)
        QTest::keyClick(widget, Qt::Key_End); // append to what the field holds
    typeText(widget, text);
    QApplication::processEvents();
}

void typeText(QWidget* widget, const QString& text)
{
    // Goes by code points, not by QChar, so a character stored as a surrogate pair is sent whole.
    for (const uint codePoint : text.toUcs4()) {
        if (codePoint < 0x80) {
            QTest::keyClick(widget, static_cast<char>(codePoint));
        } else {
            // QTest knows keys only for ASCII; other characters arrive as text, as from an IME.
            const QString character =
                QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

void GuiTest::pick(const char* name, const QString& item)
{
    auto* combo = find<QComboBox>(name);
    ASSERT_TRUE(combo->isEnabled()) << name << " is disabled";
    const int index = combo->findText(item, Qt::MatchExactly);
    ASSERT_GE(index, 0) << item.toStdString();
    QTest::mouseClick(combo, Qt::LeftButton);
    // Opens the list only if the click has not done so already.
    if (!combo->view()->isVisible())
        combo->showPopup();
    QAbstractItemView* list = combo->view();
    // This only moves the selection within the open list; the Return key below is what makes the
    // combo box take it.
    list->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    // The list was a window of its own. A desktop makes the main window active again when it
    // closes; the offscreen platform leaves the hidden list active, so the test does it.
    QApplication::setActiveWindow(&form());
    QApplication::processEvents();
}

void GuiTest::key(const char* name, int keyCode, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(find(name), static_cast<Qt::Key>(keyCode), modifiers);
    QApplication::processEvents();
}

int GuiTest::currentPage()
{
    return find<QTabWidget>("PageControl1")->currentIndex();
}

// Finds out by trying: it clicks another tab, Help if About is in front and About otherwise, and
// sees whether the page changed. If it did, the first page is brought back, so the test goes on
// where it was.
bool GuiTest::pageIsHeld()
{
    const int page = currentPage();
    const int elsewhere = page == kAboutPage ? kHelpPage : kAboutPage;
    clickTab(elsewhere);
    if (currentPage() == page)
        return true;
    clickTab(page);
    return false;
}

QWidget* GuiTest::focused() const
{
    return QApplication::focusWidget();
}

QStringList GuiTest::takeMessages()
{
    QStringList texts;
    for (const auto& m : messages)
        texts << m.text;
    messages.clear();
    return texts;
}

// Empties the whole list, so messages of other kinds are dropped unseen; a test that needs them
// has to look before this call.
QStringList GuiTest::takeErrors()
{
    QStringList texts;
    for (const auto& m : messages) {
        if (m.kind == MessageKind::Error)
            texts << m.text;
    }
    messages.clear();
    return texts;
}
