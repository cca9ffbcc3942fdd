// Real input through an X server, which the offscreen platform only imitates: clicks and keys
// made by xdotool reach the window as a person's would, and a paste goes through the system's
// clipboard. Run under Xvfb on the xcb platform.
#include "gui/gui_test_base.h"
#include "support/worked_example.h"
#include "window/widgets/field_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <csignal>

class X11InputTest : public GuiTest {
protected:
    void xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        ASSERT_TRUE(process.waitForFinished(10000)) << arguments.join(' ').toStdString();
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
    // A click of the left button at `position` inside `widget`.
    void clickAt(QWidget* widget, QPoint position)
    {
        const QPoint screen = widget->mapToGlobal(position);
        xdotool({"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y()),
                 "click", "1"});
    }
    // Waits until the field holds `expected`, and says what it holds.
    QString valueOnceItIs(const char* name, const QString& expected)
    {
        auto* field = find<FieldEdit>(name);
        // The caller compares what it holds then.
        static_cast<void>(QTest::qWaitFor([&] { return field->value() == expected; }, 5000));
        return field->value();
    }
};

TEST_F(X11InputTest, DigitsTypedAfterAClickAndAPastedNumberReachTheFile)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X server";
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    openPage(kProducerPage);
    click("beditPredpr");

    auto* okato = find<FieldEdit>("eOKATO");
    okato->setValue(QString());
    clickAt(okato, QPoint(30, okato->height() / 2));
    xdotool({"type", "--delay", "20", "45286560000"});
    EXPECT_EQ(valueOnceItIs("eOKATO", "45286560000"), "45286560000");

    auto* inn = find<FieldEdit>("eINN");
    QApplication::clipboard()->setText(QStringLiteral("50 12 345 672"));
    clickAt(inn, inn->rect().center());
    xdotool({"key", "ctrl+a", "ctrl+v"});
    EXPECT_EQ(valueOnceItIs("eINN", "5012345672  "), "5012345672  ");

    auto* okpo = find<FieldEdit>("eOKPO");
    QApplication::clipboard()->setText(QStringLiteral("12345678"));
    clickAt(okpo, okpo->rect().center());
    xdotool({"key", "ctrl+a", "ctrl+v"});
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::text().isEmpty(); }, 5000));
    EXPECT_EQ(QToolTip::text(), "Вставка отменена: в поле «ОКПО» не больше 5 цифр, а во "
                                "вставленном числе их 8.");
    EXPECT_EQ(okpo->value(), "12345") << "the stored code is kept";

    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    std::vector<std::string> lines = example::producerLines();
    lines[2] = "5012345672  ";
    lines[5] = "45286560000";
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(lines));
}

// Real keys and clicks edit the digit fields as number fields, one case per field width: a click
// between digits and a digit typed there inserts it, Backspace and Delete close the digits up,
// and a blank or a digit with no room is refused with a notice.
TEST_F(X11InputTest, DigitFieldsInsertAndCloseUpUnderRealKeys)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X server";
    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    openPage(kProducerPage);
    click("beditPredpr");
    const struct {
        const char* field;
        const char* before;
        int clickedBefore; // the digit the click lands before
        const char* keys;  // xdotool key names, pressed in turn
        const char* after;
        const char* notice; // empty when every key was taken
    } cases[] = {
        {"eOKATO", "4528656", 4, "1", "45281656   ", ""},
        {"eOKPO", "1245", 2, "3", "12345", ""},
        {"eINN", "50112345672", 3, "BackSpace", "5012345672  ", ""},
        {"eINN", "5012345672", 4, "space", "5012345672  ",
         "В поле «ИНН» можно вводить только цифры."},
        {"eOKONH", "12345", 0, "Delete", "2345 ", ""},
        {"eOKFS", "16", 2, "5", "16", "В поле «ОКФС» не больше 2 цифр."},
        {"eOKOPF", "65", 1, "Delete", "6 ", ""},
    };
    for (const auto& c : cases) {
        auto* edit = find<FieldEdit>(c.field);
        edit->setValue(QString::fromLatin1(c.before));
        // The leftmost point of the field whose click puts the cursor before that digit.
        int x = 0;
        while (x < edit->width() && edit->cursorPositionAt(QPoint(x, 0)) < c.clickedBefore)
            ++x;
        clickAt(edit, QPoint(x + 1, edit->height() / 2));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return edit->cursorPosition() == c.clickedBefore; }, 5000))
            << c.field << " " << c.before;
        xdotool({"key", "--delay", "20", c.keys});
        EXPECT_EQ(valueOnceItIs(c.field, QString::fromLatin1(c.after)), c.after)
            << c.field << " " << c.before << " " << c.keys;
        if (*c.notice) {
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::text().isEmpty(); }, 5000));
        }
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.notice)) << c.field << " " << c.keys;
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::text().isEmpty(); }, 5000));
    }

    click("bSavePredpr");
    EXPECT_TRUE(messages.empty());
    std::vector<std::string> lines = example::producerLines();
    lines[2] = "5012345672  ";
    lines[3] = "12345";
    lines[5] = "45281656   ";
    lines[6] = "2345 ";
    lines[7] = "6 ";
    EXPECT_EQ(fileBytes("tmp1.1"), cp1251Lines(lines));
}

// The real program, killed (SIGKILL) while an entry is being typed, leaves the draft of that
// entry, and the next start offers it back with what was typed.
TEST_F(X11InputTest, TheProgramKilledWhileAnEntryIsTypedOffersItAtTheNextStart)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X server";
    // Where the tab, the button and the field are inside the window, from a window like it.
    const auto inWindow = [this](QWidget* widget, QPoint at) { return widget->mapTo(&form(), at); };
    auto* tabs = find<QTabWidget>("PageControl1")->tabBar();
    const QPoint tab = inWindow(tabs, tabs->tabRect(kConsumptionWastePage).center());
    const QPoint newButton = inWindow(find("bNewPer"), find("bNewPer")->rect().center());
    const QPoint nameField = inWindow(find("eNamePer"), QPoint(10, 10));
    close();

    QProcess program;
    program.start(QStringLiteral(TARVEN_PROGRAM), {QStringLiteral(".")});
    ASSERT_TRUE(program.waitForStarted(10000));
    QString window;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QProcess search;
            search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid",
                                                     QString::number(program.processId())});
            search.waitForFinished(5000);
            window = QString::fromLatin1(search.readAllStandardOutput()).split('\n').value(0);
            return !window.isEmpty();
        },
        15000));
    const auto clickInWindow = [&](QPoint at) {
        xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()),
                 "click", "1"});
        QTest::qWait(300);
    };
    clickInWindow(tab);
    clickInWindow(newButton);
    clickInWindow(nameField);
    xdotool({"type", "--delay", "20", "Shiny"});
    ASSERT_TRUE(QTest::qWaitFor([] { return fileExists("~tarven-draft-tsPer"); }, 10000));
    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_FALSE(fileExists("tmp3.1"));

    answer = QStringLiteral("Восстановить");
    form();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith("Восстановить несохранённый ввод?\rПредприятие: "));
    EXPECT_TRUE(questions[0].endsWith("\rСтраница «Отходы потребления», новый отход потребления "
                                      "«Shiny»"));
    EXPECT_TRUE(pageIsHeld());
    EXPECT_EQ(value("eNamePer"), "Shiny");
}
