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

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

BasePolygonDialog::BasePolygonDialog(MainWindow& main) : QDialog(&main, Qt::Tool), main_(main)
{
    setObjectName(QStringLiteral("BasePolygonDialog"));
    setWindowTitle(QStringLiteral("Seznam vrcholů základního objektu"));

    StringGrid1 = new QTableWidget(kVertexListingRows, 3, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setToolTip(QStringLiteral("Tabulka se seznamem vrcholů základního objektu"));
    StringGrid1->setCursor(Qt::PointingHandCursor);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // the heading row and the first column are ordinary cells of the grid
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(24);
    StringGrid1->setFont(FixedPitchFont());
    StringGrid1->setColumnWidth(0, 60);
    StringGrid1->setColumnWidth(1, 80);
    StringGrid1->setColumnWidth(2, 80);
    StringGrid1->setMinimumWidth(245);
    StringGrid1->setMinimumHeight(337);
    new FixedCells(StringGrid1, 1, 1);

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Uzavření formuláře"));
    BitBtn1->setCursor(Qt::PointingHandCursor);
    BitBtn2 = new QPushButton(QStringLiteral("&Pomoc"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Doplňující informace o tomto formuláři"));
    BitBtn2->setCursor(Qt::WhatsThisCursor);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { main_.ShowHelpPage(QStringLiteral("Seznam vrcholů základního objektu")); });

    auto* side = new QGridLayout;
    side->addWidget(BitBtn1, 0, 0, 1, 2);
    side->addWidget(BitBtn2, 1, 0, 1, 2);
    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    side->addWidget(bevel, 2, 0, 1, 2);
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
    int row = 3;
    for (int i = 0; i < 7; ++i) {
        if (boxes[i].heading) side->addWidget(new QLabel(QString::fromUtf8(boxes[i].heading), this), row++, 0, 1, 2);
        Edit[i] = new QLineEdit(this);
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        Edit[i]->setReadOnly(true);
        Edit[i]->setFont(fixed);
        Edit[i]->setMinimumWidth(90);
        if (boxes[i].hint) Edit[i]->setToolTip(QString::fromUtf8(boxes[i].hint));
        if (boxes[i].label) side->addWidget(new QLabel(QString::fromUtf8(boxes[i].label), this), row, 0);
        side->addWidget(Edit[i], row++, 1);
    }
    side->setRowStretch(row, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(side);
}

void BasePolygonDialog::Fill()
{
    const TVertexListing listing = ListVertices(main_.Scene);
    for (int r = 0; r < kVertexListingRows; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(Q(listing.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            if (r == 0 || c == 0) item->setBackground(palette().button());
            StringGrid1->setItem(r, c, item);
        }
    const std::string* texts[7] = {&listing.Count, &listing.MeanX, &listing.MeanY, &listing.MinX,
                                   &listing.MinY,  &listing.MaxX,  &listing.MaxY};
    for (int i = 0; i < 7; ++i) Edit[i]->setText(Q(*texts[i]));
}

}  // namespace tramelo
