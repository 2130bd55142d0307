/*
 * Builds the dialog that checks the transformation set. A read-only, fixed-font grid on the left
 * keeps its two header rows in place. On the right are read-only boxes, a note text, a radio group
 * of probability methods and the buttons. exec() always calls Fill first: Fill computes a
 * TTransformationCheck from the scene, copies its box texts into the controls and keeps its text
 * grid in grid_. Choosing another method later recomputes only the two probability columns of that
 * stored grid and rewrites those cells in place. filling_ stops Fill's own selection of the radio
 * item from starting that recomputation.
 */
#include "ui/transformation_check_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include "model/probabilities.h"
#include "ui/fixed_cells.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"

namespace tramelo {

namespace {

// The char overload reads UTF-8 because the hints and labels hold non-ASCII text.
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

// Cells of this column are aligned left in the data rows; all other data cells are aligned right.
constexpr int kTypeColumn = 7;

// Hints of the boxes, in the order of TCheckBoxIndex.
const char* const kBoxHints[kCheckBoxCount] = {
    "Součet všech transformací v množině",
    "Počet kontrakcí z celé množiny transformací",
    "Počet extrakcí z celé množiny transformací",
    "Počet symetrií (identit) z celé množiny transformací",
    "Vypsání vlastností množiny transformací",
    "Doporučení pro další tvorbu a editaci transformací",
    "Výsledná plocha základního objektu",
    "Výsledný součet ploch všech transformací",
    "Poměr ploch všech transformací k ploše základního objektu",
    "Minimální plocha transformace",
    "Maximální plocha transformace",
    "Průměrná plocha ze všech transformací",
    "Číslo transformace nejmenší kontrakce",
    "Hodnota nejmenší kontrakce",
    "Číslo transformace největší kontrakce",
    "Hodnota největší kontrakce",
    "Číslo transformace nejmenší extrakce",
    "Hodnota nejmenší extrakce",
    "Číslo transformace největší extrakce",
    "Hodnota největší extrakce",
};

// Takes the control name of the box, drops its first four characters and parses the rest, so a
// name "Edit7" gives 7. The result indexes resultEdits, which has 20 slots. If the rest is not a
// number, toInt gives 0.
int EditNumber(TCheckBoxIndex index) { return QString::fromLatin1(kCheckBoxControls[index]).mid(4).toInt(); }

// Takes the icon from the parent's style, so the buttons follow the platform's standard dialog
// icons.
QPushButton* Button(const char* name, const QString& caption, const char* hint, QStyle::StandardPixmap icon,
                    QWidget* parent)
{
    auto* b = new QPushButton(parent->style()->standardIcon(icon), caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(Q(hint));
    return b;
}

}  // namespace

TransformationCheckDialog::TransformationCheckDialog(MainWindow& main) : QDialog(&main), main_(main)
{
    setObjectName(QStringLiteral("TransformationCheckDialog"));
    setWindowTitle(Q(kCheckCaption));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    // The grid is sized once; ShowGrid later reads grid_ over these same bounds, so the model's
    // grid must have at least kCheckRows rows of kCheckColumns cells.
    checkGrid = new QTableWidget(kCheckRows, kCheckColumns, this);
    checkGrid->setObjectName(QStringLiteral("checkGrid"));
    checkGrid->setToolTip(QStringLiteral("Tabulka s transformacemi a jejich parametry"));
    checkGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    checkGrid->horizontalHeader()->hide();
    checkGrid->verticalHeader()->hide();
    checkGrid->verticalHeader()->setDefaultSectionSize(20);
    checkGrid->horizontalHeader()->setMinimumSectionSize(60);
    checkGrid->setFont(fixed);
    checkGrid->setSelectionMode(QAbstractItemView::NoSelection);
    checkGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // These widths only hold until the first fill, when FitColumns sizes each column to its
    // contents.
    for (int c = 0; c < kCheckColumns; ++c) checkGrid->setColumnWidth(c, 60);
    // The 2 matches the two top rows that ShowGrid shades and centres as headers.
    new FixedCells(checkGrid, 2, 0);

    auto* side = new QGridLayout;
    int row = 0;
    // Both lambdas capture side and row by reference, so each call adds to the same layout.
    auto label = [&](const QString& text, int r, int c = 0) { side->addWidget(new QLabel(text, this), r, c); };
    auto edit = [&](TCheckBoxIndex index) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Q(kCheckBoxControls[index]));
        e->setReadOnly(true);
        e->setFont(fixed);
        e->setToolTip(Q(kBoxHints[index]));
        // numbers need little room; the verdict gets the whole row
        if (index != cbStatus) e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 16);
        // Stored by the number in its control name, so Box, BoxText and Fill find the same edit
        // through EditNumber.
        resultEdits[EditNumber(index)] = e;
        return e;
    };
    // Each label goes in column 0 and its edit spans columns 1 and 2 of the same row.
    for (TCheckBoxIndex i : {cbTotal, cbContractions, cbExtractions, cbSymmetries, cbStatus}) {
        label(Q(kCheckBoxLabels[i]), row);
        side->addWidget(edit(i), row++, 1, 1, 2);
    }
    // The note has a label row of its own, then a text box spanning all three columns.
    label(Q(kCheckBoxLabels[cbNote]), row++);
    reportText = new QPlainTextEdit(this);
    reportText->setObjectName(QStringLiteral("reportText"));
    reportText->setReadOnly(true);
    reportText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    reportText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reportText->setToolTip(Q(kBoxHints[cbNote]));
    reportText->setFixedHeight(64);
    side->addWidget(reportText, row++, 0, 1, 3);
    for (TCheckBoxIndex i : {cbMainArea, cbAreaSum, cbCoverage, cbMinArea, cbMaxArea, cbMeanArea}) {
        label(Q(kCheckBoxLabels[i]), row);
        side->addWidget(edit(i), row++, 1, 1, 2);
    }
    // Each pair shares one row: the slot number in column 1 and the value in column 2.
    const TCheckBoxIndex pairs[4][2] = {{cbMinContractionSlot, cbMinContractionValue},
                                        {cbMaxContractionSlot, cbMaxContractionValue},
                                        {cbMinExtractionSlot, cbMinExtractionValue},
                                        {cbMaxExtractionSlot, cbMaxExtractionValue}};
    for (const auto& pair : pairs) {
        label(Q(kCheckBoxLabels[pair[0]]), row);
        side->addWidget(edit(pair[0]), row, 1);
        side->addWidget(edit(pair[1]), row++, 2);
    }

    QStringList items;
    for (const char* caption : kCheckMethodCaptions) items << Q(caption);
    // The first item shown matches the method currently stored in the scene settings.
    probabilityMethodGroup =
        new RadioGroup(QStringLiteral("probabilityMethodGroup"), QStringLiteral("Pravděpodobnost vypočítat dle:"),
                       items, 2, CheckItemOfMethod(main_.Scene.Settings.ProbabilityMethod), this);
    probabilityMethodGroup->setToolTip(
        QStringLiteral("Výběr způsobu výpočtu pravděpodobnosti jednotlivých transformací"));
    connect(probabilityMethodGroup, &RadioGroup::Changed, this,
            &TransformationCheckDialog::ProbabilityMethodGroupClick);
    side->addWidget(probabilityMethodGroup, row++, 0, 1, 3);
    // This stretch row takes any spare height, which keeps the buttons at the bottom.
    side->setRowStretch(row++, 1);

    okButton = Button("okButton", QStringLiteral("&OK"), "Uzavření tohoto dialogu", QStyle::SP_DialogOkButton, this);
    closeButton =
        Button("closeButton", QStringLiteral("&Zavřít"), "Uzavření tohoto dialogu", QStyle::SP_DialogCloseButton, this);
    helpButton = Button("helpButton", QStringLiteral("&Pomoc"), "Pomocné informace o tomto dialogu",
                        QStyle::SP_DialogHelpButton, this);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Help goes through the main window with the dialog's caption as the page to show.
    connect(helpButton, &QPushButton::clicked, this, [this] { main_.ShowHelpPage(Q(kCheckCaption)); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(closeButton);
    buttons->addWidget(helpButton);
    side->addLayout(buttons, row, 0, 1, 3);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(checkGrid, 1);
    layout->addLayout(side);
    resize(1180, 660);
}

void TransformationCheckDialog::Execute()
{
    // A scene that cannot be listed gets an error and the dialog is never opened.
    if (!CanListTransformations(main_.Scene)) {
        main_.Prompts.Error(kNoTransformationsGiven);
        return;
    }
    // exec runs inside Guarded, so a fault thrown by Fill or by the modal loop ends there.
    main_.Guarded([this] { exec(); });
}

int TransformationCheckDialog::exec()
{
    // Filling here instead of in Execute means every way of opening the dialog shows the scene as
    // it is now.
    Fill();
    return QDialog::exec();
}

void TransformationCheckDialog::Fill()
{
    TTransformationCheck check = FillTransformationCheck(main_.Scene);
    // selecting the method's item is not a click: the columns are filled already
    filling_ = true;
    // A negative RadioItem leaves the group on its previous item.
    if (check.RadioItem >= 0) probabilityMethodGroup->SetItemIndex(check.RadioItem);
    filling_ = false;
    // check.Boxes follows the TCheckBoxIndex order. The note goes to reportText and every other
    // box goes to the edit found by its number.
    for (int i = 0; i < kCheckBoxCount; ++i) {
        const auto index = static_cast<TCheckBoxIndex>(i);
        if (index == cbNote)
            reportText->setPlainText(Q(check.Boxes[i].Text));
        else
            resultEdits[EditNumber(index)]->setText(Q(check.Boxes[i].Text));
    }
    // The grid is kept so that a change of method can recompute just its probability columns.
    grid_ = std::move(check.Grid);
    ShowGrid();
    // Clears the current cell so that no cell looks chosen when the dialog opens.
    checkGrid->setCurrentCell(-1, -1);
}

void TransformationCheckDialog::ProbabilityMethodGroupClick(int item)
{
    // An empty grid_ means Fill has not run yet, so there are no cells to rewrite.
    if (filling_ || grid_.empty()) return;
    // The choice is stored in the scene settings before the recomputation, which reads the scene.
    main_.Scene.Settings.ProbabilityMethod = static_cast<std::uint8_t>(MethodOfCheckItem(item));
    main_.Guarded([this] {
        // Only the raw and normalised columns are shown again afterwards; every other cell keeps
        // its text from Fill.
        FillCheckProbabilities(main_.Scene, grid_);
        ShowProbabilityColumns();
    });
}

QWidget* TransformationCheckDialog::Box(TCheckBoxIndex index) const
{
    if (index == cbNote) return reportText;
    return resultEdits[EditNumber(index)];
}

QString TransformationCheckDialog::BoxText(TCheckBoxIndex index) const
{
    return index == cbNote ? reportText->toPlainText() : resultEdits[EditNumber(index)]->text();
}

// clearContents drops the old items and every cell gets a fresh one. Rows 0 and 1 get the button
// background and centred text. Data rows are right-aligned, except kTypeColumn, which is
// left-aligned.
void TransformationCheckDialog::ShowGrid()
{
    checkGrid->clearContents();
    for (int r = 0; r < kCheckRows; ++r)
        for (int c = 0; c < kCheckColumns; ++c) {
            const std::string& text = grid_[static_cast<size_t>(r)][static_cast<size_t>(c)];
            auto* item = new QTableWidgetItem(Q(text));
            if (r < 2) {
                item->setBackground(palette().button());
                item->setTextAlignment(Qt::AlignCenter);
            } else {
                item->setTextAlignment(c == kTypeColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                        : Qt::AlignRight | Qt::AlignVCenter);
            }
            checkGrid->setItem(r, c, item);
        }
    FitColumns();
}

void TransformationCheckDialog::FitColumns()
{
    // wide numbers widen their column rather than being cut off, and the
    // grid shows all its columns side by side
    checkGrid->resizeColumnsToContents();
    // Starts with the two frame edges and the always-shown vertical scroll bar. For example, frame
    // 1, bar 17 and eight columns of 60 give 2 + 17 + 480 = 499.
    int width = 2 * checkGrid->frameWidth() + checkGrid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kCheckColumns; ++c) width += checkGrid->columnWidth(c);
    checkGrid->setMinimumWidth(width);
}

void TransformationCheckDialog::ShowProbabilityColumns()
{
    // Starts at row 2 to skip the headers and only calls setText on items that ShowGrid already
    // created, so Fill must have run first.
    for (int r = 2; r < kCheckRows; ++r)
        for (int c : {kCheckRawColumn, kCheckNormalisedColumn})
            checkGrid->item(r, c)->setText(Q(grid_[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    FitColumns();
}

}  // namespace tramelo
