#include <QApplication>

#include "ui/main_form.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramelo"));
    tramelo::TMainForm form;
    form.showMaximized();
    return app.exec();
}
