#include <QApplication>
#include <QIcon>

#include "ui/czech_translation.h"
#include "ui/main_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbelin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.fraktaly.Orbelin"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("orbelin")));
    orbelin::InstallCzechQtTranslation(app);
    orbelin::MainWindow win;
    // a map named on the command line (a double-click in the file manager)
    if (QApplication::arguments().size() > 1) win.OpenAtStart(QApplication::arguments().at(1).toStdString());
    win.show();
    return app.exec();
}
