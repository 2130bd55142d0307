// Saving over an existing map file asks first, in Czech, about the file that
// would really be replaced.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>

#include "scripted_prompts.h"
#include "ui/main_window.h"

using namespace orbelin;

// Each row opens a new fractal and first creates taken.grf on disk. It then saves under the typed
// name and answers no to the question.
class OverwriteQuestionTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    std::string Path(const char* name) const { return QDir(dir_.path()).filePath(name).toStdString(); }

private slots:
    // Relative file names then resolve inside the temporary directory.
    void initTestCase() { QVERIFY(QDir::setCurrent(dir_.path())); }

    void asksInCzechAboutTheNameWithItsExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("extension added") << "taken";
        QTest::newRow("extension typed") << "taken.grf";
    }

    void asksInCzechAboutTheNameWithItsExtension()
    {
        QFETCH(QString, typed);
        test::ScriptedPrompts prompts;
        MainWindow win(MainWindow::Setup{&prompts, Path("orbelin1.cfg"), false});
        win.StartUp();
        win.RunCommand(Command::NewFractal, 0);
        std::ofstream(Path("taken.grf")) << "keep";

        // The two rows type different names, but the question they expect is identical. So the
        // saver adds .grf to "taken" before it checks whether the file exists.
        prompts.files = {Path(typed.toUtf8().constData())};
        // Answering no declines the overwrite. The one question that was asked stays in
        // prompts.questions for the comparison.
        prompts.answers = {false};
        win.RunCommand(Command::Save);
        const std::vector<std::string> expected{"Soubor " + Path("taken.grf") + " již existuje.\nChcete ho nahradit?"};
        QCOMPARE(prompts.questions, expected);
    }
};

QTEST_MAIN(OverwriteQuestionTest)
#include "overwrite_question_test.moc"
