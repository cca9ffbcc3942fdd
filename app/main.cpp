#include "app/main_form.h"
#include "production_waste/record_prefetch.h"
#include "widgets/message_box.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The record files are read while Qt starts and the window is built.
    RecordPrefetch prefetch;
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    TMainForm MainForm(&prefetch);
    MainForm.show();
    return app.exec();
}
