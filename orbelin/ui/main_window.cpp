/*
 * Builds the map window from the command table and sends every menu item and 2D button through
 * RunCommand. Each command changes the MapView and then redraws the 2D picture, the relief and the
 * status panels. The busy_ flag guards the current object: full computations run inside the
 * progress window, while pans and drags compute their few lines in place. The commands that change
 * the region, open, save or export return at once while busy_ is set. Start-up waits for the first
 * show, and each finished change is recorded in history_, which decides whether Back and Forward
 * are enabled.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "ui/about_dialog.h"
#include "ui/close_request_filter.h"
#include "ui/controls_help_dialog.h"
#include "ui/data_locations.h"
#include "ui/elided_label.h"
#include "ui/gl_probe.h"
#include "ui/large_picture_job.h"
#include "ui/map_computation.h"
#include "ui/map_picture.h"
#include "ui/options_dialog.h"
#include "ui/progress_window.h"
#include "ui/qt_viewer_prompts.h"
#include "ui/relief_picture.h"
#include "ui/relief_view.h"
#include "view/map_file.h"
#include "view/mesh_writers.h"
#include "view/pan.h"
#include "view/pointer_navigation.h"
#include "view/relief_solid.h"
#include "view/settings_record.h"
#include "view/view_texts.h"
#include "view/water_palette.h"

namespace orbelin {

namespace {

// Fixed width of the state panel. StartUp lifts this limit so the longer start hint fits, and
// every command that loads a fractal sets it again.
constexpr int kStatePanelWidth = 75;
// The window's client area at its first and smallest size; the relief frame
// is then 500 x 500.
constexpr int kClientWidth = 792;
constexpr int kClientHeight = 586;
// Each filter is a caption and a pattern joined by '|'; it goes to the prompts together with a
// default extension.
constexpr const char* kMapFilter = "Fraktálová grafika (*.grf)|*.grf";
constexpr const char* kPictureFilter = "Bitmaps (*.bmp)|*.bmp";
constexpr const char* kPngFilter = "Obrázky PNG (*.png)|*.png";
constexpr const char* kMeshFilter = "Reliéf STL nebo PLY (*.stl *.ply)|*.stl;*.ply";

// Turns the UTF-8 captions and messages (Czech text) into QString.
QString Q(const char* text) { return QString::fromUtf8(text); }

// Uses the locale's decimal point only when it is a single ASCII character, and '.' otherwise. For
// example, a locale with a comma makes the region text use ','.
char DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.';
}

int CheckedValue(const MapView& view, Command id)
{
    switch (id) {
    case Command::Precision: return view.precisionStep;
    case Command::Style: return view.style;
    case Command::ZRatio:
        return std::isfinite(view.zRatio) && std::fabs(view.zRatio) < 1e6
                   ? static_cast<int>(std::nearbyint(view.zRatio))
                   : -1;
    case Command::PanStep: return view.panStep;
    case Command::ZoomFactor: return view.zoomFactor;
    default: return -1;
    }
}

}  // namespace

// The default Setup uses the real dialogs, the default settings file, and tries OpenGL.
MainWindow::MainWindow(QWidget* parent) : MainWindow(Setup{}, parent) {}

MainWindow::MainWindow(const Setup& setup, QWidget* parent)
    : QMainWindow(parent), prompts_(setup.Prompts), dataFolders_(DataFolders())
{
    setWindowTitle(QStringLiteral("Orbelin"));
    // With no prompts supplied, the window owns a QtViewerPrompts. ownPrompts_ keeps it alive, and
    // prompts_ always points to the prompts in use.
    if (prompts_ == nullptr) {
        ownPrompts_ = std::make_unique<QtViewerPrompts>(this);
        prompts_ = ownPrompts_.get();
    }
    settingsFile_ = !setup.SettingsFile.empty() ? setup.SettingsFile : SettingsFileLocation();

    // BuildPanel must come first: it creates reliefGroupBox, the parent of the relief widget, and
    // the buttons that BuildMenus later labels and connects through ButtonFor.
    BuildPanel();
    // The probe runs before any ReliefView is built. Without OpenGL, reliefView stays nullptr, and
    // every relief call below checks for that.
    if (setup.TryOpenGL && OpenGLAvailable()) {
        reliefView = new ReliefView(view_, reliefGroupBox);
        reliefWidget = reliefView;
    } else {
        auto* notice = new QLabel(QStringLiteral("Prostorový pohled není k dispozici:\n"
                                                 "OpenGL se nepodařilo spustit."),
                                  reliefGroupBox);
        notice->setAlignment(Qt::AlignCenter);
        notice->setAutoFillBackground(true);
        reliefWidget = notice;
    }
    // The relief and its notice take the same 500 x 500 frame; resizeEvent sizes it after this.
    reliefWidget->setGeometry(13, 18, 500, 500);
    reliefWidget->setFocusPolicy(Qt::StrongFocus);
    // Needs the buttons from BuildPanel: ButtonFor returns nullptr for any button not yet made.
    BuildMenus();

    statePanel = new QLabel(Q(kStatusDone), this);
    statePanel->setFixedWidth(kStatePanelWidth);
    regionPanel = new ElidedLabel(this);  // a region text far out is wider than the panel
    regionPanel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addWidget(statePanel);
    statusBar()->addWidget(regionPanel, 1);

    // The other windows follow the main window, in this order.
    progressWindow = new ProgressWindow(this);
    // When a choice is accepted, the settings apply to the view at once. The file is written only
    // when save is true. A failed write is reported, but the relief and picture are still rebuilt
    // with the new settings.
    optionsDialog = new OptionsDialog(
        [this](const SettingsRecord& chosen, bool save) {
            ApplySettings(view_, chosen);
            UpdateCheckMarks();
            if (save && !WriteSettingsFile(settingsFile_, SettingsOf(view_)))
                prompts_->Error("Nastavení se nepodařilo uložit do souboru " + settingsFile_ + ".");
            BuildRelief();
            ShowPicture();
            RenderRelief();
        },
        this);
    aboutDialog = new AboutDialog(this);
    controlsHelpDialog = new ControlsHelpDialog(this);

    // The window manager's close box during a computation: as "Přerušit", then close.
    new CloseRequestFilter(this, [this] { return busy_ && !close(); });

    // The minimum size adds the menu bar's height, so the client area is never below 792 x 586.
    // The first size equals this minimum.
    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(kClientWidth, kClientHeight + menuHeight);
    resize(kClientWidth, kClientHeight + menuHeight);
    // Sets the buttons and the Back and Forward actions for the empty view before any map exists.
    UpdateButtons();
    UpdateHistoryActions();
}

MainWindow::~MainWindow() = default;

// Lays out the 2D group with its picture and buttons, and the empty 3D group, at fixed pixel
// positions. resizeEvent later grows only the 3D side.
void MainWindow::BuildPanel()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    pictureGroupBox = new QGroupBox(QStringLiteral("2D"), central);
    pictureGroupBox->setGeometry(8, 4, 242, 372);
    mapPicture = new MapPicture(pictureGroupBox);
    mapPicture->move(21, 20);
    // Hints are tooltips only: a status tip would cover the state and region panels.
    mapPicture->setToolTip(
        QStringLiteral("Kliknutim vyberete bod, který bude středem přiblíženého/oddáleného fraktálu"));
    connect(mapPicture, &MapPicture::clicked, this, &MainWindow::ClickPicture);
    connect(mapPicture, &MapPicture::wheelTurned, this, &MainWindow::WheelZoomAt);
    connect(mapPicture, &MapPicture::middleDragged, this, &MainWindow::DragPicture);

    // Makes a bare tool button at a fixed rectangle; its caption, tooltip and handler come from
    // BuildMenus.
    auto tool = [this](QRect r) {
        auto* b = new QToolButton(pictureGroupBox);
        b->setGeometry(r);
        return b;
    };
    panUpButton = tool({106, 232, 30, 28});
    panLeftButton = tool({72, 262, 30, 28});
    resetButton = tool({106, 262, 30, 28});
    panRightButton = tool({140, 262, 30, 28});
    panDownButton = tool({106, 292, 30, 28});
    zoomInButton = tool({190, 232, 30, 28});
    zoomOutButton = tool({190, 292, 30, 28});
    juliaButton = new QPushButton(pictureGroupBox);
    juliaButton->setGeometry(21, 334, 95, 25);
    mandelbrotButton = new QPushButton(pictureGroupBox);
    mandelbrotButton->setGeometry(126, 334, 95, 25);

    reliefGroupBox = new QGroupBox(QStringLiteral("3D"), central);
    reliefGroupBox->setGeometry(258, 4, 526, 529);
}

// Walks the command table in order. A new top menu starts whenever the Menu caption differs from
// the previous row's, and a new submenu whenever the Submenu caption changes. A row with no
// submenu ends the current one, so rows of one menu or submenu must be adjacent. Rows with no Menu
// are buttons.
void MainWindow::BuildMenus()
{
    QMenu* top = nullptr;
    QMenu* sub = nullptr;
    const char* topCaption = nullptr;
    const char* subCaption = nullptr;
    for (const CommandEntry& entry : MainWinCommands()) {
        const Command id = entry.Id;
        const int value = entry.Value;
        if (entry.Menu == nullptr) {
            // A button row must use one of the ids ButtonFor knows; any other id gives nullptr
            // here.
            QAbstractButton* button = ButtonFor(id);
            button->setText(Q(entry.Caption));
            if (entry.Hint != nullptr) button->setToolTip(Q(entry.Hint));
            connect(button, &QAbstractButton::clicked, this, [this, id] { RunCommand(id); });
            continue;
        }
        // Captions are compared by content, not by pointer, so equal strings from different places
        // still share a menu.
        if (topCaption == nullptr || std::string(topCaption) != entry.Menu) {
            top = menuBar()->addMenu(Q(entry.Menu));
            topCaption = entry.Menu;
            subCaption = nullptr;
        }
        QMenu* into = top;
        if (entry.Submenu != nullptr) {
            if (subCaption == nullptr || std::string(subCaption) != entry.Submenu) {
                sub = top->addMenu(Q(entry.Submenu));
                subCaption = entry.Submenu;
            }
            into = sub;
        } else {
            subCaption = nullptr;
        }
        QAction* action = into->addAction(Q(entry.Caption));
        if (entry.Key != nullptr) action->setShortcut(QKeySequence(Q(entry.Key)));
        // Only the five setting groups get check marks; UpdateCheckMarks keeps them in step with
        // the view.
        action->setCheckable(IsSettingGroup(id));
        connect(action, &QAction::triggered, this, [this, id, value] { RunCommand(id, value); });
        // Stores a pointer into the static table from MainWinCommands, which stays valid for the
        // program's life.
        actions_.emplace_back(&entry, action);
    }
}

QAbstractButton* MainWindow::ButtonFor(Command id) const
{
    switch (id) {
    case Command::Up: return panUpButton;
    case Command::Down: return panDownButton;
    case Command::Left: return panLeftButton;
    case Command::Right: return panRightButton;
    case Command::ZoomIn: return zoomInButton;
    case Command::ZoomOut: return zoomOutButton;
    case Command::Reset: return resetButton;
    case Command::Julia: return juliaButton;
    case Command::Mandelbrot: return mandelbrotButton;
    default: return nullptr;
    }
}

// Searches actions_ in order for a row with both this id and this value. Commands outside a
// setting group have value 0, which matches the default. Returns nullptr when no menu row exists,
// for example for a button command.
QAction* MainWindow::ActionFor(Command id, int value) const
{
    for (const auto& [entry, action] : actions_)
        if (entry->Id == id && entry->Value == value) return action;
    return nullptr;
}

// value matters only to NewFractal and the setting groups. Buttons and plain menu items pass 0.
void MainWindow::RunCommand(Command id, int value)
{
    switch (id) {
    case Command::NewFractal: NewFractal(value); break;
    case Command::Open: Open(); break;
    case Command::Save: Save(); break;
    case Command::SavePicture: SavePicture(); break;
    case Command::Quit: close(); break;
    case Command::Precision:
    case Command::Style:
    case Command::ZRatio:
    case Command::PanStep:
    case Command::ZoomFactor: SetSetting(id, value); break;
    case Command::Options: ShowOptions(); break;
    case Command::Controls:
        controlsHelpDialog->show();
        controlsHelpDialog->raise();
        break;
    case Command::About: aboutDialog->exec(); break;
    case Command::Up: Pan(PanDirection::Up); break;
    case Command::Down: Pan(PanDirection::Down); break;
    case Command::Left: Pan(PanDirection::Left); break;
    case Command::Right: Pan(PanDirection::Right); break;
    case Command::ZoomIn: ChangeRegion(&orbelin::ZoomIn); break;
    case Command::ZoomOut: ChangeRegion(&orbelin::ZoomOut); break;
    case Command::Reset: ChangeRegion(&ResetRegion); break;
    case Command::Julia: ChangeRegion(&SwitchToJulia); break;
    case Command::Mandelbrot: ChangeRegion(&SwitchToMandelbrot); break;
    case Command::SaveLargePicture: SaveLargePicture(); break;
    case Command::ExportRelief: ExportRelief(); break;
    case Command::Back: GoBack(); break;
    case Command::Forward: GoForward(); break;
    }
}

// StartUp is deferred with a zero-delay timer, so the window is already shown when settings, the
// palette and the first map load. started_ keeps later shows from queuing it again.
void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!started_) QTimer::singleShot(0, this, &MainWindow::StartUp);
}

// Checks started_ once more, because a second show can queue another call before the first one
// runs, and StartUp is also public.
void MainWindow::StartUp()
{
    if (started_) return;
    started_ = true;
    SetStatus(kStatusDone);
    view_.reliefDragging = false;
    view_.angleY = 20;
    view_.angleX = 60;
    view_.distance = -4.0;

    // A missing palette is only reported; the view still takes the palette that the load returned.
    const WaterPaletteLoad palette = LoadWaterPalette(FindDataFile(kPaletteFile, dataFolders_));
    view_.waterPalette = palette.palette;
    if (!palette.loaded) prompts_->Message(kPaletteMissing);

    // Shows picture_ before any map exists.
    mapPicture->Show(picture_.pixels.data());  // black until there is a map
    // Settings from the file apply before the first map opens.
    ApplySettings(view_, ReadSettingsFile(settingsFile_));
    UpdateCheckMarks();

    // A map named on the command line replaces "default.grf"; it is opened even
    // when missing, so that the error box names it.
    const std::string startMap = startFile_.empty() ? std::string(kDefaultMapFile) : startFile_;
    // Without a map named on the command line, default.grf opens only when it can be read.
    // Otherwise the window goes straight to the start hint, with no error box.
    if (!startFile_.empty() || std::ifstream(kDefaultMapFile, std::ios::binary)) {
        if (FileError error = OpenMapFile(view_, startMap, nullptr)) {
            prompts_->Error(*error);
        } else {
            UpdateCheckMarks();
            RefreshViews();
            RecordView(true);
            return;
        }
    }
    // Reached when no map opened, or when opening failed. The width limit is lifted so the start
    // hint fits; commands that load a fractal set kStatePanelWidth again.
    SetStatus(kStatusStartHint);
    statePanel->setMinimumWidth(0);
    statePanel->setMaximumWidth(QWIDGETSIZE_MAX);
}

void MainWindow::SetStatus(const char* text) { statePanel->setText(Q(text)); }

// Checks each setting action whose value equals the view's current one. For example, a panStep of
// 8 checks "8" and unchecks 2, 4 and 16.
void MainWindow::UpdateCheckMarks()
{
    for (const auto& [entry, action] : actions_)
        if (IsSettingGroup(entry->Id)) action->setChecked(CheckedValue(view_, entry->Id) == entry->Value);
}

// The zoom buttons are shown and enabled together; Julia and Mandelbrot are only enabled or
// disabled.
void MainWindow::UpdateButtons()
{
    const FormButtons b = ButtonsOf(view_);
    zoomInButton->setVisible(b.zoom);
    zoomInButton->setEnabled(b.zoom);
    zoomOutButton->setVisible(b.zoom);
    zoomOutButton->setEnabled(b.zoom);
    juliaButton->setEnabled(b.julia);
    mandelbrotButton->setEnabled(b.mandelbrot);
}

void MainWindow::ShowPicture()
{
    DrawPicture(view_, picture_);
    mapPicture->Show(picture_.pixels.data());
}

void MainWindow::BuildRelief()
{
    if (reliefView != nullptr) reliefView->BuildRelief();
}

void MainWindow::RenderRelief()
{
    if (reliefView != nullptr) reliefView->RenderRelief();
}

// The relief is rebuilt from the current map before the panels and the picture are redrawn, and it
// is rendered last.
void MainWindow::RefreshViews()
{
    BuildRelief();
    // before the first fractal the panels keep the start hint, not a state or region of nothing
    if (HasFractal(view_)) {
        SetStatus(kStatusDone);
        regionPanel->setText(QString::fromStdString(view_.current->RegionText(DecimalSeparator())));
    }
    ShowPicture();
    UpdateButtons();
    RenderRelief();
}

void MainWindow::RecordView(bool mapComplete)
{
    history_.Record(view_, mapComplete);
    UpdateHistoryActions();
}

void MainWindow::UpdateHistoryActions()
{
    if (QAction* back = ActionFor(Command::Back)) back->setEnabled(history_.CanGoBack());
    if (QAction* forward = ActionFor(Command::Forward)) forward->setEnabled(history_.CanGoForward());
}

// busy_ is set before Run and cleared only after it returns, so commands reached meanwhile return
// early. HoldMesh(false) is called again after Run, so the hold ends on every path out of Run.
// busy_ is cleared before the pending close, so closeEvent lets it through.
void MainWindow::RecomputeWithProgress()
{
    SetStatus(kStatusComputing);
    PrepareFullComputation(view_);
    busy_ = true;
    if (reliefView != nullptr) reliefView->HoldMesh(true);
    MapComputation job(*view_.current);
    progressWindow->Run(job, {[this] { SetStatus(kStatusComputing); },
                              [this] {
                                  if (reliefView != nullptr) reliefView->HoldMesh(false);
                                  view_.pointChosen = false;
                                  RefreshViews();
                              }});
    if (reliefView != nullptr) reliefView->HoldMesh(false);
    busy_ = false;
    // "Přerušit" leaves running at 0: that map is computed again when its view comes back.
    RecordView(view_.current->running == 1);
    RenderRelief();
    if (closeAfterWork_) close();
}

// Resets the state panel to its fixed width after the start hint, then computes the new kind with
// a progress window.
void MainWindow::NewFractal(int kind)
{
    if (busy_) return;
    statePanel->setFixedWidth(kStatePanelWidth);
    orbelin::NewFractal(view_, kind, nullptr);
    RecomputeWithProgress();
}

// Choosing a point only redraws the 2D picture and the buttons; nothing is computed until a region
// command uses the point.
void MainWindow::ClickPicture(int x, int y)
{
    if (busy_ || !orbelin::ClickPicture(view_, picture_, x, y)) return;
    mapPicture->Show(picture_.pixels.data());
    UpdateButtons();
}

// change returns false when the view did not change; then nothing is recomputed. On a change, the
// relief widget takes focus and the map is computed again.
void MainWindow::ChangeRegion(bool (*change)(MapView&))
{
    if (busy_ || !change(view_)) return;
    reliefWidget->setFocus();
    RecomputeWithProgress();
}

// Pan works only on an existing fractal. ShiftForPan gives the lines to compute, and no lines
// means no pan.
void MainWindow::Pan(PanDirection direction)
{
    if (busy_ || !HasFractal(view_)) return;
    SetStatus(kStatusComputing);
    const std::optional<PanLines> lines = ShiftForPan(view_, direction);
    if (!lines) return;
    reliefWidget->setFocus();
    // A pan computes a few lines only: it runs here without yielding, so no
    // other command can reach the object meanwhile.
    busy_ = true;
    ComputePanLines(*view_.current, *lines);
    busy_ = false;
    RefreshViews();
    RecordView(true);
}

// Precision, Style and ZRatio change what is drawn, so they redraw. PanStep and ZoomFactor affect
// only later pans and zooms. Their table values of 2 to 16 fit in uint8_t.
void MainWindow::SetSetting(Command id, int value)
{
    switch (id) {
    case Command::Precision: view_.precisionStep = value; break;
    case Command::Style: view_.style = value; break;
    case Command::ZRatio: view_.zRatio = value; break;
    case Command::PanStep: view_.panStep = static_cast<std::uint8_t>(value); break;
    case Command::ZoomFactor: view_.zoomFactor = static_cast<std::uint8_t>(value); break;
    default: return;
    }
    UpdateCheckMarks();
    if (id == Command::Precision || id == Command::Style || id == Command::ZRatio) RefreshViews();
}

// Opens the options dialog with the view's current settings, then renders the relief.
void MainWindow::ShowOptions()
{
    optionsDialog->Open(SettingsOf(view_));
    RenderRelief();
}

// Adds the default extension to the chosen name, then asks before replacing an existing file. The
// error_code form of exists returns false when the check itself fails, so such a name is used
// without asking.
std::optional<std::string> MainWindow::AskSaveName(const char* filter, const char* ext)
{
    const std::optional<std::string> chosen = prompts_->ChooseSaveFile({filter, ext});
    if (!chosen) return std::nullopt;
    const std::string name = WithDefaultExtension(*chosen, ext);
    std::error_code ignored;
    if (std::filesystem::exists(name, ignored) &&
        !prompts_->Confirm("Soubor " + name + " již existuje.\nChcete ho nahradit?"))
        return std::nullopt;
    return name;
}

// Loads a chosen .grf file. On an error the message is shown and no views are refreshed; on
// success the panel width, check marks, views and history are updated.
void MainWindow::Open()
{
    if (busy_) return;
    const std::optional<std::string> name = prompts_->ChooseOpenFile({kMapFilter, "grf"});
    if (!name) return;
    if (FileError error = OpenMapFile(view_, *name, nullptr)) {
        prompts_->Error(*error);
        return;
    }
    statePanel->setFixedWidth(kStatePanelWidth);
    UpdateCheckMarks();
    RefreshViews();
    RecordView(true);
}

void MainWindow::Save()
{
    if (busy_ || !HasFractal(view_)) return;
    const std::optional<std::string> name = AskSaveName(kMapFilter, "grf");
    if (!name) return;
    if (FileError error = SaveMapFile(view_, *name)) prompts_->Error(*error);
}

// Without OpenGL this returns an empty QImage; otherwise it returns the relief frame's framebuffer
// made opaque.
QImage MainWindow::ReliefPicture()
{
    if (reliefView == nullptr) return {};
    return OpaqueReliefPicture(reliefView->grabFramebuffer());
}

// Without OpenGL, this reports the problem instead of writing a picture that does not exist.
void MainWindow::SavePicture()
{
    if (busy_ || !HasFractal(view_)) return;
    if (reliefView == nullptr) {
        prompts_->Error(
            "Prostorový pohled není k dispozici (OpenGL se nepodařilo spustit), "
            "obrázek nelze uložit.");
        return;
    }
    const std::optional<std::string> name = AskSaveName(kPictureFilter, "bmp");
    if (!name) return;
    if (const auto reason = WriteReliefPictureReason(ReliefPicture(), *name))
        prompts_->Error("Obrázek se nepodařilo uložit do souboru " + *name + ": " + *reason + ".");
}

// WheelZoom returns false when the wheel changes nothing; otherwise the new region is computed
// with a progress window.
void MainWindow::WheelZoomAt(int x, int y, bool in)
{
    if (busy_ || !WheelZoom(view_, x, y, in)) return;
    reliefWidget->setFocus();
    RecomputeWithProgress();
}

// A drag that needs the whole map goes through the progress window. Otherwise only the exposed
// lines are computed in place, as a pan does.
void MainWindow::DragPicture(int dx, int dy)
{
    if (busy_ || !HasFractal(view_)) return;
    const std::optional<DragLines> lines = ShiftForDrag(view_, dx, dy);
    if (!lines) return;
    if (lines->whole) {
        RecomputeWithProgress();
        return;
    }
    SetStatus(kStatusComputing);
    busy_ = true;
    ComputeDragLines(*view_.current, *lines);
    busy_ = false;
    RefreshViews();
    RecordView(true);
}

// Does nothing while busy or when history_ has no earlier view.
void MainWindow::GoBack()
{
    if (busy_) return;
    if (const ViewSnapshot* snapshot = history_.Back()) ShowSnapshot(*snapshot);
}

void MainWindow::GoForward()
{
    if (busy_) return;
    if (const ViewSnapshot* snapshot = history_.Forward()) ShowSnapshot(*snapshot);
}

// RestoreView returns true when the snapshot can be shown as it is. Otherwise the map is computed
// again, for example one stopped with "Přerušit".
void MainWindow::ShowSnapshot(const ViewSnapshot& snapshot)
{
    statePanel->setFixedWidth(kStatePanelWidth);
    if (RestoreView(view_, snapshot))
        RefreshViews();
    else
        RecomputeWithProgress();
    UpdateHistoryActions();
}

// The size must pass IsLargePictureSize, and only then is it remembered for the next time. The job
// lives only in this scope, and its destructor stops and joins the worker. A stopped job is not
// reported as an error.
void MainWindow::SaveLargePicture()
{
    if (busy_ || !HasFractal(view_)) return;
    const std::optional<PictureSize> size = prompts_->ChoosePictureSize(lastPictureSize_);
    if (!size) return;
    if (!IsLargePictureSize(*size)) {
        prompts_->Error("Obrázek může mít na každé straně 200 až 16384 bodů.");
        return;
    }
    lastPictureSize_ = *size;
    const std::optional<std::string> name = AskSaveName(kPngFilter, "png");
    if (!name) return;
    busy_ = true;
    LargePictureJob job(view_, *size, *name);
    progressWindow->Run(job, {[this] { SetStatus(kStatusComputing); }, [this] { SetStatus(kStatusDone); }});
    busy_ = false;
    if (!job.Saved() && !job.Stopped())
        prompts_->Error("Obrázek se nepodařilo uložit do souboru " + *name + ": " + job.Reason() + ".");
}

void MainWindow::ExportRelief()
{
    if (busy_ || !HasFractal(view_)) return;
    const std::optional<std::string> name = AskSaveName(kMeshFilter, "stl");
    if (!name) return;
    MeshFormat format;
    if (!MeshFormatOf(*name, format)) {
        prompts_->Error("Reliéf lze uložit jen jako STL (.stl) nebo PLY (.ply).");
        return;
    }
    if (const auto reason =
            WriteMeshFileReason(*name, format, BuildReliefSolid(view_, view_.precisionStep, view_.zRatio)))
        prompts_->Error("Reliéf se nepodařilo uložit do souboru " + *name + ": " + *reason + ".");
}

// The frame is the client area less 292 in width and 86 in height. At the minimum of 792 x 586
// this gives 500 x 500, and the group box becomes 526 x 529, as BuildPanel placed it. The max
// keeps both sides at least 1.
void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const int clientWidth = width();
    const int clientHeight = height() - menuBar()->height();
    const int frameWidth = std::max(1, clientWidth - 292);
    const int frameHeight = std::max(1, clientHeight - 86);
    reliefWidget->resize(frameWidth, frameHeight);
    reliefGroupBox->resize(frameWidth + 26, frameHeight + 29);
    // The frame rebuilds its relief for the new size when it next paints.
}

// The controls help is shown without being modal, so it is closed here together with the main
// window.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // The progress window is modal, but the window manager can still ask:
    // the computation stops as with "Přerušit" and the window closes after it.
    if (busy_) {
        event->ignore();
        closeAfterWork_ = true;
        progressWindow->reject();
        return;
    }
    controlsHelpDialog->close();
    QMainWindow::closeEvent(event);
}

}  // namespace orbelin
