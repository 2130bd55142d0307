/*
 * Builds the edit window and routes the picture's mouse events into the TEditSession, which
 * answers through the TEditListener overrides below. Those overrides set the caption, cursor,
 * counters, coordinates and repaints. The toolbar toggles ask a yes/no question, store the answer
 * in the scene settings, mirror it as a menu check mark and redraw only when automatic redrawing
 * is on. Palette and menu commands reach the session through Entry. Each mouse press is first
 * named as a history step and then handled inside main_.Guarded.
 */
#include "ui/edit_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/edit_step_names.h"
#include "model/number_text.h"
#include "model/prompts.h"
#include "model/scene.h"
#include "ui/glyphs.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"
#include "ui/step_dialog.h"

namespace tramelo {

namespace {

// Shown only until the session reports its first caption through CaptionChanged.
const char* const kIdleCaption = "Editační okno - neprovádí se žádná operace";

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Members are built in declaration order: canvas_ and textHook_ exist before session_, which
// receives the canvas and this window as its listener.
EditWindow::EditWindow(MainWindow& main)
    : QWidget(nullptr),
      main_(main),
      scene_(main.Scene),
      canvas_(kPictureWidth, kPictureHeight),
      session_(main.Scene, canvas_, main.Prompts, this)
{
    setObjectName(QStringLiteral("EditWindow"));
    setWindowTitle(QString::fromUtf8(kIdleCaption));
    canvas_.SetTextHook(&textHook_);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("buttonPanel"));
    // Fixed height for the panel: buttons sit at y = 8 and are 25 px tall.
    panel->setFixedHeight(44);
    // Each entry carries a pointer to the member function that its button calls, so one loop can
    // create all nine buttons.
    const struct {
        const char* name;
        int left;
        const char* glyph;
        const char* hint;
        void (EditWindow::*click)();
    } buttons[] = {
        {"ButtonMrizka", 8, "grid", "Zobrazení bodové mřížky", &EditWindow::ButtonMrizkaClick},
        {"ButtonSouradnice", 32, "axes", "Zobrazení souřadných os", &EditWindow::ButtonSouradniceClick},
        {"ButtonCislaBodu", 56, "point-numbers", "Zobrazení čísel bodů", &EditWindow::ButtonCislaBoduClick},
        {"ButtonCislaTransformaci", 80, "transform-numbers", "Zobrazení čísel transformací",
         &EditWindow::ButtonCislaTransformaciClick},
        {"ButtonKrok", 112, "grid-step", "Nastavení kroku bodové mřížky", &EditWindow::ButtonKrokClick},
        {"ButtonIfs", 144, "fractal", "Zobrazení fraktálu", &EditWindow::ButtonIfsClick},
        {"ButtonNewObjekt", 176, "create", "Vytvoření nového hlavního objektu", &EditWindow::ButtonNewObjektClick},
        {"ButtonRedraw", 208, "redraw", "Překreslení okna", &EditWindow::ButtonRedrawClick},
        {"ButtonOnOff", 232, "on-off", "Povolení/Zákaz překreslení okna", &EditWindow::ButtonOnOffClick},
    };
    for (const auto& b : buttons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoRaise(true);
        button->setGeometry(b.left, 8, 25, 25);
        button->setIcon(Glyph(QString::fromLatin1(b.glyph)));
        button->setIconSize(QSize(20, 20));
        button->setToolTip(QString::fromUtf8(b.hint));
        // The member pointer is captured by value for each button and called through this inside
        // Guarded. The help button below is not guarded.
        connect(button, &QToolButton::clicked, this,
                [this, click = b.click] { main_.Guarded([&] { (this->*click)(); }); });
    }
    auto* help = new QToolButton(panel);
    help->setObjectName(QStringLiteral("ButtonHelp"));
    help->setAutoRaise(true);
    help->setGeometry(264, 8, 25, 25);
    help->setIcon(Glyph(QStringLiteral("help")));
    help->setIconSize(QSize(20, 20));
    help->setToolTip(QStringLiteral("Popis funkcí tohoto okna"));
    help->setCursor(Qt::WhatsThisCursor);
    connect(help, &QToolButton::clicked, this, [this] { main_.ShowHelpPage(QStringLiteral("Editační okno")); });

