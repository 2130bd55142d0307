#pragma once
// The MDI frame of Tramelo: menus and tool panel built from the command
// table, the edit and output windows, the palettes and every dialog, all
// created once at start in a fixed order.
#include <QMainWindow>
#include <QMap>
#include <exception>
#include <vector>

#include "model/prompts.h"
#include "model/scene.h"
#include "ui/edit_form.h"

class QAction;
class QCheckBox;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;

namespace tramelo {

class RasterCanvas;
class TOutputForm;
class TZmenaPohleduForm;
class TEditacniMenuForm;
class TFrmTrans;
class TFrmObjekt;
class TFrmKrokk;
class TFrmHelpp;
class TFrmAboutt;
class TFrmPravdd;
class TFrmCheckk;
class TFrmExportt;
class TFrmFractInt;
class TFrmImportt;
class TFrmVolbyy;
class TFrmTr1;

enum class TViewCommand {
    PanLeft, PanRight, PanUp, PanDown, PanUpLeft, PanUpRight, PanDownLeft, PanDownRight,
    Centre, ZoomIn, ZoomOut, ZoomReset, Redraw, Options,
};

enum class TWindowToggle { EditPalette, ViewPalette, EditWindow, OutputWindow };

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(TScene& scene, TPrompts& prompts, QWidget* parent = nullptr);
    ~TMainForm() override;

    TScene& Scene;
    TPrompts& Prompts;

    TEditForm* EditForm;
    TOutputForm* OutputForm;
    TZmenaPohleduForm* ZmenaPohleduForm;
    TEditacniMenuForm* EditacniMenuForm;
    TFrmTrans* FrmTrans;
    TFrmObjekt* FrmObjekt;
    TFrmKrokk* FrmKrokk;
    TFrmHelpp* FrmHelpp;
    TFrmAboutt* FrmAboutt;
    TFrmPravdd* FrmPravdd;
    TFrmCheckk* FrmCheckk;
    TFrmExportt* FrmExportt;
    TFrmFractInt* FrmFractInt;
    TFrmImportt* FrmImportt;
    TFrmVolbyy* FrmVolbyy;
    TFrmTr1* FrmTr1;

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
    template <typename F>
    void Guarded(F&& command)
    {
        try {
            command();
        } catch (const std::exception& e) {
            Prompts.DefaultError(e.what());
        }
    }

    // The editing palette's buttons: each checks the counts, then starts the entry.
    void RunEntityCommand(TEntityCommand command);
    // The menu's copying entries: need a main object, refresh the counters either way.
    void RunCopyingEntry(TEntityCommand command);
    void RunViewCommand(TViewCommand command);
    void ConditionalOutputRedraw();
    void ShowHelpPage(const QString& title);
    void SetMenuCheck(const QString& name, bool checked);

    void Exit();
    void ToggleWindow(TWindowToggle which);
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

private:
    void BuildToolPanel();
    QCheckBox* WindowCheckBox(TWindowToggle which) const;
    void WindowCheckChanged(TWindowToggle which, bool checked);
    void SavePicture(const RasterCanvas& canvas);
    template <typename T>
    T* Created(T* window);

    QWidget* toolPanel_ = nullptr;
    std::vector<QWidget*> windows_;
    QMap<QString, QAction*> actions_;
};

}  // namespace tramelo
