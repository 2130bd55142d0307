/*
 * Builds and runs the program's main frame: an MDI area that holds the edit and output windows,
 * the floating palettes and the modal dialogs. The constructor creates all of them once and keeps
 * them in windows_, so closing the frame can hide them. Menu, key and tool-panel handlers are
 * wrapped so that each runs through Guarded. Menu and tool commands first name the next undo step
 * after their caption or hint, and RecordSceneChange then records that step in History. History's
 * undo, redo and modified state drive the status label and the Undo and Redo controls through
 * UpdateDocumentStatus. WindowCheckChanged keeps the four window check boxes, the window menu
 * items and window visibility in step.
 */
#include "ui/main_form.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>
#include <QGridLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "files/bmp_file.h"
#include "files/fractint_import.h"
#include "files/recent_files.h"
#include "model/entity_numeric_edit.h"
#include "model/output_fit.h"
#include "model/probability_table.h"
#include "model/info_listing.h"
#include "model/vertex_listing.h"
#include "model/view_commands.h"
#include "ui/command_table.h"
#include "ui/edit_palette.h"
#include "ui/entity_parameters_dialog.h"
#include "ui/frm_aboutt.h"
#include "ui/frm_checkk.h"
#include "ui/frm_exportt.h"
#include "ui/frm_fractint.h"
#include "ui/frm_helpp.h"
#include "ui/frm_importt.h"
#include "ui/frm_krokk.h"
#include "ui/frm_objekt.h"
#include "ui/frm_pravdd.h"
#include "ui/frm_trans.h"
#include "ui/frm_tr1.h"
#include "ui/frm_volbyy.h"
#include "ui/glyphs.h"
#include "ui/main_commands.h"
#include "ui/output_form.h"
#include "ui/radio_group.h"
#include "ui/view_palette.h"