    // The counters: a label above each read-only box, laid out from x = 296.
    auto* counters = new QWidget(panel);
    // Two rows: the labels in row 0 and their boxes in row 1, one column per counter.
    auto* grid = new QGridLayout(counters);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(7);
    const struct {
        const char* label;
        const char* box;
        const char* hint;
        int width;
    } boxes[] = {
        {"Počet objektů:", "objectCountEdit", "Zobrazení počtu objektů", 65},
        {"Počet vrcholů:", "vertexCountEdit", "Zobrazení počtu vrcholů hlavního objektu", 65},
        {"X:", "EditX", "Zobrazení X-ové souřadnice", 65},
        {"Y:", "EditY", "Zobrazení Y-ové souřadnice", 65},
    };
    // Kept in table order so that indices 0 to 3 match the four public fields assigned just after
    // the loop.
    QLineEdit* made[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf8(boxes[i].label), counters);
        auto* box = new QLineEdit(counters);
        box->setObjectName(QString::fromLatin1(boxes[i].box));
        box->setReadOnly(true);
        // Shown, never typed into: without the focus they cannot take the
        // menu's Ctrl+C and Ctrl+A as copy and select-all.
        box->setFocusPolicy(Qt::NoFocus);
        box->setToolTip(QString::fromUtf8(boxes[i].hint));
        box->setFixedWidth(boxes[i].width);
        box->setFixedHeight(22);
        grid->addWidget(label, 0, i);
        grid->addWidget(box, 1, i);
        made[i] = box;
    }
    objectCountEdit = made[0];
    vertexCountEdit = made[1];
    EditX = made[2];
    EditY = made[3];
    // Only the object count starts with a value; the other boxes stay empty until the session
    // reports.
    objectCountEdit->setText(QStringLiteral("0"));
    // Starts just right of the help button, which ends at 264 + 25 = 289.
    counters->move(296, 0);
    counters->adjustSize();
    // The counters are positioned by hand rather than by a layout, so this minimum width (296 +
    // counter width + 8 px margin) keeps the outer layout from clipping them.
    panel->setMinimumWidth(296 + counters->width() + 8);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // The view paints canvas_ directly. setWidget makes the scroll area its parent.
    pictureView = new PictureView(canvas_, scrollArea);
    pictureView->setObjectName(QStringLiteral("pictureView"));
    scrollArea->setWidget(pictureView);
    pictureView->CentreOn({kOriginX, kOriginY});  // a new scene is drawn around the origin
    connect(pictureView, &PictureView::MouseDown, this, &EditWindow::Image1MouseDown);
    connect(pictureView, &PictureView::MouseMove, this, &EditWindow::Image1MouseMove);
    connect(pictureView, &PictureView::DoubleClicked, this, &EditWindow::Image1DoubleClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    // A stretch of 1 gives all extra height to the picture, while the panel keeps its fixed 44 px.
    layout->addWidget(scrollArea, 1);
}

EditWindow::~EditWindow() = default;

void EditWindow::ButtonRedrawClick() { session_.FullRedraw(); }

// The flag takes the answer rather than being inverted, so answering no turns it off whatever it
// was before. When automatic redraw is off, the change shows only at the next redraw.
void EditWindow::ToggleFlag(const QString& question, bool& flag, const QString& menuItem)
{
    flag = main_.Prompts.Confirm(question.toStdString());
    main_.SetMenuCheck(menuItem, flag);
    if (scene_.Settings.RedrawEditWindow) ButtonRedrawClick();
}

void EditWindow::ButtonMrizkaClick()
{
    ToggleFlag(QStringLiteral("Přejete si zobrazit bodovou mřížku?"), scene_.Settings.ShowGrid,
               QStringLiteral("Mrizku1"));
}

void EditWindow::ButtonSouradniceClick()
{
    ToggleFlag(QStringLiteral("Přejete si zobrazit souřadné osy?"), scene_.Settings.ShowAxes, QStringLiteral("Osy1"));
}

void EditWindow::ButtonCislaBoduClick()
{
    ToggleFlag(QStringLiteral("Přejete si zobrazit čísla bodů?"), scene_.Settings.ShowPointNumbers,
               QStringLiteral("Cislabodu1"));
}

void EditWindow::ButtonCislaTransformaciClick()
{
    ToggleFlag(QStringLiteral("Přejete si zobrazit čísla transformací?"), scene_.Settings.ShowTransformNumbers,
               QStringLiteral("Cislatransformaci1"));
}

void EditWindow::ButtonIfsClick()
{
    ToggleFlag(QStringLiteral("Přejete si zobrazit výsledný fraktál (IFS)?"), scene_.Settings.ShowResultingIfs,
               QStringLiteral("VyslednyIFS1"));
}

// No menu check mark here. Turning redraw on repaints at once, so changes made while it was off
// become visible.
void EditWindow::ButtonOnOffClick()
{
    scene_.Settings.RedrawEditWindow = main_.Prompts.Confirm("Má se editační okno automaticky překreslovat?");
    if (scene_.Settings.RedrawEditWindow) ButtonRedrawClick();
}

void EditWindow::ButtonKrokClick()
{
    // Whatever the step dialog returns becomes the grid step; no range is checked here.
    scene_.Settings.GridStep = main_.stepDialog->Run();
    if (scene_.Settings.RedrawEditWindow) ButtonRedrawClick();
}

// The step is named before the session acts, so the history entry carries this label. Entry's
// NewObject case skips the naming.
void EditWindow::ButtonNewObjektClick()
{
    main_.NameNextStep(QStringLiteral("Vytvoření základního objektu"));
    session_.ButtonNewObjektClick();
}

// The switch lists every enumerator and has no default. A new EntityCommand would silently do
// nothing until a case is added here.
void EditWindow::Entry(EntityCommand command)
{
    TEditSession& s = session_;
    switch (command) {
    case EntityCommand::NewObject: s.ButtonNewObjektClick(); break;
    case EntityCommand::Copy: s.EntityCopy(); break;
    case EntityCommand::Move: s.EntityMove(); break;
    case EntityCommand::Delete: s.EntityDelete(); break;
    case EntityCommand::Scale: s.EntityScale(); break;
    case EntityCommand::ScaleCopy: s.EntityScaleCopy(); break;
    case EntityCommand::ScaleX: s.EntityScaleX(); break;
    case EntityCommand::ScaleXCopy: s.EntityScaleXCopy(); break;
    case EntityCommand::ScaleY: s.EntityScaleY(); break;
    case EntityCommand::ScaleYCopy: s.EntityScaleYCopy(); break;
    case EntityCommand::MirrorS: s.EntityMirrorS(); break;
    case EntityCommand::MirrorSCopy: s.EntityMirrorSCopy(); break;
    case EntityCommand::MirrorX: s.EntityMirrorX(); break;
    case EntityCommand::MirrorXCopy: s.EntityMirrorXCopy(); break;
    case EntityCommand::MirrorY: s.EntityMirrorY(); break;
    case EntityCommand::MirrorYCopy: s.EntityMirrorYCopy(); break;
    case EntityCommand::Rotate: s.EntityRotate(); break;
    case EntityCommand::RotateCopy: s.EntityRotateCopy(); break;
    case EntityCommand::SkewX: s.EntitySkewX(); break;
    case EntityCommand::SkewXCopy: s.EntitySkewXCopy(); break;
    case EntityCommand::SkewY: s.EntitySkewY(); break;
    case EntityCommand::SkewYCopy: s.EntitySkewYCopy(); break;
    case EntityCommand::Color: s.EntityColor(); break;
    }
}

void EditWindow::CancelOperation() { session_.CancelOperation(); }

// Reads the counts straight from the scene, unlike EntityCountChanged and VertexCountChanged,
// which show text the session has already formatted.
void EditWindow::ShowCounters()
{
    objectCountEdit->setText(Q(FormatInt(scene_.EntityCount, 4)));
    vertexCountEdit->setText(Q(FormatInt(scene_.VertexCount, 4)));
}

void EditWindow::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    // Any button other than left or right, including extra side buttons, counts as Middle.
    const TMouseButton b = button == Qt::LeftButton    ? TMouseButton::Left
                           : button == Qt::RightButton ? TMouseButton::Right
                                                       : TMouseButton::Middle;
    // Counts presses in a row that find the session idle. Example: a press that starts an
    // operation gives 1, and the press that ends it finds the session busy and gives 0, so a
    // double-click event arriving then is refused. Two idle presses give 2, the minimum
    // Image1DoubleClick accepts.
    idlePresses_ = session_.EditState == esIdle ? idlePresses_ + 1 : 0;
    // the click is one step of the history, named after what it completes
    main_.NameNextStep(Q(EditStepName(session_.EditState, session_.EditOperation, session_.CopyFirst)));
    main_.Guarded([&] { session_.Image1MouseDown(b, x, y); });
}

