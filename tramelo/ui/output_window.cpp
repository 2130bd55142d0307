/*
 * Builds the output window: a button panel above a scroll area that shows a PictureView of the
 * window's own RasterCanvas. The attractor of main_.Scene is drawn into that canvas. Drawing takes
 * its options from the IFS options dialog and the output-transformation dialog through MainWindow,
 * so both dialogs must exist before the first draw. Commands that can fail go through
 * MainWindow::Guarded.
 */
#include "ui/output_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/attractor_renderer.h"
#include "ui/glyphs.h"
#include "ui/ifs_options_dialog.h"
#include "ui/main_window.h"
#include "ui/output_transformation_dialog.h"
#include "ui/picture_view.h"
#include "ui/radio_group.h"

namespace tramelo {

namespace {

QToolButton* ToolButton(QWidget* parent, const char* name, const char* glyph, const char* hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    // Fixed 25 by 25 buttons with 20 by 20 icons keep the panel row at a constant height.
    b->setFixedSize(25, 25);
    b->setIcon(Glyph(QString::fromLatin1(glyph)));
    b->setIconSize(QSize(20, 20));
    b->setToolTip(QString::fromUtf8(hint));
    return b;
}

// Two stacked labels that title a push button, as "Počet" / "iterací:".
QWidget* TitledButton(QWidget* parent, const char* top, const char* bottom, QPushButton* button)
{
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    grid->addWidget(new QLabel(QString::fromUtf8(top), box), 0, 0);
    grid->addWidget(new QLabel(QString::fromUtf8(bottom), box), 1, 0);
    grid->addWidget(button, 0, 1, 2, 1);
    // The minimum size is pinned to the size hint so the panel's row cannot squeeze the two labels
    // or the button.
    box->setMinimumSize(box->sizeHint());
    return box;
}

}  // namespace

OutputWindow::OutputWindow(MainWindow& main) : QWidget(nullptr), main_(main), canvas_(kPictureWidth, kPictureHeight)
{
    setObjectName(QStringLiteral("OutputWindow"));
    setWindowTitle(QStringLiteral("Výstupní okno"));
    setToolTip(QStringLiteral("Změna velikosti výstupního okna"));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("buttonPanel"));
    savePictureButton = ToolButton(panel, "savePictureButton", "save-picture", "Uložení okna do souboru typu BMP");
    ButtonRedraw = ToolButton(panel, "ButtonRedraw", "redraw", "Překreslení okna");
    ButtonHelp = ToolButton(panel, "ButtonHelp", "help", "Popis funkcí tohoto okna");
    ButtonHelp->setCursor(Qt::WhatsThisCursor);
    redrawGroup = new RadioGroup(QStringLiteral("redrawGroup"), QStringLiteral("Překreslovat"),
                                 {QStringLiteral("&ANO"), QStringLiteral("&NE")}, 2, 1, panel);
    redrawGroup->setToolTip(QStringLiteral("Zapnutí nebo vypnutí automatického překreslování tohoto okna"));
    redrawGroup->setMinimumSize(redrawGroup->sizeHint());
    iterationCountButton = new QPushButton(panel);
    iterationCountButton->setObjectName(QStringLiteral("iterationCountButton"));
    iterationCountButton->setToolTip(QStringLiteral("Změna počtu iterací"));
    iterationCountButton->setFixedWidth(56);
    startIterationCountButton = new QPushButton(panel);
    startIterationCountButton->setObjectName(QStringLiteral("startIterationCountButton"));
    startIterationCountButton->setToolTip(QStringLiteral("Změna počtu startovních iterací"));
    startIterationCountButton->setFixedWidth(56);

    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(4);
    row->addWidget(savePictureButton);
    row->addWidget(ButtonRedraw);
    row->addWidget(ButtonHelp);
    row->addWidget(redrawGroup);
    row->addWidget(TitledButton(panel, "Počet", "iterací:", iterationCountButton));
    row->addWidget(TitledButton(panel, "Startovních", "iterací", startIterationCountButton));
    row->addStretch(1);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    pictureView = new PictureView(canvas_, scrollArea);
    pictureView->setObjectName(QStringLiteral("pictureView"));
    scrollArea->setWidget(pictureView);
    // The window is not visible yet, so CentreOn keeps the point, and PictureView scrolls to it
    // when first shown.
    pictureView->CentreOn({kOriginX, kOriginY});  // the attractor is drawn around the origin

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(scrollArea, 1);

    connect(savePictureButton, &QToolButton::clicked, this,
            [this] { main_.Guarded([&] { main_.SaveOutputPicture(); }); });
    // Saving and redrawing run inside Guarded; the help button opens its page directly.
    connect(ButtonRedraw, &QToolButton::clicked, this, [this] { main_.Guarded([&] { ButtonRedrawClick(); }); });
    connect(ButtonHelp, &QToolButton::clicked, this, [this] { main_.ShowHelpPage(QStringLiteral("Výstupní okno")); });
    // Both count buttons open the same options dialog.
    connect(iterationCountButton, &QPushButton::clicked, this, [this] { main_.Guarded([&] { main_.ShowOptions(); }); });
    connect(startIterationCountButton, &QPushButton::clicked, this,
            [this] { main_.Guarded([&] { main_.ShowOptions(); }); });
    // Reads main_.Scene, so the scene reference must already be bound when this window is built.
    ShowIterationCounts();
}

void OutputWindow::ButtonRedrawClick()
{
    TDrawOptions options;
    // Colour, check and arithmetic modes are the current radio indexes of the IFS options dialog.
    // main_.ifsOptionsDialog and main_.outputTransformationDialog must already exist when this
    // runs.
    options.ColourMode = main_.ifsOptionsDialog->BarvyIFS->ItemIndex();
    options.CheckMode = main_.ifsOptionsDialog->Kontroly->ItemIndex();
    options.Arithmetic = main_.ifsOptionsDialog->Aritmetika->ItemIndex();
    const TOutputTransformControls transform = main_.outputTransformationDialog->Controls();
    // Enabled() and ParamsFromControls read the same snapshot, so the switch and the parameters
    // come from one moment.
    options.TransformEnabled = transform.Enabled();
    options.Transform = ParamsFromControls(transform);
    // a drawing ended by a fault keeps its pixels: show them either way
    struct Repaint {
        QWidget* view;
        ~Repaint() { view->update(); }
    } repaint{pictureView};
    // Draws into canvas_. The Repaint guard above schedules the view update even when this throws.
    DrawAttractor(main_.Scene, options, canvas_, main_.Prompts);
}

void OutputWindow::Redraw()
{
    // Index 0 is the first item, ANO. With NE selected nothing is drawn and the previous picture
    // stays.
    if (redrawGroup->ItemIndex() == 0) ButtonRedrawClick();
}

void OutputWindow::ShowIterationCounts()
{
    // The texts are set only here, so this must run again after the scene's iteration settings
    // change for the buttons to follow.
    iterationCountButton->setText(QString::number(main_.Scene.Settings.MaxIterations));
    startIterationCountButton->setText(QString::number(main_.Scene.Settings.StartIterations));
}

}  // namespace tramelo
