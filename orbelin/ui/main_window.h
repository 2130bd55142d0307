#pragma once
#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/main_window_commands.h"
#include "view/map_view.h"
#include "view/picture_2d.h"
#include "view/picture_grid.h"
#include "view/view_history.h"

class QAbstractButton;
class QAction;
class QGroupBox;
class QImage;
class QLabel;
class QPushButton;
class QToolButton;

namespace orbelin {

class AboutDialog;
class ControlsHelpDialog;
class MapPicture;
class OptionsDialog;
class ProgressWindow;
class ReliefView;
class ViewerPrompts;
enum class PanDirection;

// Orbelin's map window: the 2D picture with its buttons on the left, the
// relief on the right. Every command goes to the view state's functions and
// then the views are refreshed.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Setup {
        ViewerPrompts* Prompts = nullptr;  // nullptr: the real dialogs
        std::string SettingsFile;          // empty: beside the program
        bool TryOpenGL = true;             // false: the relief view shows its notice
    };

    explicit MainWindow(QWidget* parent = nullptr);
    explicit MainWindow(const Setup& setup, QWidget* parent = nullptr);
    ~MainWindow() override;

    // A map to open at start instead of "default.grf" (a file named on the
    // command line); set before the window first shows.
    void OpenAtStart(const std::string& path) { startFile_ = path; }
    // Where shipped files (the water palette) are looked for, in order;
    // DataFolders() unless set before the window first shows.
    void SetDataFolders(const QStringList& folders) { dataFolders_ = folders; }
    // The start-up sequence; runs once, when the window first shows.
    void StartUp();
    void RunCommand(Command id, int value = 0);
    QAction* ActionFor(Command id, int value = 0) const;
    QAbstractButton* ButtonFor(Command id) const;  // nullptr for menu commands

    void RefreshViews();
    void RecomputeWithProgress();
    void ClickPicture(int x, int y);
    // The mouse wheel over the 2D picture and a drag with its middle button.
    void WheelZoomAt(int x, int y, bool in);
    void DragPicture(int dx, int dy);
    const ViewHistory& History() const { return history_; }

    const MapView& View() const { return view_; }
    bool Busy() const { return busy_; }
    // The relief as "Uložit jako obrázek" writes it; null without OpenGL.
    QImage ReliefPicture();

    QGroupBox* pictureGroupBox;
    MapPicture* mapPicture;
    QToolButton* panUpButton;
    QToolButton* panDownButton;
    QToolButton* panLeftButton;
    QToolButton* panRightButton;
    QToolButton* zoomInButton;
    QToolButton* zoomOutButton;
    QToolButton* resetButton;
    QPushButton* juliaButton;
    QPushButton* mandelbrotButton;
    QGroupBox* reliefGroupBox;
    QWidget* reliefWidget;  // the relief, or its notice without OpenGL
    ReliefView* reliefView = nullptr;
    QLabel* statePanel;   // state
    QLabel* regionPanel;  // region
    ProgressWindow* progressWindow;
    OptionsDialog* optionsDialog;
    AboutDialog* aboutDialog;
    ControlsHelpDialog* controlsHelpDialog;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildPanel();
    void UpdateCheckMarks();
    void UpdateButtons();
    void ShowPicture();
    void BuildRelief();
    void RenderRelief();
    void SetStatus(const char* text);
    void NewFractal(int kind);
    void Pan(PanDirection direction);
    void ChangeRegion(bool (*change)(MapView&));
    void Open();
    void Save();
    void SavePicture();
    void ShowOptions();
    void SetSetting(Command id, int value);
    std::optional<std::string> AskSaveName(const char* filter, const char* ext);
    void SaveLargePicture();
    void ExportRelief();
    void GoBack();
    void GoForward();
    void ShowSnapshot(const ViewSnapshot& snapshot);
    void RecordView(bool mapComplete);
    void UpdateHistoryActions();

    MapView view_;
    Picture2D picture_;
    std::unique_ptr<ViewerPrompts> ownPrompts_;
    ViewerPrompts* prompts_;
    std::string settingsFile_;
    std::string startFile_;
    QStringList dataFolders_;
    std::vector<std::pair<const CommandEntry*, QAction*>> actions_;
    bool started_ = false;
    bool busy_ = false;  // a computation or a pan works on the current object
    ViewHistory history_;
    PictureSize lastPictureSize_{1600, 1600};
    bool closeAfterWork_ = false;  // asked to close while busy
};

}  // namespace orbelin
