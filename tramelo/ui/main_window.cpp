/*
 * Builds the program's MDI frame and owns its top-level behaviour. The constructor creates the
 * edit and output sub-windows, the palettes and the dialogs in a fixed order, recording each in
 * windows_ through Created. It then wraps every menu, key and tool-panel handler in Guarded, so a
 * thrown exception ends in the default error box. Menu and tool handlers also name the undo step
 * they may cause. The tool panel's four check boxes drive the windows' visibility and the matching
 * menu checks. History drives the status label and the enabling of undo and redo, and document
 * events also feed the recent-files list and the open or import of a dropped file.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "files/bmp_file.h"
#include "files/fractint_import.h"
#include "files/recent_files.h"
#include "model/entity_numeric_edit.h"
#include "model/info_listing.h"
#include "model/output_fit.h"
#include "model/probability_table.h"
#include "model/vertex_listing.h"
#include "model/view_commands.h"
#include "ui/about_dialog.h"
#include "ui/base_polygon_dialog.h"
#include "ui/command_table.h"
#include "ui/edit_palette.h"
#include "ui/entity_parameters_dialog.h"
#include "ui/export_dialog.h"
#include "ui/fractint_name_dialog.h"
#include "ui/glyphs.h"
#include "ui/help_window.h"
#include "ui/ifs_options_dialog.h"
#include "ui/import_dialog.h"
#include "ui/main_commands.h"
#include "ui/output_transformation_dialog.h"
#include "ui/output_window.h"
#include "ui/probability_dialog.h"
#include "ui/radio_group.h"
#include "ui/step_dialog.h"
#include "ui/transformation_check_dialog.h"
#include "ui/transformation_listing_window.h"
#include "ui/view_palette.h"

namespace tramelo {

namespace {

// Converts the model's std::string text to QString; fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Indexed by static_cast<int> of a WindowToggle, so the order must stay EditPalette, ViewPalette,
// EditWindow, OutputWindow.
const char* const kWindowMenuItems[] = {"MenuProEditaci1", "MenuProZobrazeni1", "EditacniOkno1", "VystupniOkno1"};

}  // namespace

// Registration and construction stay in one expression, so no window can be created in the
// constructor and then missed by closeEvent's hiding loop.
template <typename T>
T* MainWindow::Created(T* window)
{
    windows_.push_back(window);
    return window;
}

// History is built on the same scene that undo and redo later restore into.
MainWindow::MainWindow(TScene& scene, TPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), Scene(scene), Prompts(prompts), History(scene)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Tramelo"));
    resize(640, 480);
    // The frame goes first so that closeEvent can skip it by comparing with this.
    windows_.push_back(this);

    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(MdiArea);
    statusBar()->setObjectName(QStringLiteral("statusBar"));

    // The windows in their fixed order; each lives until the program ends.
    editWindow = Created(new EditWindow(*this));
    EditSubWindow = MdiArea->addSubWindow(editWindow);
    EditSubWindow->setGeometry(160, 5, 630, 480);
    outputWindow = Created(new OutputWindow(*this));
    OutputSubWindow = MdiArea->addSubWindow(outputWindow);
    // wider than 400 only when the button panel would not fit otherwise
    OutputSubWindow->setGeometry(5, 273, qMax(400, OutputSubWindow->minimumSizeHint().width()), 225);
    // The filter lets eventFilter turn the close box of these two sub-windows into a minimise.
    for (QMdiSubWindow* sub : {EditSubWindow, OutputSubWindow}) sub->installEventFilter(this);
    viewPalette = Created(new ViewPalette(*this));
    editPalette = Created(new EditPalette(*this));
    transformationListingWindow = Created(new TransformationListingWindow(Scene, this));
    basePolygonDialog = Created(new BasePolygonDialog(*this));
    stepDialog = Created(new StepDialog(*this));
    helpWindow = Created(new HelpWindow(this));
    aboutDialog = Created(new AboutDialog(*this));
    probabilityDialog = Created(new ProbabilityDialog(Scene, Prompts, this));
    transformationCheckDialog = Created(new TransformationCheckDialog(*this));
    exportDialog = Created(new ExportDialog(this));
    fractIntNameDialog = Created(new FractIntNameDialog(this));
    importDialog = Created(new ImportDialog(this));
    ifsOptionsDialog = Created(new IfsOptionsDialog(*this));
    outputTransformationDialog = Created(new OutputTransformationDialog(*this));

    // Every dialog with a help button opens its page in the one shared help window.
    connect(transformationListingWindow, &TransformationListingWindow::HelpRequested, this, &MainWindow::ShowHelpPage);
    connect(probabilityDialog, &ProbabilityDialog::HelpRequested, this, &MainWindow::ShowHelpPage);
    connect(exportDialog, &ExportDialog::HelpRequested, this, &MainWindow::ShowHelpPage);
    connect(fractIntNameDialog, &FractIntNameDialog::HelpRequested, this, &MainWindow::ShowHelpPage);
    connect(importDialog, &ImportDialog::HelpRequested, this, &MainWindow::ShowHelpPage);

    std::vector<MenuCommand> commands = MainCommands(*this);
    for (MenuCommand& c : commands) {
        // a change the command makes is one step named after the item
        const QString step = QString(c.Caption).remove(QLatin1Char('&')).remove(QStringLiteral("..."));
        // An item without a handler is passed to BuildMenus unwrapped. For example, a caption
        // "&Zoom..." gives the step name "Zoom".
        if (c.Handler)
            c.Handler = [this, step, h = std::move(c.Handler)] {
                NameNextStep(step);
                Guarded(h);
            };
    }
    // actions_ must be filled here, because SetMenuCheck, BuildRecentFilesMenu and
    // UpdateDocumentStatus all look items up by object name.
    actions_ = BuildMenus(menuBar(), MenuHeadings(), commands);
    std::vector<KeyCommand> keys = KeyCommands(*this);
    // Key handlers are guarded but name no step, so a change they record takes any pending name or
    // the default one.
    for (KeyCommand& k : keys) k.Handler = [this, h = std::move(k.Handler)] { Guarded(h); };
    // QMap::insert with a map replaces an entry whose name is already present, so a key action of
    // the same name as a menu item wins.
    actions_.insert(BuildKeys(this, keys));
    BuildToolPanel();
    // This must follow BuildMenus, since the submenu is placed just before the "Konec1" item.
    BuildRecentFilesMenu();
    // Created without Created, so it is not in windows_ and closeEvent does not hide it.
    entityParametersDialog = new EntityParametersDialog(Scene, Prompts, this);
    // An applied change is redrawn first, then recorded as one undo step under the dialog's
    // caption.
    entityParametersDialog->Applied = [this] {
        editWindow->ButtonRedrawClick();
        NameNextStep(QString::fromUtf8(kEntityParametersCaption));
        RecordSceneChange();
    };
    DocumentStatus = new QLabel(this);
    DocumentStatus->setObjectName(QStringLiteral("DocumentStatus"));
    statusBar()->addPermanentWidget(DocumentStatus);
    setAcceptDrops(true);
    // DocumentStatus now exists, so this first call actually sets the label and the undo and redo
    // state.
    UpdateDocumentStatus();
    // In the frame's own windows a hint without a "|" shows whole in the status bar too.
    for (QWidget* area : {static_cast<QWidget*>(MdiArea), toolPanel_})
        for (QWidget* child : area->findChildren<QWidget*>())
            if (child->statusTip().isEmpty() && !child->toolTip().isEmpty()) child->setStatusTip(child->toolTip());
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildToolPanel()
{
    // A fixed toolbar, neither movable nor floatable, whose buttons are found later by object name
    // through ToolButton.
    auto* panel = addToolBar(QStringLiteral("Panel1"));
    panel->setObjectName(QStringLiteral("toolPanel"));
    toolPanel_ = panel;
    panel->setMovable(false);
    panel->setFloatable(false);
    panel->setIconSize(QSize(20, 20));
    for (const ToolCommand& c : ToolCommands(*this)) {
        auto* button = new QToolButton(panel);
        button->setObjectName(c.Name);
        button->setAutoRaise(true);
        button->setIcon(Glyph(c.Glyph));
        button->setIconSize(QSize(20, 20));
        // Splits the hint at the first bar. For example, "Undo|Undo the last step" gives the
        // tooltip "Undo" and the status tip "Undo the last step"; a hint without a bar fills both
        // whole.
        const qsizetype bar = c.Hint.indexOf(QLatin1Char('|'));
        button->setToolTip(bar < 0 ? c.Hint : c.Hint.left(bar));
        button->setStatusTip(bar < 0 ? c.Hint : c.Hint.mid(bar + 1));
        if (c.Handler)
            connect(button, &QToolButton::clicked, this, [this, step = button->toolTip(), h = c.Handler] {
                NameNextStep(step);
                Guarded(h);
            });
        else
            button->setEnabled(false);
        panel->addWidget(button);
        if (c.GapAfter) panel->addSeparator();
    }
    panel->addSeparator();

    auto* boxes = new QWidget(panel);
    auto* grid = new QGridLayout(boxes);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setVerticalSpacing(0);
    // Row i becomes WindowToggle i through the cast below, so the rows follow the enum's order.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } rows[] = {
        {"CheckBoxEdit", "Menu pro editaci", "Zobrazení nebo uzavření okna s příkazy pro editaci transformací"},
        {"CheckBoxZobraz", "Menu pro zobrazení", "Zobrazení nebo uzavření okna s příkazy pro zobrazení fraktálu"},
        {"CheckBoxEditWindow", "Editační okno", "Zobrazení nebo uzavření editačního okna"},
        {"CheckBoxOutputWindow", "Výstupní okno", "Zobrazení nebo uzavření výstupního okna"},
    };
    QCheckBox* made[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(rows[i].caption), boxes);
        box->setObjectName(QString::fromLatin1(rows[i].name));
        box->setToolTip(QString::fromUtf8(rows[i].hint));
        box->setStatusTip(QString::fromUtf8(rows[i].hint));
        // Checked before connecting, so this starting state does not run WindowCheckChanged; all
        // four windows start shown.
        box->setChecked(true);
        // i % 2 is the row and i / 2 the column: the palette boxes fill column 0 and the window
        // boxes column 1.
        grid->addWidget(box, i % 2, i / 2);
        const auto which = static_cast<WindowToggle>(i);
        connect(box, &QCheckBox::toggled, this, [this, which](bool on) { WindowCheckChanged(which, on); });
        made[i] = box;
    }
    CheckBoxEdit = made[0];
    CheckBoxZobraz = made[1];
    CheckBoxEditWindow = made[2];
    CheckBoxOutputWindow = made[3];
    panel->addWidget(boxes);
}

void MainWindow::ShowAtStart()
{
    // The palettes are shown after the frame, matching the four boxes, which start checked.
    showMaximized();
    viewPalette->show();
    editPalette->show();
}

// Searches the panel recursively by object name and returns null for an unknown name; the panel
// must already be built.
QToolButton* MainWindow::ToolButton(const QString& name) const { return toolPanel_->findChild<QToolButton*>(name); }

QCheckBox* MainWindow::WindowCheckBox(WindowToggle which) const
{
    switch (which) {
    case WindowToggle::EditPalette: return CheckBoxEdit;
    case WindowToggle::ViewPalette: return CheckBoxZobraz;
    case WindowToggle::EditWindow: return CheckBoxEditWindow;
    case WindowToggle::OutputWindow: return CheckBoxOutputWindow;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

void MainWindow::ToggleWindow(WindowToggle which)
{
    QCheckBox* box = WindowCheckBox(which);
    // Inverting always changes the state, so toggled fires and WindowCheckChanged shows or hides
    // the window.
    box->setChecked(!box->isChecked());
    // a menu item that toggled itself must still agree with the box
    SetMenuCheck(QString::fromLatin1(kWindowMenuItems[static_cast<int>(which)]), box->isChecked());
}

void MainWindow::WindowCheckChanged(WindowToggle which, bool checked)
{
    // The menu check follows the box, whether the change came from the box, a menu item or
    // ToggleWindow.
    SetMenuCheck(QString::fromLatin1(kWindowMenuItems[static_cast<int>(which)]), checked);
    switch (which) {
    case WindowToggle::EditPalette: editPalette->setVisible(checked); break;
    case WindowToggle::ViewPalette: viewPalette->setVisible(checked); break;
    case WindowToggle::EditWindow:
    case WindowToggle::OutputWindow: {
        QMdiSubWindow* sub = which == WindowToggle::EditWindow ? EditSubWindow : OutputSubWindow;
        if (checked) {
            // showNormal restores a minimised sub-window before it is shown.
            sub->showNormal();
            sub->show();
        } else {
            // Unchecking minimises rather than hides, the same as the close box does through
            // eventFilter.
            sub->showMinimized();
        }
        break;
    }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The edit and output windows live for the whole run: their close box minimises them.
    if (event->type() == QEvent::Close && (watched == EditSubWindow || watched == OutputSubWindow)) {
        event->ignore();
        static_cast<QMdiSubWindow*>(watched)->showMinimized();
        // Returning true keeps the sub-window from handling the close it would otherwise perform.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::SetMenuCheck(const QString& name, bool checked)
{
    // An unknown name is ignored, so callers need not check that the item exists.
    if (QAction* a = Action(name)) a->setChecked(checked);
}

void MainWindow::Exit()
{
    // A confirmed exit closes without the unsaved-changes question that closeEvent would ask.
    if (Prompts.Confirm("Opravdu si přejete ukončit tento program?")) CloseWithoutQuestion();
}

void MainWindow::CloseWithoutQuestion()
{
    // The flag is set only for the length of close(), so a later close box or Alt+F4 asks again.
    closingByCommand_ = true;
    close();
    closingByCommand_ = false;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close box and Alt+F4 ask before unsaved work is lost; Cancel, or a
    // save that did not happen, keeps the program running.
    if (!closingByCommand_ && History.Modified()) {
        const TSaveAnswer answer = Prompts.AskSaveChanges(kSaveChangesQuestion);
        // Save runs only on a Yes answer, because of the short-circuit; a false result keeps the
        // window open.
        if (answer == TSaveAnswer::Cancel || (answer == TSaveAnswer::Yes && !DocumentCommands(*this).Save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // Every other window registered through Created is hidden along with the frame.
    for (QWidget* w : windows_)
        if (w != this) w->hide();
}

void MainWindow::Cascade() { MdiArea->cascadeSubWindows(); }
void MainWindow::Tile() { MdiArea->tileSubWindows(); }

void MainWindow::ArrangeIcons()
{
    // Minimised children line up along the bottom edge of the area, left to right.
    int left = 0;
    for (QMdiSubWindow* sub : MdiArea->subWindowList()) {
        if (!sub->isMinimized()) continue;
        // The bottom edge is the viewport height less the window's height. For example, a viewport
        // of 400 and two minimised windows 160 wide and 30 high go to (0,370) and (160,370).
        sub->move(left, MdiArea->viewport()->height() - sub->height());
        left += sub->width();
    }
}

void MainWindow::RunEntityCommand(EntityCommand command)
{
    // A new object needs no existing entity, so only the other commands are checked.
    if (command != EntityCommand::NewObject) {
        // Copy has its own refusal test, while every other entry uses the general entity test; an
        // empty result lets the command go on.
        const auto refusal = command == EntityCommand::Copy ? CopyRefusal(Scene) : EntityRefusal(Scene);
        if (refusal) {
            Prompts.Error(*refusal);
            return;
        }
    }
    if (command == EntityCommand::NewObject)
        editWindow->ButtonNewObjektClick();
    else
        editWindow->Entry(command);
}

void MainWindow::RunCopyingEntry(EntityCommand command)
{
    if (const auto refusal = CopyRefusal(Scene))
        Prompts.Error(*refusal);
    else
        editWindow->Entry(command);
    // The counters are refreshed even when the entry was refused.
    editWindow->ShowCounters();
}

void MainWindow::RunViewCommand(ViewCommand command)
{
    // The pan distance comes from the step chosen in the options dialog, read anew on every
    // command.
    const float step = PanStep(ifsOptionsDialog->Krok->ItemIndex());
    switch (command) {
    case ViewCommand::PanLeft: PanOutputView(Scene, TPanDirection::Left, step); break;
    case ViewCommand::PanRight: PanOutputView(Scene, TPanDirection::Right, step); break;
    case ViewCommand::PanUp: PanOutputView(Scene, TPanDirection::Up, step); break;
    case ViewCommand::PanDown: PanOutputView(Scene, TPanDirection::Down, step); break;
    case ViewCommand::PanUpLeft: PanOutputView(Scene, TPanDirection::UpLeft, step); break;
    case ViewCommand::PanUpRight: PanOutputView(Scene, TPanDirection::UpRight, step); break;
    case ViewCommand::PanDownLeft: PanOutputView(Scene, TPanDirection::DownLeft, step); break;
    case ViewCommand::PanDownRight: PanOutputView(Scene, TPanDirection::DownRight, step); break;
    case ViewCommand::Centre: CentreOutputView(Scene); break;
    case ViewCommand::ZoomIn: ZoomOutputIn(Scene); break;
    case ViewCommand::ZoomOut: ZoomOutputOut(Scene); break;
    case ViewCommand::ZoomReset: ZoomOutputReset(Scene); break;
    // Redraw changes nothing and only falls through to the redraw below.
    case ViewCommand::Redraw: break;
    // Returns here because ShowOptions already redraws the output.
    case ViewCommand::Options: ShowOptions(); return;
    }
    ConditionalOutputRedraw();
}

void MainWindow::ConditionalOutputRedraw() { outputWindow->Redraw(); }

void MainWindow::ShowHelpPage(const QString& title) { helpWindow->ShowPage(title); }

// The dialog is filled from the current settings before every show, so it never shows stale
// values.
void MainWindow::ShowOptions()
{
    ifsOptionsDialog->Fill();
    ifsOptionsDialog->exec();
    // Runs whether the dialog was accepted or cancelled, since exec's result is not read.
    ConditionalOutputRedraw();
}

void MainWindow::ShowOutputTransforms(int type)
{
    // For example, a type of 3 selects type index 3 and sets the enable choice to index 0.
    // kTransformOff sets it to index 1, and kTransformKept or any other negative value changes
    // neither.
    if (type >= 0) {
        outputTransformationDialog->TypTransformaci->SetItemIndex(type);
        outputTransformationDialog->PovolitTransformace->SetItemIndex(0);
    } else if (type == kTransformOff) {
        outputTransformationDialog->PovolitTransformace->SetItemIndex(1);
    }
    outputTransformationDialog->exec();
}

void MainWindow::ShowVertexListing()
{
    // Without a main object the listing is refused with kNoMainObjectGiven.
    if (!CanListVertices(Scene)) {
        Prompts.Error(kNoMainObjectGiven);
        return;
    }
    basePolygonDialog->Fill();
    basePolygonDialog->exec();
}

void MainWindow::AskRuler()
{
    // The answer overwrites the setting either way, so No turns the ruler off.
    Scene.Settings.ShowRuler = Prompts.Confirm("Přejete si zobrazit pravítko?");
    SetMenuCheck(QStringLiteral("Pravitko1"), Scene.Settings.ShowRuler);
    // The resulting-IFS menu check is brought back in line with its setting at the same time.
    SetMenuCheck(QStringLiteral("VyslednyIFS1"), Scene.Settings.ShowResultingIfs);
}

void MainWindow::ShowInformation()
{
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    // The stamp is the short date and the long time in the current locale, joined by a space.
    const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                          locale.toString(now.time(), QLocale::LongFormat);
    helpWindow->ShowFixedPitch(Q(InfoListing(Scene, stamp.toStdString())));
}

void MainWindow::SaveEditPicture() { SavePicture(editWindow->Canvas()); }
void MainWindow::SaveOutputPicture() { SavePicture(outputWindow->Canvas()); }

void MainWindow::SavePicture(const RasterCanvas& canvas)
{
    TFileChoice choice;
    choice.Title = "Zadejte jméno obrázku";
    choice.Filter = "Bitmapové soubory BMP|*.bmp";
    const auto name = Prompts.ChooseSaveFile(choice);
    // A cancelled file choice returns no name, and nothing is written.
    if (!name) return;
    // No extension is added: the name is used as typed. The file is written
    // beside the old one and swapped in, so a failure leaves that untouched.
    const TWriteResult written = WriteBmpFile(*name, canvas);
    // A failed write is reported in the default error box with the writer's message.
    if (!written.ok) Prompts.DefaultError(written.error);
}

void MainWindow::RecordSceneChange()
{
    // A pending step name is used once and then cleared, so the next change does not inherit it.
    const QString name = stepName_.isEmpty() ? QStringLiteral("Úprava scény") : stepName_;
    stepName_.clear();
    History.Record(Scene, name.toStdString());
    UpdateDocumentStatus();
}

void MainWindow::Undo()
{
    if (!History.CanUndo()) return;
    // The operation in progress is abandoned before the scene is replaced under it, then counters
    // and drawing are refreshed from the restored scene.
    editWindow->AbandonOperation();
    History.Undo(Scene);
    editWindow->ShowCounters();
    editWindow->ButtonRedrawClick();
    UpdateDocumentStatus();
}

void MainWindow::Redo()
{
    if (!History.CanRedo()) return;
    // Mirrors Undo: the operation is abandoned first, then counters, drawing and status follow the
    // restored scene.
    editWindow->AbandonOperation();
    History.Redo(Scene);
    editWindow->ShowCounters();
    editWindow->ButtonRedrawClick();
    UpdateDocumentStatus();
}

void MainWindow::UpdateDocumentStatus()
{
    if (!DocumentStatus) return;  // still being built
    const QString file =
        Scene.DocumentFileName.empty() ? QStringLiteral("bez názvu") : QFileInfo(Q(Scene.DocumentFileName)).fileName();
    // The label is the file name without its folder, or "bez názvu" for a new document; " *" marks
    // unsaved changes.
    DocumentStatus->setText(History.Modified() ? file + QStringLiteral(" *") : file);
    DocumentStatus->setToolTip(History.Modified() ? Q(Scene.DocumentFileName) + QStringLiteral(" (změněno)")
                                                  : Q(Scene.DocumentFileName));
    const struct {
        const char* action;
        const char* button;
        bool enabled;
        QString tip;
    } rows[] = {
        {"Zpet1", "ButtonUndo", History.CanUndo(), QStringLiteral("Zpět: ") + Q(History.UndoName())},
        {"Znovu1", "ButtonRedo", History.CanRedo(), QStringLiteral("Znovu: ") + Q(History.RedoName())},
    };
    for (const auto& r : rows) {
        // The status tip names the step to be undone or redone, and it is empty while that command
        // is unavailable.
        const QString tip = r.enabled ? r.tip : QString();
        // The menu action and the tool button are each updated only when found by name.
        if (QAction* a = Action(QString::fromLatin1(r.action))) {
            a->setEnabled(r.enabled);
            a->setStatusTip(tip);
        }
        if (QToolButton* b = ToolButton(QString::fromLatin1(r.button))) {
            b->setEnabled(r.enabled);
            b->setStatusTip(tip);
        }
    }
}

void MainWindow::DocumentOpened(const std::string& path)
{
    // the open itself can be undone; the opened file is the saved state
    History.Record(Scene, "Otevřít");
    // Recording first and then marking saved leaves the opened file unmodified, while undo can
    // still return to the scene before it.
    History.MarkSaved();
    NoteRecentFile(path);
    UpdateDocumentStatus();
}

void MainWindow::DocumentSaved(const std::string& path)
{
    History.MarkSaved();
    // Saving only moves the saved mark; History's undo steps are not touched here.
    NoteRecentFile(path);
    UpdateDocumentStatus();
}

void MainWindow::DocumentRenewed()
{
    // A new document follows the open pattern but adds no recent-file entry.
    History.Record(Scene, "Nový");
    History.MarkSaved();
    UpdateDocumentStatus();
}

void MainWindow::FitOutput()
{
    // Fitting needs at least one transformation and is refused with kNoTransformationGiven
    // otherwise.
    if (!CanEditProbabilities(Scene)) {
        Prompts.Error(kNoTransformationGiven);
        return;
    }
    const TOutputTransformControls controls = outputTransformationDialog->Controls();
    const TOutputTransformParams params = ParamsFromControls(controls);
    // The output transformation counts toward the extent only while the dialog's controls have it
    // switched on.
    const auto extent = AttractorExtent(Scene, controls.Enabled() ? &params : nullptr);
    if (!extent) {
        // An empty extent changes no view values and only informs the user.
        Prompts.Information(kNothingToFit);
        return;
    }
    // The fitted view is worked out from the extent and the current zoom, then written into the
    // scene; no undo step is recorded here.
    const TOutputView view = FittedView(*extent, Scene.OutputZoom);
    Scene.OutputZoom = view.Zoom;
    Scene.OutputPanX = view.PanX;
    Scene.OutputPanY = view.PanY;
    outputWindow->ButtonRedrawClick();
}

void MainWindow::ShowEntityParameters(int slot)
{
    // Slot 1 is the basic object, which this dialog never edits.
    if (slot == 1) {
        Prompts.Error("Se základním objektem nelze provést tuto operaci!");
        return;
    }
    if (const auto refusal = EntityRefusal(Scene)) {
        Prompts.Error(*refusal);
        return;
    }
    // For example, with 4 entities a slot of 0 takes the marked entity when it is between 2 and 4,
    // otherwise slot 2.
    if (slot < 2 || slot > Scene.EntityCount) {
        const int marked = editWindow->Session().MarkedEntity;
        slot = marked >= 2 && marked <= Scene.EntityCount ? marked : 2;
    }
    entityParametersDialog->Execute(slot);
}

void MainWindow::BuildRecentFilesMenu()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The list is stored under the user's generic config folder, in a tramelo subfolder.
    RecentFilesPath = folder + QStringLiteral("/tramelo/") + QString::fromLatin1(kRecentFilesName);
    RecentFiles = ReadRecentFiles(RecentFilesPath.toStdString());
    RecentFilesMenu = new QMenu(QStringLiteral("&Poslední soubory"), this);
    RecentFilesMenu->setObjectName(QStringLiteral("PosledniSoubory1"));
    RecentFilesMenu->menuAction()->setStatusTip(QStringLiteral("Dokumenty otevřené nebo uložené naposledy"));
    // filled when it opens, so the list is always the current one
    connect(RecentFilesMenu, &QMenu::aboutToShow, this, &MainWindow::FillRecentFilesMenu);
    // The submenu goes just above "Konec1" in that item's menu; without such a menu it is placed
    // in no menu.
    if (QAction* exit = Action(QStringLiteral("Konec1"))) {
        QMenu* file = qobject_cast<QMenu*>(exit->parent());
        if (file) {
            file->insertMenu(exit, RecentFilesMenu);
            file->insertSeparator(exit);
        }
    }
}

void MainWindow::FillRecentFilesMenu()
{
    // clear deletes the actions this menu created, and their connections go with them.
    RecentFilesMenu->clear();
    // An empty list shows one disabled "(žádné)" entry instead of an empty menu.
    if (RecentFiles.empty()) {
        RecentFilesMenu->addAction(QStringLiteral("(žádné)"))->setEnabled(false);
        return;
    }
    int number = 1;
    for (const std::string& file : RecentFiles) {
        const QString path = Q(file);
        // Entries are numbered from 1 with a mnemonic before the number and the full path after
        // it.
        QAction* a = RecentFilesMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(path));
        a->setStatusTip(path);
        connect(a, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    }
}

void MainWindow::NoteRecentFile(const std::string& path)
{
    // The absolute path is stored, so the same file reached by different relative names yields a
    // single entry.
    RecentFiles = WithRecentFile(RecentFiles, QFileInfo(Q(path)).absoluteFilePath().toStdString());
    // a list that cannot be kept is no reason to bother anyone
    WriteRecentFiles(RecentFilesPath.toStdString(), RecentFiles);
}

void MainWindow::OpenRecentFile(const QString& path)
{
    // A file that has gone is dropped from the list and the stored list is rewritten before the
    // user is told.
    if (!QFileInfo(path).isFile()) {
        RecentFiles = WithoutFile(RecentFiles, path.toStdString());
        WriteRecentFiles(RecentFilesPath.toStdString(), RecentFiles);
        Prompts.Information(MissingRecentFileMessage(path.toStdString()));
        return;
    }
    NameNextStep(QStringLiteral("Otevřít"));
    // The lambda runs at once inside Guarded, so capturing by reference is enough.
    Guarded([&] { DocumentCommands(*this).OpenFile(path.toStdString()); });
}

namespace {

// The one local file of a drop, when it is a document or a FractInt file.
QString DroppedFile(const QMimeData* data)
{
    // Only a drop of exactly one local file qualifies; several files or a remote URL give an empty
    // string.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
    const QString path = data->urls().front().toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix is compared in lower case, so ".IFS" and ".ifs" are both accepted.
    return suffix == QStringLiteral("trm") || suffix == QStringLiteral("ifs") ? path : QString();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Not accepting leaves the drag refused, so the cursor shows that the drop cannot happen.
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    // An unsuitable drop is left unaccepted.
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // the questions and dialogs come after the drop has ended
    QTimer::singleShot(0, this, [this, path] { OpenDroppedFile(path); });
}

void MainWindow::OpenDroppedFile(const QString& path)
{
    // An .ifs drop goes through the import command; anything else, which DroppedFile allows only
    // for .trm, is opened as a document.
    if (QFileInfo(path).suffix().toLower() == QStringLiteral("ifs")) {
        NameNextStep(QStringLiteral("Import"));
        Guarded([&] { RunImportCommand(*this, path.toStdString()); });
    } else {
        NameNextStep(QStringLiteral("Otevřít"));
        Guarded([&] { DocumentCommands(*this).OpenFile(path.toStdString()); });
    }
}

}  // namespace tramelo
