#pragma once
// The MDI frame of Tramelo: menus and tool panel built from the command
// table, the edit and output windows, the palettes and every dialog, all
// created once at start in a fixed order.
#include <QMainWindow>
#include <QMap>
#include <exception>
#include <string>
#include <vector>

#include "model/prompts.h"
#include "model/scene.h"
#include "model/scene_history.h"
#include "ui/edit_window.h"

class QAction;
class QCheckBox;
class QLabel;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QToolButton;

namespace tramelo {

class RasterCanvas;
class OutputWindow;
class ViewPalette;
class EditPalette;
class TransformationListingWindow;
class BasePolygonDialog;
class StepDialog;
class HelpWindow;
class AboutDialog;
class ProbabilityDialog;
class TransformationCheckDialog;
class ExportDialog;
class FractIntNameDialog;
class ImportDialog;
class IfsOptionsDialog;
class OutputTransformationDialog;
class EntityParametersDialog;

enum class ViewCommand {
    PanLeft,
    PanRight,
    PanUp,
    PanDown,
    PanUpLeft,
    PanUpRight,
    PanDownLeft,
    PanDownRight,
    Centre,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Redraw,
    Options,
};

enum class WindowToggle { EditPalette, ViewPalette, EditWindow, OutputWindow };

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(TScene& scene, TPrompts& prompts, QWidget* parent = nullptr);
    ~MainWindow() override;

    TScene& Scene;
    TPrompts& Prompts;
    // Undo and redo of the scene, and whether it differs from its document.
    TSceneHistory History;

    EditWindow* editWindow;
    OutputWindow* outputWindow;
    ViewPalette* viewPalette;
    EditPalette* editPalette;
    TransformationListingWindow* transformationListingWindow;
    BasePolygonDialog* basePolygonDialog;
    StepDialog* stepDialog;
    HelpWindow* helpWindow;
    AboutDialog* aboutDialog;
    ProbabilityDialog* probabilityDialog;
    TransformationCheckDialog* transformationCheckDialog;
    ExportDialog* exportDialog;
    FractIntNameDialog* fractIntNameDialog;
    ImportDialog* importDialog;
    IfsOptionsDialog* ifsOptionsDialog;
    OutputTransformationDialog* outputTransformationDialog;

    QMdiArea* MdiArea;
    QMdiSubWindow* EditSubWindow;
    QMdiSubWindow* OutputSubWindow;
    QCheckBox* CheckBoxEdit;
    QCheckBox* CheckBoxZobraz;
    QCheckBox* CheckBoxEditWindow;
    QCheckBox* CheckBoxOutputWindow;

    // The frame maximised, the edit and output windows and both palettes shown.
    void ShowAtStart();

    // Every window of the program in the order it was created, the frame first.
    const std::vector<QWidget*>& Windows() const { return windows_; }
    QAction* Action(const QString& name) const { return actions_.value(name); }
    QToolButton* ToolButton(const QString& name) const;

    // Runs one command; a fault or other failure ends it in the default error box.
    // Whatever it changed in the scene becomes one step of the history.
    template <typename F>
    void Guarded(F&& command)
    {
        try {
            command();
        } catch (const std::exception& e) {
            Prompts.DefaultError(e.what());
        }
        RecordSceneChange();
    }
    // The name the next recorded step takes ("Přesun", "Import"); a command
    // that changed nothing leaves no step.
    void NameNextStep(const QString& name) { stepName_ = name; }
    void RecordSceneChange();
    void Undo();
    void Redo();
    // The status bar's document name with its modified mark, the undo and
    // redo items and buttons with the operation in their status text.
    void UpdateDocumentStatus();
    QLabel* DocumentStatus = nullptr;

    // What the document commands report.
    void DocumentOpened(const std::string& path);
    void DocumentSaved(const std::string& path);
    void DocumentRenewed();

    // "Přizpůsobit výstup": the output zoom and shift fitted to the attractor, then a drawing.
    void FitOutput();
    // "Parametry entity" for slot `slot`, or (0) for the entity marked last or the first one.
    void ShowEntityParameters(int slot = 0);
    EntityParametersDialog* entityParametersDialog = nullptr;

    // "Poslední soubory": kept in the user's configuration folder.
    QString RecentFilesPath;
    std::vector<std::string> RecentFiles;
    QMenu* RecentFilesMenu = nullptr;
    void OpenRecentFile(const QString& path);
    // A dropped file: a document opens, a FractInt file starts the import.
    void OpenDroppedFile(const QString& path);
    // The exit commands close after their own questions, without "Uložit změny?".
    void CloseWithoutQuestion();

    // The editing palette's buttons: each checks the counts, then starts the entry.
    void RunEntityCommand(EntityCommand command);
    // The menu's copying entries: need a main object, refresh the counters either way.
    void RunCopyingEntry(EntityCommand command);
    void RunViewCommand(ViewCommand command);
    void ConditionalOutputRedraw();
    void ShowHelpPage(const QString& title);
    void SetMenuCheck(const QString& name, bool checked);

    void Exit();
    void ToggleWindow(WindowToggle which);
    void SaveEditPicture();
    void SaveOutputPicture();
    void ShowInformation();
    // Fill the options dialog, show it, then the output window's conditional redraw.
    void ShowOptions();
    // Select transformation `type` (0..17) and switch it on, switch it off
    // (kTransformOff) or leave both as they are (kTransformKept); then show the dialog.
    static constexpr int kTransformOff = -1;
    static constexpr int kTransformKept = -2;
    void ShowOutputTransforms(int type);
    void ShowVertexListing();
    void AskRuler();
    void Cascade();
    void Tile();
    void ArrangeIcons();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildToolPanel();
    QCheckBox* WindowCheckBox(WindowToggle which) const;
    void WindowCheckChanged(WindowToggle which, bool checked);
    void SavePicture(const RasterCanvas& canvas);
    template <typename T>
    T* Created(T* window);

    void BuildRecentFilesMenu();
    void FillRecentFilesMenu();
    void NoteRecentFile(const std::string& path);

    QString stepName_;
    bool closingByCommand_ = false;
    QWidget* toolPanel_ = nullptr;
    std::vector<QWidget*> windows_;
    QMap<QString, QAction*> actions_;
};

}  // namespace tramelo
