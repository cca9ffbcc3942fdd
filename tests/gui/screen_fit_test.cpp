// The window on screens of the size that TARVEN_SCREEN names ("1024x768"), with every size
// scaled by 1.5 as the desktop may set it. Run under Xvfb on the xcb platform, once per screen.
#include "gui/gui_test_base.h"
#include "support/worked_example.h"
#include "window/export/findings_place.h"

#include <QDialog>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

class ScreenFitTest : public GuiTest {};

TEST_F(ScreenFitTest, TheWindowOpensAtASizeTheScreenHasRoomFor)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test needs an X server";
    const QStringList pixels = qEnvironmentVariable("TARVEN_SCREEN").split('x');
    ASSERT_EQ(pixels.size(), 2);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->devicePixelRatio(), 1.5);
    EXPECT_NEAR(screen->geometry().width(), pixels[0].toInt() / 1.5, 1);
    EXPECT_NEAR(screen->geometry().height(), pixels[1].toInt() / 1.5, 1);

    writeBytes("tmp1.1", cp1251Lines(example::producerLines()));
    writeBytes("tmp2.1", cp1251Lines(example::woodDustLines()));
    MainWindow& f = form();
    openPage(kProductionWastePage);
    const QRect free = screen->availableGeometry();
    EXPECT_TRUE(free.contains(f.frameGeometry()))
        << f.frameGeometry().width() << "x" << f.frameGeometry().height() << " on " << free.width()
        << "x" << free.height();
    // The findings stand on the screen, beside the main window wherever the screen has room.
    openPage(kExportPage);
    click("bCheck");
    QApplication::processEvents();
    auto* findings = f.findChild<QDialog*>("findingsDialog");
    ASSERT_NE(findings, nullptr);
    EXPECT_TRUE(free.contains(findings->frameGeometry()));
    EXPECT_TRUE(free.contains(f.frameGeometry()));
    if (free.width() >= f.frameGeometry().width() + kNarrowestFindings + 8) {
        EXPECT_FALSE(findings->frameGeometry().intersects(f.frameGeometry()));
    }
    findings->close();
    openPage(kProductionWastePage);

    auto* area = find<QScrollArea>("pageArea");
    if (free.width() >= 736 + 40 && free.height() >= 513 + 60) {
        EXPECT_EQ(f.size(), QSize(736, 513));
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        return;
    }
    EXPECT_LT(f.height(), 513);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(find("PageControl1")->size(), QSize(729, 514)) << "the pages keep their size";
    // What lies past the window's edge scrolls into sight.
    QWidget* save = find("bSaveOthod");
    area->ensureWidgetVisible(save);
    QApplication::processEvents();
    const QRect inSight(save->mapTo(area->viewport(), QPoint(0, 0)), save->size());
    EXPECT_TRUE(area->viewport()->rect().contains(inSight));
}
