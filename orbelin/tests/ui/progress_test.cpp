// The progress window over a scripted job, and the worker-thread computation's stop.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "formulas/fractal.h"
#include "ui/background_job.h"
#include "ui/map_computation.h"
#include "ui/progress_window.h"

using namespace orbelin;

namespace {

// Advances by hand; Stop makes the rest finish at once, as the map's zeros do.
class ScriptedJob final : public BackgroundJob {
public:
    int done = 0;
    bool finished = false;
    bool started = false;
    bool stopped = false;
    int Total() const override { return 400; }
    void Start() override { started = true; }
    int Done() const override { return done; }
    bool Finished() const override { return finished; }
    void Stop() override
    {
        stopped = true;
        done = 401;
        finished = true;
    }
    void Wait() override {}
};

// Every point waits at the gate: the workers are held on their first columns.
class Gated final : public fractal {
public:
    mutable std::atomic<int> waiting{0};
    std::atomic<bool> open{false};
    Gated() : fractal(400, 400) {}

protected:
    double Evaluate(complex&, const EscapeLimits& limits) const override
    {
        if (!open.load()) {
            ++waiting;
            while (!open.load()) std::this_thread::yield();
        }
        return limits.bailout + 2.0;  // stored as 2
    }
};

}  // namespace

class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    void runsToTheEndAndClosesByItself()
    {
        ProgressWindow bar;
        QCOMPARE(bar.windowTitle(), QStringLiteral("Bar"));
        QCOMPARE(bar.size(), QSize(256, 98));
        ScriptedJob job;
        QStringList steps;
        QTimer work;
        QObject::connect(&work, &QTimer::timeout, [&] {
            if (!job.started || job.finished) return;
            QCOMPARE(bar.stopButton->text(), QStringLiteral("Přerušit"));
            QCOMPARE(bar.stateLabel->text(), QStringLiteral("  Počítám..."));
            QCOMPARE(bar.progressBar->maximum(), 400);
            job.done = std::min(job.done + 100, 401);
            job.finished = job.done == 401;
        });
        work.start(15);
        std::chrono::steady_clock::time_point finishedAt;
        bar.Run(job, {[&] { steps << "started"; },
                      [&] {
                          steps << "finished:" + bar.progressBar->text();
                          finishedAt = std::chrono::steady_clock::now();
                      }});
        // The window stays its 20 ms after the views were refreshed.
        QVERIFY(std::chrono::steady_clock::now() - finishedAt >= std::chrono::milliseconds(20));
        QVERIFY(!bar.isVisible());
        QVERIFY(!job.stopped);
        QCOMPARE(steps.size(), 2);
        QCOMPARE(steps[0], QStringLiteral("started"));
        // The 401st column fills the bar to its maximum of 400.
        QCOMPARE(bar.progressBar->value(), 400);
        QCOMPARE(bar.stopButton->text(), QStringLiteral("OK"));
    }

    // A fixed window without title-bar buttons; minimised once, it still opens
    // in its normal state the next time.
    void opensInItsNormalStateWithoutTitleBarButtons()
    {
        ProgressWindow bar;
        const Qt::WindowFlags flags = bar.windowFlags();
        QCOMPARE(bar.windowType(), Qt::Tool);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        // no title bar at all: a window manager cannot hang its buttons on it
        for (Qt::WindowType button : {Qt::WindowTitleHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                      Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
            QVERIFY(!flags.testFlag(button));
        QCOMPARE(bar.minimumSize(), bar.maximumSize());

        bar.setWindowState(Qt::WindowMinimized);
        ScriptedJob job;
        bool normalWhileComputing = false;
        QTimer work;
        QObject::connect(&work, &QTimer::timeout, [&] {
            if (!job.started || job.finished) return;
            normalWhileComputing = bar.isVisible() && !bar.isMinimized();
            job.done = 401;
            job.finished = true;
        });
        work.start(5);
        bar.Run(job, {});
        QVERIFY(normalWhileComputing);
    }

    void stopButtonAndEscapeEndTheWork_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Přerušit") << false;
        QTest::newRow("Escape") << true;
    }

    void stopButtonAndEscapeEndTheWork()
    {
        QFETCH(bool, escape);
        ProgressWindow bar;
        ScriptedJob job;
        int finishedHooks = 0;
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, [&] {
            if (!bar.Computing()) return;
            press.stop();
            job.done = 150;
            if (escape)
                QTest::keyClick(&bar, Qt::Key_Escape);
            else
                bar.stopButton->click();
        });
        press.start(5);
        bar.Run(job, {nullptr, [&] { ++finishedHooks; }});
        QVERIFY(job.stopped);
        QCOMPARE(finishedHooks, 1);
        QVERIFY(!bar.isVisible());
    }

    // The stop reaches into a column: only the points the workers were on
    // when it came keep their value, so a long column cannot hold it up.
    void stoppedWorkersFinishTheirPointsAndZeroTheRest()
    {
        Gated f;
        for (auto& column : f.map) column.fill(7);  // an older picture
        MapComputation job(f, 2);
        job.Start();
        while (f.waiting.load() < 2) std::this_thread::yield();
        job.Stop();
        f.open = true;
        job.Wait();
        QVERIFY(job.Finished());
        QCOMPARE(job.Done(), 401);
        QCOMPARE(f.running, std::uint8_t{0});
        // The two points the workers were held on, each the first of its unit.
        int kept = 0;
        for (int i = 0; i <= 400; ++i)
            for (int j = 0; j <= 400; ++j) {
                if (f.map[i][j] == 0) continue;
                QCOMPARE(f.map[i][j], std::uint8_t{2});
                QCOMPARE(j, 0);
                ++kept;
            }
        QCOMPARE(kept, 2);
    }
};

QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
