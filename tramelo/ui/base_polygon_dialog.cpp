/*
 * Shows the main object's vertex listing in a tool window: a read-only grid of kVertexListingRows
 * by 3 cells beside a column of seven read-only value boxes. The constructor only builds widgets.
 * Fill computes the listing from the main window's scene with ListVertices and writes it into the
 * grid and the boxes, so the dialog shows stale data until Fill runs again. OK accepts, and help
 * asks the main window for the page of this dialog by its title.
 */
#include "ui/base_polygon_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "model/vertex_listing.h"
#include "ui/fixed_cells.h"
#include "ui/fixed_pitch_font.h"
#include "ui/main_window.h"

namespace tramelo {

namespace {

// Converts a std::string to a QString, reading it as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Qt::Tool makes this a tool window of main. main_ is kept for Fill, which reads the scene, and
// for the help button.
BasePolygonDialog::BasePolygonDialog(MainWindow& main) : QDialog(&main, Qt::Tool), main_(main)
{
    setObjectName(QStringLiteral("BasePolygonDialog"));
    setWindowTitle(QStringLiteral("Seznam vrcholů základního objektu"));

    // The listing carries its own heading row and label column, so row 0 and column 0 are filled
    // by Fill like any other cell.
    listingGrid = new QTableWidget(kVertexListingRows, 3, this);
    listingGrid->setObjectName(QStringLiteral("listingGrid"));
    listingGrid->setToolTip(QStringLiteral("Tabulka se seznamem vrcholů základního objektu"));
    listingGrid->setCursor(Qt::PointingHandCursor);
    // Cells only display the listing; edits would never reach the scene.
    listingGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // the heading row and the first column are ordinary cells of the grid
    listingGrid->horizontalHeader()->hide();
    listingGrid->verticalHeader()->hide();
    listingGrid->verticalHeader()->setDefaultSectionSize(24);
    listingGrid->setFont(FixedPitchFont());
    listingGrid->setColumnWidth(0, 60);
    listingGrid->setColumnWidth(1, 80);
    listingGrid->setColumnWidth(2, 80);
    listingGrid->setMinimumWidth(245);
    listingGrid->setMinimumHeight(337);
    new FixedCells(listingGrid, 1, 1);

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setToolTip(QStringLiteral("Uzavření formuláře"));
    okButton->setCursor(Qt::PointingHandCursor);
    helpButton = new QPushButton(QStringLiteral("&Pomoc"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setToolTip(QStringLiteral("Doplňující informace o tomto formuláři"));
    helpButton->setCursor(Qt::WhatsThisCursor);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpButton, &QPushButton::clicked, this,
            [this] { main_.ShowHelpPage(QStringLiteral("Seznam vrcholů základního objektu")); });

    auto* side = new QGridLayout;
    side->addWidget(okButton, 0, 0, 1, 2);
    side->addWidget(helpButton, 1, 0, 1, 2);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    side->addWidget(bevel, 2, 0, 1, 2);
    // The seven entries follow the order of valueEdits and of the texts array in Fill. A Y entry
    // has no heading and sits on the row after the X entry of its group.
    const struct {
        const char* heading;  // a label on its own line before the box, or nullptr
        const char* label;
        const char* hint;
    } boxes[7] = {
        {"Počet vrcholů:", nullptr, "Celkový počet vrcholů základního objektu"},
        {"Střed objektu:", "X:", "X-ová souřadnice středu základního objektu"},
        {nullptr, "Y:", nullptr},
        {"Minima:", "X:", "Minimální X-ová souřadnice základního objektu"},
        {nullptr, "Y:", "Minimální Y-ová souřadnice základního objektu"},
        {"Maxima:", "X:", "Maximální X-ová souřadnice základního objektu"},
        {nullptr, "Y:", "Maximální Y-ová souřadnice základního objektu"},
    };
    const QFont fixed = FixedPitchFont();
    // Rows 0 to 2 hold OK, help and the bevel line.
    int row = 3;
    for (int i = 0; i < 7; ++i) {
        // row++ gives the heading a row of its own, so the box goes on the next row. For example,
        // entry 0 puts its heading on row 3 and its box on row 4, and entry 1 puts its heading on
        // row 5 and its X box on row 6.
        if (boxes[i].heading) side->addWidget(new QLabel(QString::fromUtf8(boxes[i].heading), this), row++, 0, 1, 2);
        valueEdits[i] = new QLineEdit(this);
        valueEdits[i]->setObjectName(QStringLiteral("valueEdit%1").arg(i));
        valueEdits[i]->setReadOnly(true);
        valueEdits[i]->setFont(fixed);
        valueEdits[i]->setMinimumWidth(90);
        if (boxes[i].hint) valueEdits[i]->setToolTip(QString::fromUtf8(boxes[i].hint));
        if (boxes[i].label) side->addWidget(new QLabel(QString::fromUtf8(boxes[i].label), this), row, 0);
        side->addWidget(valueEdits[i], row++, 1);
    }
    // An empty stretch row under the last box keeps the column packed at the top when the dialog
    // grows.
    side->setRowStretch(row, 1);

    auto* layout = new QHBoxLayout(this);
    // Stretch factor 1 gives the grid all extra width.
    layout->addWidget(listingGrid, 1);
    layout->addLayout(side);
}

void BasePolygonDialog::Fill()
{
    // Computed afresh on each call, so the dialog reflects the scene at the moment of Fill.
    const TVertexListing listing = ListVertices(main_.Scene);
    for (int r = 0; r < kVertexListingRows; ++r)
        for (int c = 0; c < 3; ++c) {
            // The table takes ownership of each new item; every cell is given an item on every
            // Fill.
            auto* item =
                new QTableWidgetItem(Q(listing.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            // The heading row and label column get the button colour so they read as headers, with
            // no header views shown.
            if (r == 0 || c == 0) item->setBackground(palette().button());
            listingGrid->setItem(r, c, item);
        }
    // Pointer order must match valueEdits and the boxes table in the constructor, or values land
    // in the wrong boxes.
    const std::string* texts[7] = {&listing.Count, &listing.MeanX, &listing.MeanY, &listing.MinX,
                                   &listing.MinY,  &listing.MaxX,  &listing.MaxY};
    for (int i = 0; i < 7; ++i) valueEdits[i]->setText(Q(*texts[i]));
}

}  // namespace tramelo
