#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "model/scene.h"
#include "ui/czech_translation.h"
#include "ui/main_commands.h"
#include "ui/main_window.h"
#include "ui/qt_prompts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramelo"));
    // no display name: the platform would append it to every window caption
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.fraktaly.Tramelo"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tramelo")));
    tramelo::InstallCzechQtTranslation(app);

    // The program-wide scene, at its start values for every run.
    tramelo::TScene scene;
    tramelo::QtPrompts prompts;
    tramelo::MainWindow form(scene, prompts);
    prompts.SetParent(&form);
    form.ShowAtStart();
    // A document named on the command line (a double-click in the file manager).
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        const std::string path = args.at(1).toStdString();
        QTimer::singleShot(0, &form, [&form, path] { tramelo::DocumentCommands(form).OpenFile(path); });
    }
    return app.exec();
}
