/*
 * Builds a tool dialog with five label and read-only edit pairs above a StringGrid with one fixed
 * row and one fixed column, plus OK and Help buttons. The constructor sets no texts. Fill computes
 * a TTransformationListing from the scene and copies its five boxes and its grid into the
 * controls. Help is not shown here: the button only emits HelpRequested with the title of the
 * listing help page. The fixed-size layout makes the window exactly as large as its contents.
 */
#include "ui/transformation_listing_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/help_pages.h"
#include "model/transformation_listing.h"
#include "ui/string_grid.h"

namespace tramelo {

TransformationListingWindow::TransformationListingWindow(TScene& scene, QWidget* parent)
    : QDialog(parent), scene_(scene)
{
    setObjectName(QStringLiteral("TransformationListingWindow"));
    setWindowTitle(QString::fromUtf8(kListingCaption));
    setWindowFlag(Qt::Tool);

    auto* boxes = new QGridLayout;
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int i = 0; i < 5; ++i) {
        valueLabels[i] = new QLabel(this);
        valueEdits[i] = new QLineEdit(this);
        valueEdits[i]->setObjectName(QStringLiteral("valueEdit%1").arg(i));
        valueEdits[i]->setReadOnly(true);
        valueEdits[i]->setFont(fixed);
        // With the buddy set, a mnemonic in the label text moves focus to its edit.
        valueLabels[i]->setBuddy(valueEdits[i]);
        boxes->addWidget(valueLabels[i], i, 0);
        boxes->addWidget(valueEdits[i], i, 1);
    }
    // the counts are short, the status is a few words
    for (int i = 0; i < 4; ++i)
        valueEdits[i]->setFixedWidth(QFontMetrics(fixed).horizontalAdvance(QStringLiteral("00000")) + 16);
    valueEdits[4]->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QStringLiteral("velký počet identit!")) + 16);
    // The empty third column takes all spare width, so the labels and edits stay packed to the
    // left.
    boxes->setColumnStretch(2, 1);

    listingGrid = new StringGrid(QStringLiteral("listingGrid"), kListingRows, kListingColumns, 1, 1, this);
    listingGrid->setToolTip(QStringLiteral("Zobrazení tabulky s jednotlivými transformacemi a jejich vlastnostmi"));
    // The grid's size hint, and with it the fixed height of the window, allows for twelve rows.
    listingGrid->SetVisibleRows(12);
    // Called with no rows, so the grid is set up before the first Fill.
    listingGrid->SetCells({});

    ButtonOK = new QPushButton(QStringLiteral("&OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setToolTip(QStringLiteral("Uzavření tohoto dialogu"));
    // Pressing Enter in the dialog clicks OK.
    ButtonOK->setDefault(true);
    ButtonHelp = new QPushButton(QStringLiteral("&Pomoc"), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonHelp->setToolTip(QStringLiteral("Pomocné informace o tomto oknu"));
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonHelp, &QPushButton::clicked, this,
            [this] { emit HelpRequested(QString::fromUtf8(HelpPageInfo(THelpPage::TransformationListing).Title)); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(listingGrid, 1);
    layout->addLayout(buttons);
    // The window takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TransformationListingWindow::Fill()
{
    // Computed afresh on every call; Boxes must hold at least five entries, since entries 0 to 4
    // are read.
    const TTransformationListing listing = FillTransformationListing(scene_);
    for (int i = 0; i < 5; ++i) {
        valueLabels[i]->setText(QString::fromStdString(listing.Boxes[static_cast<std::size_t>(i)].Label));
        valueEdits[i]->setText(QString::fromStdString(listing.Boxes[static_cast<std::size_t>(i)].Text));
    }
    listingGrid->SetCells(listing.Grid);
}

}  // namespace tramelo
