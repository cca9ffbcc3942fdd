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
#include <QTest>
#include <QToolTip>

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