namespace tramelo {

namespace {

// The std::string is read as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Indexed by the TWindowToggle value, in the same order as the four check boxes of the tool panel.
const char* const kWindowMenuItems[] = {"MenuProEditaci1", "MenuProZobrazeni1", "EditacniOkno1", "VystupniOkno1"};

}  // namespace

// Records each created window so that closeEvent can hide it, and hands the pointer back for
// assignment.
template <typename T>
T* TMainForm::Created(T* window)
{
    windows_.push_back(window);
    return window;
}

TMainForm::TMainForm(TScene& scene, TPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), Scene(scene), Prompts(prompts), History(scene)
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QStringLiteral("Tramelo"));
    resize(640, 480);
    // The frame itself is in the list too; closeEvent skips it.
    windows_.push_back(this);

    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(MdiArea);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));

    // The windows in their fixed order; each lives until the program ends.
    EditForm = Created(new TEditForm(*this));
    EditSubWindow = MdiArea->addSubWindow(EditForm);
    EditSubWindow->setGeometry(160, 5, 630, 480);
    OutputForm = Created(new TOutputForm(*this));
    OutputSubWindow = MdiArea->addSubWindow(OutputForm);
    // wider than 400 only when the button panel would not fit otherwise
    OutputSubWindow->setGeometry(5, 273, qMax(400, OutputSubWindow->minimumSizeHint().width()), 225);
    // The filter lets eventFilter turn closing these two subwindows into minimising them.
    for (QMdiSubWindow* sub : {EditSubWindow, OutputSubWindow}) sub->installEventFilter(this);
    ZmenaPohleduForm = Created(new TZmenaPohleduForm(*this));
    EditacniMenuForm = Created(new TEditacniMenuForm(*this));
    FrmTrans = Created(new TFrmTrans(Scene, this));
    FrmObjekt = Created(new TFrmObjekt(*this));
    FrmKrokk = Created(new TFrmKrokk(*this));
    FrmHelpp = Created(new TFrmHelpp(this));
    FrmAboutt = Created(new TFrmAboutt(*this));
    FrmPravdd = Created(new TFrmPravdd(Scene, Prompts, this));
    FrmCheckk = Created(new TFrmCheckk(*this));
    FrmExportt = Created(new TFrmExportt(this));
    FrmFractInt = Created(new TFrmFractInt(this));
    FrmImportt = Created(new TFrmImportt(this));
    FrmVolbyy = Created(new TFrmVolbyy(*this));
    FrmTr1 = Created(new TFrmTr1(*this));

    connect(FrmTrans, &TFrmTrans::HelpRequested, this, &TMainForm::ShowHelpPage);
    connect(FrmPravdd, &TFrmPravdd::HelpRequested, this, &TMainForm::ShowHelpPage);
    connect(FrmExportt, &TFrmExportt::HelpRequested, this, &TMainForm::ShowHelpPage);
    connect(FrmFractInt, &TFrmFractInt::HelpRequested, this, &TMainForm::ShowHelpPage);
    connect(FrmImportt, &TFrmImportt::HelpRequested, this, &TMainForm::ShowHelpPage);

    std::vector<TMenuCommand> commands = MainCommands(*this);
    for (TMenuCommand& c : commands) {
        // a change the command makes is one step named after the item
        const QString step = QString(c.Caption).remove(QLatin1Char('&')).remove(QStringLiteral("..."));
        // Only commands that have a handler are wrapped. The step and the moved handler are
        // captured by value, so the wrapper does not depend on the loop's copies.
        if (c.Handler) c.Handler = [this, step, h = std::move(c.Handler)] {
            NameNextStep(step);
            Guarded(h);
        };
    }
    actions_ = BuildMenus(menuBar(), MenuHeadings(), commands);
    std::vector<TKeyCommand> keys = KeyCommands(*this);
    // Key commands run through Guarded but name no step of their own.
    for (TKeyCommand& k : keys) k.Handler = [this, h = std::move(k.Handler)] { Guarded(h); };
    // The key actions go into the same actions_ collection as the menu actions.
    actions_.insert(BuildKeys(this, keys));
    BuildToolPanel();
    BuildRecentFilesMenu();
    // This dialog is not created through Created, so it is not in windows_ and closeEvent does not
    // hide it.
    EntityParametersDialog = new TEntityParametersDialog(Scene, Prompts, this);
    // After the dialog applies a change, the edit window is redrawn and the change is recorded as
    // one undo step under the dialog's caption.
    EntityParametersDialog->Applied = [this] {
        EditForm->ButtonRedrawClick();
        NameNextStep(QString::fromUtf8(kEntityParametersCaption));
        RecordSceneChange();
    };
    DocumentStatus = new QLabel(this);
    DocumentStatus->setObjectName(QStringLiteral("DocumentStatus"));
    statusBar()->addPermanentWidget(DocumentStatus);
    setAcceptDrops(true);
    // UpdateDocumentStatus returns early while DocumentStatus is null, so this first update comes
    // after the label exists.
    UpdateDocumentStatus();
    // In the frame's own windows a hint without a "|" shows whole in the status bar too.
    for (QWidget* area : {static_cast<QWidget*>(MdiArea), toolPanel_})
        for (QWidget* child : area->findChildren<QWidget*>())
            if (child->statusTip().isEmpty() && !child->toolTip().isEmpty()) child->setStatusTip(child->toolTip());
}

TMainForm::~TMainForm() = default;

// Builds the tool bar: one auto-raised button per ToolCommands entry, followed by a grid of four
// check boxes that show or hide the palettes and windows.
void TMainForm::BuildToolPanel()
{
    auto* panel = addToolBar(QStringLiteral("Panel1"));
    panel->setObjectName(QStringLiteral("Panel1"));
    toolPanel_ = panel;
    panel->setMovable(false);
    panel->setFloatable(false);
    panel->setIconSize(QSize(20, 20));
    for (const TToolCommand& c : ToolCommands(*this)) {
        auto* button = new QToolButton(panel);
        button->setObjectName(c.Name);
        button->setAutoRaise(true);
        button->setIcon(Glyph(c.Glyph));
        button->setIconSize(QSize(20, 20));
        // The hint is split at its first "|": for "A|B" the tooltip is "A" and the status tip "B";
        // without a bar both get the whole hint.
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
        // All four boxes start checked.
        box->setChecked(true);
        // Row i % 2, column i / 2: boxes 0 and 1 (the palettes) fill the first column, and boxes 2
        // and 3 (the windows) fill the second.
        grid->addWidget(box, i % 2, i / 2);
        // The loop index becomes the TWindowToggle, so the rows must keep the enum's order.
        const auto which = static_cast<TWindowToggle>(i);
        connect(box, &QCheckBox::toggled, this, [this, which](bool on) { WindowCheckChanged(which, on); });
        made[i] = box;
    }
    CheckBoxEdit = made[0];
    CheckBoxZobraz = made[1];
    CheckBoxEditWindow = made[2];
    CheckBoxOutputWindow = made[3];
    panel->addWidget(boxes);
}

