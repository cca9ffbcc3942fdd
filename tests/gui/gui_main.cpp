#include "window/app/qt_translations.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The offscreen platform cannot raise windows or grab the keyboard for a combo box's list;
// it says so on every pick, which only hides what matters in the test output.
QtMessageHandler g_standardHandler = nullptr;

void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        g_standardHandler(type, context, text);
}

} // namespace

int main(int argc, char* argv[])
{
    g_standardHandler = qInstallMessageHandler(quietOffscreenNotes);
    // Headless unless told otherwise; wine passes no QT_ variable to a Windows program.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadQtTranslations();
    // The user's own configuration is never touched: the enterprises opened go elsewhere.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    qputenv("APPDATA", QFile::encodeName(configuration.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
