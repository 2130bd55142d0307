// What kind of window each of the frame's windows is: tool windows get a small caption and no entry of
// their own in the task bar; fixed-size ones cannot be stretched by the user.
#include <QApplication>
#include <QTest>

#include "model/scene.h"
#include "scripted_prompts.h"
#include "ui/main_window.h"

using namespace tramelo;

class WindowKindsTest : public QObject {
    Q_OBJECT

    TScene scene;
    test::TScriptedPrompts prompts;
    std::unique_ptr<MainWindow> form;

private slots:
    void init()
    {
        scene = TScene{};
        form = std::make_unique<MainWindow>(scene, prompts);
    }
    void cleanup() { form.reset(); }

    void windowKinds_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("fixedSize");
        QTest::newRow("editing palette") << "EditPalette" << true;
        QTest::newRow("view palette") << "ViewPalette" << true;
        QTest::newRow("vertex listing") << "BasePolygonDialog" << false;
        QTest::newRow("calculation options") << "IfsOptionsDialog" << true;
    }
    void windowKinds()
    {
        QFETCH(QString, window);
        QFETCH(bool, fixedSize);
        auto* w = form->findChild<QWidget*>(window);
        QVERIFY(w);
        QCOMPARE(w->windowType(), Qt::Tool);
        w->show();
        QCoreApplication::processEvents();
        if (fixedSize) QCOMPARE(w->minimumSize(), w->maximumSize());
        w->hide();
    }
};

QTEST_MAIN(WindowKindsTest)
#include "window_kinds_test.moc"
