#include <QApplication>

#include "ui/main_win.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbelin"));
    orbelin::TmainWin win;
    win.show();
    return app.exec();
}