void TMainForm::ShowAtStart()
{
    showMaximized();
    ZmenaPohleduForm->show();
    EditacniMenuForm->show();
}

// Finds the button by object name among the panel's children; the result is nullptr when no button
// has that name.
QToolButton* TMainForm::ToolButton(const QString& name) const { return toolPanel_->findChild<QToolButton*>(name); }

QCheckBox* TMainForm::WindowCheckBox(TWindowToggle which) const
{
    switch (which) {
    case TWindowToggle::EditPalette: return CheckBoxEdit;
    case TWindowToggle::ViewPalette: return CheckBoxZobraz;
    case TWindowToggle::EditWindow: return CheckBoxEditWindow;
    case TWindowToggle::OutputWindow: return CheckBoxOutputWindow;
    }
    // Reached only for a value outside the four toggles.
    return nullptr;
}

void TMainForm::ToggleWindow(TWindowToggle which)
{
    QCheckBox* box = WindowCheckBox(which);
    // Flipping the box always changes its state, so toggled fires and WindowCheckChanged shows or
    // hides the window.
    box->setChecked(!box->isChecked());
    // a menu item that toggled itself must still agree with the box
    SetMenuCheck(QString::fromLatin1(kWindowMenuItems[static_cast<int>(which)]), box->isChecked());
}

