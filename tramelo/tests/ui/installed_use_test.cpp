// What an installed Tramelo relies on: the documentation found after the
// current directory (and shipped beside the program in the build folder), a
// document named on the command line, and Qt's Czech texts that leave the
// framework's box texts alone.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "files/document_commands.h"
#include "scripted_prompts.h"
#include "ui/czech_translation.h"
#include "ui/data_locations.h"
#include "ui/qt_prompts.h"

using namespace tramelo;

namespace {

// Creates the missing parent folders, then writes a tiny HTML file, so the path exists for the
// lookup.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::ofstream(path.toStdString()) << "<html></html>";
}

struct SeenBox {
    QString caption;
    QStringList buttons;
};

void AnswerNextBox(SeenBox& seen, const QString& press)
{
    // Queued with zero delay, so it runs once the box's modal loop is spinning. It records the
    // caption and every button text, then clicks the button whose text equals `press`. `seen` is
    // held by reference and must outlive the box.
    QTimer::singleShot(0, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen.caption = box->windowTitle();
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == press) b->click();
    });
}

}  // namespace

class InstalledUseTest : public QObject {
    Q_OBJECT

private slots:
    void documentationIsFoundAfterTheCurrentDirectory()
    {
        QTemporaryDir cwd, dataHome;
        const QString oldCwd = QDir::currentPath();
        // The current directory and XDG_DATA_HOME point at two empty temporary folders, so at
        // first the page exists in neither.
        QVERIFY(QDir::setCurrent(cwd.path()));
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        const QString page = QStringLiteral("Zkouska/index.html");

        // An empty string means the page was found in no folder.
        QVERIFY(FindDataFile(page).isEmpty());
        Touch(dataHome.path() + "/tramelo/" + page);
        QCOMPARE(FindDataFile(page), dataHome.path() + "/tramelo/" + page);
        Touch(cwd.path() + "/" + page);
        // Once the page also exists in the current directory, that copy wins over the one in the
        // data home.
        QCOMPARE(FindDataFile(page), cwd.path() + "/" + page);

        // The first three folders, in order, are: the current directory, the program's directory,
        // and ../share/tramelo beside it. value() gives an empty string if the list is shorter.
        const QStringList folders = DataFolders();
        QCOMPARE(folders.value(0), cwd.path());
        QCOMPARE(folders.value(1), QCoreApplication::applicationDirPath());
        QCOMPARE(folders.value(2), QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tramelo"));

        // both documentation items find their pages beside the program in the build folder
        for (const char* shipped : {"UzivatelskaPrirucka/index.html", "Dokumentace.html/index.html"})
            QCOMPARE(FindDataFile(QString::fromLatin1(shipped)),
                     QCoreApplication::applicationDirPath() + "/" + QString::fromLatin1(shipped));
        // The environment and the working directory are restored, so later tests in the process
        // see them as before.
        qunsetenv("XDG_DATA_HOME");
        QDir::setCurrent(oldCwd);
    }

    void documentNamedAtStartOpensWithoutAQuestion()
    {
        TScene scene;
        test::TScriptedPrompts prompts;
        // Opening a named document directly shows no box at all.
        TDocumentCommands(scene, prompts).OpenFile(TEST_DATA_DIR "/fern.trm");
        QVERIFY(scene.EntityCount > 1);
        QVERIFY(prompts.Shown.empty());
        QCOMPARE(QString::fromStdString(scene.DocumentFileName), QStringLiteral(TEST_DATA_DIR "/fern.trm"));

        TScene untouched;
        // The same prompts object is reused, so the single recorded box is the error for the
        // missing file; the scene is left empty and unnamed.
        TDocumentCommands(untouched, prompts).OpenFile("/nikde/chybi.trm");
        QCOMPARE(untouched.EntityCount, 0);
        QVERIFY(untouched.DocumentFileName.empty());
        QCOMPARE(prompts.Shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(prompts.Shown.front().Kind), QStringLiteral("Error"));
    }

    void czechQtTextsLeaveTheBoxTextsEnglish()
    {
        // Installing the Czech texts must actually change a translated Qt string, or the box
        // checks below would prove nothing.
        QVERIFY(InstallCzechQtTranslation(*qApp));
        QVERIFY(QCoreApplication::translate("QFileDialog", "Open") != QStringLiteral("Open"));

        QtPrompts prompts;
        SeenBox error, confirm;
        AnswerNextBox(error, QStringLiteral("OK"));
        // Even with the Czech texts installed, the error box keeps the caption "Error" and the
        // single button "OK".
        prompts.Error("Chyba");
        QCOMPARE(error.caption, QStringLiteral("Error"));
        QCOMPARE(error.buttons, QStringList{QStringLiteral("OK")});
        AnswerNextBox(confirm, QStringLiteral("&Yes"));
        // Confirm returns true because the scripted click presses "&Yes"; both buttons keep their
        // English texts.
        QVERIFY(prompts.Confirm("Otázka?"));
        QCOMPARE(confirm.caption, QStringLiteral("Confirm"));
        QCOMPARE(confirm.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    }
};

QTEST_MAIN(InstalledUseTest)
#include "installed_use_test.moc"
