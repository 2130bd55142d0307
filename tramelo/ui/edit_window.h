#pragma once
// The edit window: button bar, counters and the 2048 x 1536 edit picture in
// a scroll box. Mouse events go to the editing session; the window shows the
// picture and the state the session reports.
#include <QString>
#include <QWidget>
#include <memory>

#include "model/edit_session.h"
#include "model/raster_canvas.h"
#include "ui/qt_text_hook.h"

class QLineEdit;
class QScrollArea;
class QToolButton;

namespace tramelo {

class MainWindow;
class PictureView;
struct TScene;

// The entry operations of the editing session, as the palette and the menu name them.
enum class EntityCommand {
    NewObject,
    Copy,
    Move,
    Delete,
    Scale,
    ScaleCopy,
    ScaleX,
    ScaleXCopy,
    ScaleY,
    ScaleYCopy,
    MirrorS,
    MirrorSCopy,
    MirrorX,
    MirrorXCopy,
    MirrorY,
    MirrorYCopy,
    Rotate,
    RotateCopy,
    SkewX,
    SkewXCopy,
    SkewY,
    SkewYCopy,
    Color,
};

class EditWindow : public QWidget, private TEditListener {
    Q_OBJECT
public:
    explicit EditWindow(MainWindow& main);
    ~EditWindow() override;

    RasterCanvas& Canvas() { return canvas_; }
    TEditSession& Session() { return session_; }

    // Full redraw of every layer, then the output window's conditional redraw.
    void ButtonRedrawClick();
    // The display toggles: a question, the flag, the menu check mark, a redraw
    // when the window redraws itself.
    void ButtonMrizkaClick();
    void ButtonSouradniceClick();
    void ButtonCislaBoduClick();
    void ButtonCislaTransformaciClick();
    void ButtonIfsClick();
    void ButtonOnOffClick();
    void ButtonKrokClick();
    void ButtonNewObjektClick();
    // Starts an entity operation; the caller has checked the counts.
    void Entry(EntityCommand command);
    // Escape: back to no operation, the rubber line and preview gone.
    void CancelOperation();
    // objectCountEdit and vertexCountEdit as the menu commands refresh them: N and n in 4 characters.
    void ShowCounters();
    // Before the history puts an older scene in place: the operation in
    // progress ends without a redraw (the caller redraws).
    void AbandonOperation();

    QLineEdit* objectCountEdit;
    QLineEdit* vertexCountEdit;
    QLineEdit* EditX;
    QLineEdit* EditY;
    QScrollArea* scrollArea;
    PictureView* pictureView;

private:
    void ToggleFlag(const QString& question, bool& flag, const QString& menuItem);
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    void Image1DoubleClick(Qt::MouseButton button, int x, int y);

    // What the session asks the window to show.
    void CaptionChanged(const std::string& caption) override;
    void PointerShapeChanged(TPointerShape shape) override;
    void EntityCountChanged(const std::string& text) override;
    void VertexCountChanged(const std::string& text) override;
    void PointerPositionChanged(const std::string& x, const std::string& y) override;
    void PictureChanged() override;
    void OutputRedrawRequested() override;

    MainWindow& main_;
    TScene& scene_;
    RasterCanvas canvas_;
    QtTextHook textHook_;
    TEditSession session_;
    int idlePresses_ = 0;  // presses in a row that found no operation in progress
};

}  // namespace tramelo