void TMainForm::WindowCheckChanged(TWindowToggle which, bool checked)
{
    SetMenuCheck(QString::fromLatin1(kWindowMenuItems[static_cast<int>(which)]), checked);
    switch (which) {
    case TWindowToggle::EditPalette: EditacniMenuForm->setVisible(checked); break;
    case TWindowToggle::ViewPalette: ZmenaPohleduForm->setVisible(checked); break;
    case TWindowToggle::EditWindow:
    case TWindowToggle::OutputWindow: {
        // Checking restores a minimised subwindow with showNormal and then show. Unchecking only
        // minimises it, because these windows are never closed.
        QMdiSubWindow* sub = which == TWindowToggle::EditWindow ? EditSubWindow : OutputSubWindow;
        if (checked) {
            sub->showNormal();
            sub->show();
        } else {
            sub->showMinimized();
        }
        break;
    }
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // The edit and output windows live for the whole run: their close box minimises them.
    if (event->type() == QEvent::Close && (watched == EditSubWindow || watched == OutputSubWindow)) {
        event->ignore();
        static_cast<QMdiSubWindow*>(watched)->showMinimized();
        // Returning true stops the close from reaching the subwindow.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::SetMenuCheck(const QString& name, bool checked)
{
    // If Action finds no item with that name, nothing changes.
    if (QAction* a = Action(name)) a->setChecked(checked);
}

void TMainForm::Exit()
{
    // Only a confirmed exit closes the frame, and it skips closeEvent's save question.
    if (Prompts.Confirm("Opravdu si přejete ukončit tento program?")) CloseWithoutQuestion();
}

void TMainForm::CloseWithoutQuestion()
{
    // The flag is set only while close() runs, which lets closeEvent tell a command's close from
    // the close box.
    closingByCommand_ = true;
    close();
    closingByCommand_ = false;
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The close box and Alt+F4 ask before unsaved work is lost; Cancel, or a
    // save that did not happen, keeps the program running.
    if (!closingByCommand_ && History.Modified()) {
        const TSaveAnswer answer = Prompts.AskSaveChanges(kSaveChangesQuestion);
        // No falls through and closes, and the changes are lost.
        if (answer == TSaveAnswer::Cancel || (answer == TSaveAnswer::Yes && !DocumentCommands(*this).Save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // Every other created window is hidden, so none stays on screen after the frame closes.
    for (QWidget* w : windows_)
        if (w != this) w->hide();
}

void TMainForm::Cascade() { MdiArea->cascadeSubWindows(); }
void TMainForm::Tile() { MdiArea->tileSubWindows(); }

void TMainForm::ArrangeIcons()
{
    // Minimised children line up along the bottom edge of the area, left to right.
    int left = 0;
    for (QMdiSubWindow* sub : MdiArea->subWindowList()) {
        if (!sub->isMinimized()) continue;
        // Each minimised window sits on the viewport's bottom edge, and left grows by its width;
        // two icons 160 wide land at x 0 and x 160.
        sub->move(left, MdiArea->viewport()->height() - sub->height());
        left += sub->width();
    }
}

void TMainForm::RunEntityCommand(TEntityCommand command)
{
    // NewObject needs no check. Copy is checked with CopyRefusal and every other command with
    // EntityRefusal, and a refusal shows an error instead of starting the entry.
    if (command != TEntityCommand::NewObject) {
        const auto refusal = command == TEntityCommand::Copy ? CopyRefusal(Scene) : EntityRefusal(Scene);
        if (refusal) {
            Prompts.Error(*refusal);
            return;
        }
    }
    if (command == TEntityCommand::NewObject)
        EditForm->ButtonNewObjektClick();
    else
        EditForm->Entry(command);
}

void TMainForm::RunCopyingEntry(TEntityCommand command)
{
    if (const auto refusal = CopyRefusal(Scene))
        Prompts.Error(*refusal);
    else
        EditForm->Entry(command);
    // The counters are rewritten whether or not the entry started.
    EditForm->ShowCounters();
}

void TMainForm::RunViewCommand(TViewCommand command)
{
    // The pan step is read from the options dialog's Krok group each time a view command runs.
    const float step = PanStep(FrmVolbyy->Krok->ItemIndex());
    switch (command) {
    case TViewCommand::PanLeft: PanOutputView(Scene, TPanDirection::Left, step); break;
    case TViewCommand::PanRight: PanOutputView(Scene, TPanDirection::Right, step); break;
    case TViewCommand::PanUp: PanOutputView(Scene, TPanDirection::Up, step); break;
    case TViewCommand::PanDown: PanOutputView(Scene, TPanDirection::Down, step); break;
    case TViewCommand::PanUpLeft: PanOutputView(Scene, TPanDirection::UpLeft, step); break;
    case TViewCommand::PanUpRight: PanOutputView(Scene, TPanDirection::UpRight, step); break;
    case TViewCommand::PanDownLeft: PanOutputView(Scene, TPanDirection::DownLeft, step); break;
    case TViewCommand::PanDownRight: PanOutputView(Scene, TPanDirection::DownRight, step); break;
    case TViewCommand::Centre: CentreOutputView(Scene); break;
    case TViewCommand::ZoomIn: ZoomOutputIn(Scene); break;
    case TViewCommand::ZoomOut: ZoomOutputOut(Scene); break;
    case TViewCommand::ZoomReset: ZoomOutputReset(Scene); break;
    // Redraw changes nothing and only falls through to the redraw.
    case TViewCommand::Redraw: break;
    // Options returns here because ShowOptions redraws the output itself.
    case TViewCommand::Options: ShowOptions(); return;
    }
    ConditionalOutputRedraw();
}

// Always redraws the output window.
void TMainForm::ConditionalOutputRedraw() { OutputForm->Redraw(); }

void TMainForm::ShowHelpPage(const QString& title) { FrmHelpp->ShowPage(title); }

void TMainForm::ShowOptions()
{
    FrmVolbyy->Fill();
    FrmVolbyy->exec();
    ConditionalOutputRedraw();
}

void TMainForm::ShowOutputTransforms(int type)
{
    // A type of 0 or more selects that transformation type and item 0 of PovolitTransformace.
    // kTransformOff selects item 1. Any other negative value opens the dialog unchanged.
    if (type >= 0) {
        FrmTr1->TypTransformaci->SetItemIndex(type);
        FrmTr1->PovolitTransformace->SetItemIndex(0);
    } else if (type == kTransformOff) {
        FrmTr1->PovolitTransformace->SetItemIndex(1);
    }
    FrmTr1->exec();
}

void TMainForm::ShowVertexListing()
{
    if (!CanListVertices(Scene)) {
        Prompts.Error(kNoMainObjectGiven);
        return;
    }
    FrmObjekt->Fill();
    FrmObjekt->exec();
}

void TMainForm::AskRuler()
{
    // The answer sets ShowRuler. Both menu checks are refreshed so they match the settings.
    Scene.Settings.ShowRuler = Prompts.Confirm("Přejete si zobrazit pravítko?");
    SetMenuCheck(QStringLiteral("Pravitko1"), Scene.Settings.ShowRuler);
    SetMenuCheck(QStringLiteral("VyslednyIFS1"), Scene.Settings.ShowResultingIfs);
}

void TMainForm::ShowInformation()
{
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    // The stamp is the date in the locale's short format and the time in its long format, joined
    // by a space.
    const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                          locale.toString(now.time(), QLocale::LongFormat);
    FrmHelpp->ShowFixedPitch(Q(InfoListing(Scene, stamp.toStdString())));
}

void TMainForm::SaveEditPicture() { SavePicture(EditForm->Canvas()); }
void TMainForm::SaveOutputPicture() { SavePicture(OutputForm->Canvas()); }

void TMainForm::SavePicture(const RasterCanvas& canvas)
{
    TFileChoice choice;
    choice.Title = "Zadejte jméno obrázku";
    choice.Filter = "Bitmapové soubory BMP|*.bmp";
    const auto name = Prompts.ChooseSaveFile(choice);
    if (!name) return;
    // No extension is added: the name is used as typed. The file is written
    // beside the old one and swapped in, so a failure leaves that untouched.
    const TWriteResult written = WriteBmpFile(*name, canvas);
    if (!written.ok) Prompts.DefaultError(written.error);
}

void TMainForm::RecordSceneChange()
{
    // A change with no named step is recorded under the default name. The name is used once and
    // then cleared, so it cannot label a later change.
    const QString name = stepName_.isEmpty() ? QStringLiteral("Úprava scény") : stepName_;
    stepName_.clear();
    History.Record(Scene, name.toStdString());
    UpdateDocumentStatus();
}

void TMainForm::Undo()
{
    if (!History.CanUndo()) return;
    // An unfinished edit operation is abandoned before the scene is replaced from history; the
    // counters and the picture are then refreshed to match.
    EditForm->AbandonOperation();
    History.Undo(Scene);
    EditForm->ShowCounters();
    EditForm->ButtonRedrawClick();
    UpdateDocumentStatus();
}

void TMainForm::Redo()
{
    if (!History.CanRedo()) return;
    EditForm->AbandonOperation();
    History.Redo(Scene);
    EditForm->ShowCounters();
    EditForm->ButtonRedrawClick();
    UpdateDocumentStatus();
}

void TMainForm::UpdateDocumentStatus()
{
    if (!DocumentStatus) return;  // still being built
    // An unnamed document shows "bez názvu"; otherwise the label shows only the file name, with "
    // *" when modified, and the tooltip shows the full path.
    const QString file = Scene.DocumentFileName.empty()
                             ? QStringLiteral("bez názvu")
                             : QFileInfo(Q(Scene.DocumentFileName)).fileName();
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
        // A disabled control gets an empty status tip, so no stale step name is shown.
        const QString tip = r.enabled ? r.tip : QString();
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

void TMainForm::DocumentOpened(const std::string& path)
{
    // the open itself can be undone; the opened file is the saved state
    History.Record(Scene, "Otevřít");
    History.MarkSaved();
    NoteRecentFile(path);
    UpdateDocumentStatus();
}

void TMainForm::DocumentSaved(const std::string& path)
{
    History.MarkSaved();
    NoteRecentFile(path);
    UpdateDocumentStatus();
}

void TMainForm::DocumentRenewed()
{
    // A new document is likewise a recorded step that counts as saved.
    History.Record(Scene, "Nový");
    History.MarkSaved();
    UpdateDocumentStatus();
}

void TMainForm::FitOutput()
{
    // Fitting needs a transformation, the same check the probability dialog uses.
    if (!CanEditProbabilities(Scene)) {
        Prompts.Error(kNoTransformationGiven);
        return;
    }
    const TOutputTransformControls controls = FrmTr1->Controls();
    const TOutputTransformParams params = ParamsFromControls(controls);
    // The output transform parameters take part only when the controls enable them; a null extent
    // means there is nothing to fit.
    const auto extent = AttractorExtent(Scene, controls.Enabled() ? &params : nullptr);
    if (!extent) {
        Prompts.Information(kNothingToFit);
        return;
    }
    // FittedView also gets the current zoom. Its zoom and pan replace the scene's output view
    // before the redraw.
    const TOutputView view = FittedView(*extent, Scene.OutputZoom);
    Scene.OutputZoom = view.Zoom;
    Scene.OutputPanX = view.PanX;
    Scene.OutputPanY = view.PanY;
    OutputForm->ButtonRedrawClick();
}

void TMainForm::ShowEntityParameters(int slot)
{
    // Slot 1 is the main object, which this command refuses.
    if (slot == 1) {
        Prompts.Error("Se základním objektem nelze provést tuto operaci!");
        return;
    }
    if (const auto refusal = EntityRefusal(Scene)) {
        Prompts.Error(*refusal);
        return;
    }
    // An out-of-range slot falls back to the marked entity when that is a valid non-main one,
    // otherwise to slot 2. For example, slot 0 with entity 3 marked and 5 entities opens slot 3.
    if (slot < 2 || slot > Scene.EntityCount) {
        const int marked = EditForm->Session().MarkedEntity;
        slot = marked >= 2 && marked <= Scene.EntityCount ? marked : 2;
    }
    EntityParametersDialog->Execute(slot);
}

void TMainForm::BuildRecentFilesMenu()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The list is kept in a tramelo folder under the user's generic config location.
    RecentFilesPath = folder + QStringLiteral("/tramelo/") + QString::fromLatin1(kRecentFilesName);
    RecentFiles = ReadRecentFiles(RecentFilesPath.toStdString());
    RecentFilesMenu = new QMenu(QStringLiteral("&Poslední soubory"), this);
    RecentFilesMenu->setObjectName(QStringLiteral("PosledniSoubory1"));
    RecentFilesMenu->menuAction()->setStatusTip(QStringLiteral("Dokumenty otevřené nebo uložené naposledy"));
    // filled when it opens, so the list is always the current one
    connect(RecentFilesMenu, &QMenu::aboutToShow, this, &TMainForm::FillRecentFilesMenu);
    // The submenu goes just above the exit item, with a separator before that item, in whichever
    // menu holds it. Without a Konec1 action, or if its parent is not a menu, the submenu is never
    // shown.
    if (QAction* exit = Action(QStringLiteral("Konec1"))) {
        QMenu* file = qobject_cast<QMenu*>(exit->parent());
        if (file) {
            file->insertMenu(exit, RecentFilesMenu);
            file->insertSeparator(exit);
        }
    }
}

void TMainForm::FillRecentFilesMenu()
{
    RecentFilesMenu->clear();
    if (RecentFiles.empty()) {
        // An empty list shows one disabled placeholder item.
        RecentFilesMenu->addAction(QStringLiteral("(žádné)"))->setEnabled(false);
        return;
    }
    int number = 1;
    for (const std::string& file : RecentFiles) {
        const QString path = Q(file);
        // Items are numbered from 1 with an accelerator, so the first reads "&1 " followed by its
        // path.
        QAction* a = RecentFilesMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(path));
        a->setStatusTip(path);
        connect(a, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    }
}

void TMainForm::NoteRecentFile(const std::string& path)
{
    // The file is stored by its absolute path.
    RecentFiles = WithRecentFile(RecentFiles, QFileInfo(Q(path)).absoluteFilePath().toStdString());
    // a list that cannot be kept is no reason to bother anyone
    WriteRecentFiles(RecentFilesPath.toStdString(), RecentFiles);
}

void TMainForm::OpenRecentFile(const QString& path)
{
    // A file that no longer exists is removed from the list, the list is rewritten and the user is
    // told; nothing is opened.
    if (!QFileInfo(path).isFile()) {
        RecentFiles = WithoutFile(RecentFiles, path.toStdString());
        WriteRecentFiles(RecentFilesPath.toStdString(), RecentFiles);
        Prompts.Information(MissingRecentFileMessage(path.toStdString()));
        return;
    }
    NameNextStep(QStringLiteral("Otevřít"));
    Guarded([&] { DocumentCommands(*this).OpenFile(path.toStdString()); });
}

namespace {

// The one local file of a drop, when it is a document or a FractInt file.
QString DroppedFile(const QMimeData* data)
{
    // Exactly one local URL is accepted. Several files, remote URLs or no URLs give an empty path.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
    const QString path = data->urls().front().toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix is compared in lower case, so "A.IFS" passes.
    return suffix == QStringLiteral("trm") || suffix == QStringLiteral("ifs") ? path : QString();
}

}  // namespace

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag that is not accepted here is refused, and dropEvent is not reached for it.
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // the questions and dialogs come after the drop has ended
    QTimer::singleShot(0, this, [this, path] { OpenDroppedFile(path); });
}

void TMainForm::OpenDroppedFile(const QString& path)
{
    // .ifs files go through the import command; anything else, which DroppedFile limits to .trm,
    // is opened as a document.
    if (QFileInfo(path).suffix().toLower() == QStringLiteral("ifs")) {
        NameNextStep(QStringLiteral("Import"));
        Guarded([&] { RunImportCommand(*this, path.toStdString()); });
    } else {
        NameNextStep(QStringLiteral("Otevřít"));
        Guarded([&] { DocumentCommands(*this).OpenFile(path.toStdString()); });
    }
}

}  // namespace tramelo
