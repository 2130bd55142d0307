#pragma once
// "Vykreslit ve vysoké kvalitě": the settings of the high-quality picture
// with a live preview, then the render on background threads with progress,
// remaining time and "Přerušit", the window staying responsive meanwhile.
#include <QDialog>
#include <QElapsedTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "model/density_renderer.h"
#include "model/output_transform.h"
#include "model/prompts.h"
#include "model/scene.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

namespace tramelo {

class MainWindow;

class DensityRenderDialog : public QDialog {
    Q_OBJECT
public:
    // `transform` tells the output transformation's current controls.
    DensityRenderDialog(TScene& scene, TPrompts& prompts, std::function<TOutputTransformControls()> transform,
                        QWidget* parent);
    ~DensityRenderDialog() override;

    // The settings the controls describe; false with a Czech message when a
    // control holds something unusable.
    bool ReadSettings(TDensitySettings& settings, std::string& problem) const;
    // Starts the render into the chosen file (asked through the prompts when
    // something is wrong). Returns false when it did not start.
    bool StartRender();
    bool Rendering() const { return worker_.joinable(); }
    // Redraws the preview now (normally it follows the controls after a pause).
    void RefreshPreview();

    QSpinBox* WidthBox;
    QSpinBox* HeightBox;
    QLineEdit* PointsEdit;
    QSpinBox* SupersampleBox;
    QDoubleSpinBox* BrightnessBox;
    QDoubleSpinBox* GammaBox;
    QComboBox* BackgroundBox;
    QCheckBox* SixteenBitBox;
    QComboBox* ViewBox;
    QLineEdit* FileEdit;
    QPushButton* BrowseButton;
    QLabel* Preview;
    QLabel* MemoryLabel;
    QProgressBar* ProgressBar;
    QLabel* RemainingLabel;
    QPushButton* RenderButton;
    QPushButton* CancelButton;  // "Přerušit"
    QPushButton* CloseButton;

protected:
    void reject() override;

private:
    void SettingsChanged();
    void Browse();
    void Poll();
    void Finished();
    void SetRendering(bool on);
    void StopRender();

    TScene& scene_;
    TPrompts& prompts_;
    std::function<TOutputTransformControls()> transform_;
    QTimer* previewTimer_;
    QTimer* pollTimer_;
    QElapsedTimer elapsed_;
    std::thread worker_;
    std::atomic<bool> done_{false};
    TDensityProgress progress_;
    TDensitySettings running_;
    std::string target_;
    TDensityResult result_;
    std::string writeError_;  // set by the worker when the file could not be written
};

// The main window's command: refuses a scene without entities, else opens the dialog.
void ShowDensityRenderDialog(MainWindow& form);

}  // namespace tramelo
