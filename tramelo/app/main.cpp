#include <QApplication>

#include "model/scene.h"
#include "ui/main_form.h"
#include "ui/qt_prompts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramelo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tramelo"));

    // The program-wide scene, at its start values for every run.
    tramelo::TScene scene;
    tramelo::TQtPrompts prompts;
    tramelo::TMainForm form(scene, prompts);
    prompts.SetParent(&form);
    form.ShowAtStart();
    return app.exec();
}
