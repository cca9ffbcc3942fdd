#include "app/main_form.h"
#include "widgets/message_box.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    TMainForm MainForm;
    MainForm.show();
    return app.exec();
}