void EditWindow::Image1MouseMove(int x, int y)
{
    main_.Guarded([&] { session_.Image1MouseMove(x, y); });
}

void EditWindow::CaptionChanged(const std::string& caption)
{
    setWindowTitle(Q(caption));
    // the caption is the status line of an edit: show it before a long redraw
    if (QWidget* frame = parentWidget()) frame->repaint();
}

void EditWindow::PointerShapeChanged(TPointerShape shape)
{
    // Only three pointer shapes exist; each maps to one Qt cursor.
    switch (shape) {
    case TPointerShape::Arrow: pictureView->setCursor(Qt::ArrowCursor); break;
    case TPointerShape::CrossHair: pictureView->setCursor(Qt::CrossCursor); break;
    case TPointerShape::HandPoint: pictureView->setCursor(Qt::PointingHandCursor); break;
    }
}

void EditWindow::EntityCountChanged(const std::string& text) { objectCountEdit->setText(Q(text)); }
void EditWindow::VertexCountChanged(const std::string& text) { vertexCountEdit->setText(Q(text)); }

void EditWindow::PointerPositionChanged(const std::string& x, const std::string& y)
{
    EditX->setText(Q(x));
    EditY->setText(Q(y));
}

// update only schedules a paint, so several changes in one event merge into a single repaint.
void EditWindow::PictureChanged() { pictureView->update(); }

// Whether the output window actually redraws is left to the main window.
void EditWindow::OutputRedrawRequested() { main_.ConditionalOutputRedraw(); }

void EditWindow::Image1DoubleClick(Qt::MouseButton button, int x, int y)
{
    // Only a double click of its own opens the numbers: not the click that
    // ended an operation followed by another one.
    if (button != Qt::LeftButton || idlePresses_ < 2 || session_.EditState != esIdle) return;
    // Slots below 1 mean no entity lies under the pixel, and nothing opens.
    const int slot = EntityAtPicturePixel(scene_, x, y);
    if (slot < 1) return;
    main_.Guarded([&] { main_.ShowEntityParameters(slot); });
}

// Resets the session fields directly instead of calling CancelOperation, so nothing is erased or
// redrawn here. MarkedEntity -1 stands for no marked entity.
void EditWindow::AbandonOperation()
{
    session_.EditState = esIdle;
    session_.EditOperation = eoNone;
    session_.CopyFirst = false;
    session_.MarkedEntity = -1;
    session_.RubberLineActive = false;
    session_.PreviewDrawn = false;
    pictureView->setCursor(Qt::ArrowCursor);
}

}  // namespace tramelo
