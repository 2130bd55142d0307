#include "ui/progress_window.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

#include "ui/background_job.h"

namespace orbelin {

namespace {
const QString kStop = QStringLiteral("Přerušit");
// How long the window's thread computes at a time before it sees to its
// events again: the bar moves and "Přerušit" is heard within this.
constexpr std::chrono::milliseconds kShareSlice{10};
// The delay before the window closes once the work is over.
constexpr std::chrono::milliseconds kCloseDelay{20};

// A sleep ends a tenth of a millisecond late or more: the last stretch is
// waited out awake.
void WaitUntil(std::chrono::steady_clock::time_point until)
{
    std::this_thread::sleep_until(until - std::chrono::microseconds(200));
    while (std::chrono::steady_clock::now() < until) std::this_thread::yield();
}
}  // namespace

ProgressWindow::ProgressWindow(QWidget* parent)
    // No title-bar buttons: some window managers put a close, minimise and
    // maximise button on every title bar whatever the window asks, so the
    // window goes without one and draws its own raised border instead.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("Bar"));
    setFixedSize(256, 98);
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    border->setGeometry(0, 0, 256, 98);
    stateLabel = new QLabel(QStringLiteral("computing..."), this);
    stateLabel->setGeometry(8, 8, 240, 16);
    progressBar = new QProgressBar(this);
    progressBar->setGeometry(8, 30, 240, 20);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    stopButton = new QPushButton(QStringLiteral("OK"), this);
    stopButton->setGeometry(90, 62, 75, 25);
    closeTimer = new QTimer(this);
    // The event loop waits in whole milliseconds, so even a precise timer
    // fires up to a millisecond late: it is set a millisecond short and the
    // rest is waited out.
    closeTimer->setInterval(kCloseDelay - std::chrono::milliseconds(1));
    closeTimer->setSingleShot(true);
    closeTimer->setTimerType(Qt::PreciseTimer);
    poll_ = new QTimer(this);
    poll_->setInterval(10);
    connect(stopButton, &QPushButton::clicked, this, &ProgressWindow::StopButtonClick);
    connect(closeTimer, &QTimer::timeout, this, [this] {
        WaitUntil(refreshedAt_ + kCloseDelay);
        accept();
    });
    connect(poll_, &QTimer::timeout, this, &ProgressWindow::Poll);
}

void ProgressWindow::Run(BackgroundJob& job, Hooks hooks)
{
    job_ = &job;
    hooks_ = std::move(hooks);
    started_ = false;
    // Once minimised the window would open minimised for good, and modal it
    // would take the main window along: it always opens in its normal state.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr; main && main->isMinimized())
        main->showNormal();
    job.Expect();
    exec();
    job_ = nullptr;
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (job_ != nullptr && !started_) QTimer::singleShot(0, this, &ProgressWindow::Activate);
}

void ProgressWindow::Activate()
{
    if (job_ == nullptr || started_) return;
    started_ = true;
    computing_ = true;
    if (hooks_.Started) hooks_.Started();
    stopButton->setText(kStop);
    progressBar->setValue(0);
    stateLabel->setText(QStringLiteral("  Počítám..."));
    progressBar->setMaximum(job_->Total());
    // The end of the work wakes the window at once; the poll only moves the bar.
    job_->WhenFinished([this] { QMetaObject::invokeMethod(this, &ProgressWindow::Poll, Qt::QueuedConnection); });
    job_->Start();
    poll_->start();
    if (job_->TakesHelp()) ShareWork();
}

// The window's thread computes beside the workers a slice at a time: a short
// map ends here without the delay of waking the thread, and between slices
// the window paints its bar and hears "Přerušit".
void ProgressWindow::ShareWork()
{
    if (!computing_) return;
    if (job_->Help(std::chrono::steady_clock::now() + kShareSlice))
        Finish();
    else
        QTimer::singleShot(0, this, &ProgressWindow::ShareWork);
}

void ProgressWindow::ShowDone()
{
    // The columns run 0..400 against a maximum of 400: the last one fills the bar.
    // A progress bar repaints itself at once when its value moves, which
    // holds up the work the window's thread shares and, at the end, the
    // views' refresh: it is painted with the window's next paint instead.
    progressBar->setUpdatesEnabled(false);
    progressBar->setValue(std::min(job_->Done(), progressBar->maximum()));
    progressBar->setUpdatesEnabled(true);
}

void ProgressWindow::Poll()
{
    if (!computing_) return;
    ShowDone();
    if (job_->Finished()) Finish();
}

void ProgressWindow::Finish()
{
    poll_->stop();
    job_->Wait();
    computing_ = false;
    ShowDone();
    if (hooks_.Finished) hooks_.Finished();
    stopButton->setText(QStringLiteral("OK"));
    refreshedAt_ = std::chrono::steady_clock::now();
    closeTimer->start();
}

void ProgressWindow::StopButtonClick()
{
    if (!started_) return;  // the work has not begun yet: nothing to stop or close
    if (computing_ && stopButton->text() == kStop) {
        job_->Stop();
        Finish();
    }
    closeTimer->stop();
    accept();
}

void ProgressWindow::reject()
{
    // Escape or the window manager: never leave the workers writing a map
    // that nobody waits for.
    StopButtonClick();
}

}  // namespace orbelin
