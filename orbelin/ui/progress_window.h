#pragma once
#include <QDialog>
#include <chrono>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace orbelin {

class BackgroundJob;

// The modal progress window of a full computation: its activation starts the
// work, the bar shows the columns done, "Přerušit" stops it, and a short timer
// closes the window once the work is over.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> Started;   // the main window's state text
        std::function<void()> Finished;  // point-chosen state off and refresh
    };

    explicit ProgressWindow(QWidget* parent = nullptr);

    // Shows the window modally until the job has ended and the window closed.
    void Run(BackgroundJob& job, Hooks hooks);
    bool Computing() const { return job_ != nullptr && computing_; }
    // When the last work's end had been taken in and the views refreshed:
    // the close delay counts from here.
    std::chrono::steady_clock::time_point RefreshedAt() const { return refreshedAt_; }

    QLabel* stateLabel;
    QProgressBar* progressBar;
    QPushButton* stopButton;
    QTimer* closeTimer;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Activate();
    void Poll();
    void ShareWork();
    void ShowDone();
    void Finish();
    void StopButtonClick();

    QTimer* poll_;
    BackgroundJob* job_ = nullptr;
    Hooks hooks_;
    bool started_ = false;
    bool computing_ = false;
    std::chrono::steady_clock::time_point refreshedAt_;
};

}  // namespace orbelin
