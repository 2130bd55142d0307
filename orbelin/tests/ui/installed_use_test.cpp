// What an installed Orbelin relies on: shipped files found after the current
// directory, the settings file's place, a map named on the command line, and
// Qt's Czech texts that leave the framework's box texts alone.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "scripted_prompts.h"
#include "ui/czech_translation.h"
#include "ui/data_locations.h"
#include "ui/main_window.h"
#include "ui/qt_viewer_prompts.h"
#include "view/map_file.h"

using namespace orbelin;

namespace {

// Creates the parent folders first, so the binary write below also works for a path under a folder
// that does not exist yet; the default content "x" leaves the file non-empty.
void Touch(const QString& path, const char* content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::ofstream(path.toStdString(), std::ios::binary) << content;
}

// What AnswerNextBox saw: the box's window title and its button texts, in the order
// QMessageBox::buttons() gives them.
struct SeenBox {
    QString caption;
    QStringList buttons;
};

// Records the next message box and presses the button captioned `press`.
void AnswerNextBox(SeenBox& seen, const QString& press)
{
    // A zero-delay single shot runs only when an event loop turns, which here is the modal loop of
    // the box that the next prompt call opens, so the call must come before the prompt; `seen` is
    // captured by reference and must outlive the box.
    QTimer::singleShot(0, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen.caption = box->windowTitle();
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        // Every text is recorded in the loop above before any click, because the click closes the
        // box.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == press) b->click();
    });
}

}  // namespace

class InstalledUseTest : public QObject {
    Q_OBJECT

private slots:
    // Changes the process-wide current directory and XDG_DATA_HOME, and sets both back at the end
    // so later slots see the old ones.
    void shippedFilesAreFoundAfterTheCurrentDirectory()
    {
        QTemporaryDir cwd, dataHome;
        const QString oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(cwd.path()));
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        const std::string name = "zkouska-palety.pal";
        const QString installed = dataHome.path() + "/orbelin/zkouska-palety.pal";

        QCOMPARE(FindDataFile(name), name);  // nowhere: the name itself, for the message
        // Trace of the lookup order: with no copy anywhere the bare name comes back; once the
        // data-home copy exists its full path is returned; once a copy also lies in the current
        // directory, that one wins.
        Touch(installed);
        QCOMPARE(QString::fromStdString(FindDataFile(name)), installed);
        Touch(cwd.path() + "/zkouska-palety.pal");
        QCOMPARE(QString::fromStdString(FindDataFile(name)), cwd.path() + "/zkouska-palety.pal");

        // the installed layout: share/orbelin beside the program's bin folder
        const QStringList folders = DataFolders();
        // The current directory is searched first, then the program's folder, then share/orbelin
        // beside its bin folder; the XDG data home is checked only for being somewhere in the
        // list.
        QCOMPARE(folders.value(0), cwd.path());
        QCOMPARE(folders.value(1), QCoreApplication::applicationDirPath());
        QCOMPARE(folders.value(2), QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/orbelin"));
        QVERIFY(folders.contains(dataHome.path() + "/orbelin"));
        qunsetenv("XDG_DATA_HOME");
        QDir::setCurrent(oldCwd);
    }

    // For a test program file named "installed_use_test" in folder D, the expected place is
    // "D/installed_use_test1.cfg": folder, file name and "1.cfg" with nothing between the last
    // two.
    void settingsStayBesideAWritableProgram()
    {
        // The test program's folder can be written, as a build folder can.
        QCOMPARE(QString::fromStdString(SettingsFileLocation()),
                 QCoreApplication::applicationDirPath() + "/" +
                     QFileInfo(QCoreApplication::applicationFilePath()).fileName() + "1.cfg");
    }

    void mapNamedAtStartReplacesDefaultMap()
    {
        QTemporaryDir dir;
        const QString oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        MapView made;
        // The kind is set on the view as well as on its fractal, and 4 is not what an empty start
        // gives, so the kind check below tells that the named map was opened.
        made.current = CreateFractal(4);
        made.kind = 4;
        made.current->ComputeAll();
        // The test treats a false return from SaveMapFile as success.
        QVERIFY(!SaveMapFile(made, (dir.path() + "/dvojklik.grf").toStdString()));
        Touch(dir.path() + "/default.grf", "short");  // would give an error if it were read

        test::ScriptedPrompts prompts;
        {
            MainWindow win(MainWindow::Setup{&prompts, (dir.path() + "/o1.cfg").toStdString(), false});
            // The name must be given before StartUp, which is where the start-up map is loaded.
            win.OpenAtStart((dir.path() + "/dvojklik.grf").toStdString());
            win.StartUp();
            QCOMPARE(win.View().kind, 4);
            // A message is allowed, as long as it is not an error, so a palette notice in this
            // palette-less folder does not fail the check.
            QVERIFY(prompts.messages.empty() || prompts.messages.front().rfind("Error", 0) != 0);
        }
        {
            // Both windows share one prompts object; clearing it makes back() the second window's
            // own message.
            prompts.messages.clear();
            MainWindow win(MainWindow::Setup{&prompts, (dir.path() + "/o1.cfg").toStdString(), false});
            // A relative name, resolved against the temporary current directory, where no such
            // file exists; the error names the file as it was given.
            win.OpenAtStart("chybi.grf");
            win.StartUp();
            QCOMPARE(QString::fromStdString(prompts.messages.back()),
                     QStringLiteral("Error: Soubor chybi.grf se nepodařilo otevřít."));
        }
        QDir::setCurrent(oldCwd);
    }

    void czechQtTextsLeaveTheBoxTextsEnglish()
    {
        // Checked through a QFileDialog text, which the Czech Qt translation does change.
        QVERIFY(InstallCzechQtTranslation(*qApp));
        QVERIFY(QCoreApplication::translate("QFileDialog", "Open") != QStringLiteral("Open"));

        QtViewerPrompts prompts(nullptr);
        SeenBox error, message, confirm;
        // Each AnswerNextBox call must come before its prompt, since the prompt blocks until the
        // box is closed.
        AnswerNextBox(error, QStringLiteral("OK"));
        prompts.Error("Chyba");
        QCOMPARE(error.caption, QStringLiteral("Error"));
        QCOMPARE(error.buttons, QStringList{QStringLiteral("OK")});
        AnswerNextBox(message, QStringLiteral("OK"));
        prompts.Message("Zpráva");
        QCOMPARE(message.caption, QStringLiteral("Orbelin"));
        QCOMPARE(message.buttons, QStringList{QStringLiteral("OK")});
        // The ampersand marks the mnemonic and is part of the raw button text that AnswerNextBox
        // compares.
        AnswerNextBox(confirm, QStringLiteral("&No"));
        QVERIFY(!prompts.Confirm("Otázka?"));
        QCOMPARE(confirm.caption, QStringLiteral("Confirm"));
        // The captions and Yes/No texts stay English even with the Czech Qt translation installed.
        QCOMPARE(confirm.buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    }
};

QTEST_MAIN(InstalledUseTest)
#include "installed_use_test.moc"
