/*
 * Keeps the first rows_ rows and columns_ columns of a QTableView visible by laying up to three
 * more views of the same model over the top, left and top-left of the table's viewport. The
 * overlays have no headers, scroll bars, focus, editing or selection. The table's scroll bars
 * drive them: the top strip follows horizontal scrolling and the left strip vertical scrolling,
 * while the corner does neither. Section resizes are copied to every overlay, and Place sizes and
 * raises the overlays over the viewport. An event filter on the table, its viewport and the
 * overlay viewports scrolls back to the top-left on show, places the overlays again on resize and
 * passes wheel turns to the table. Being a child of the table, the object is found by Of and
 * deleted along with it.
 */
#include "ui/fixed_cells.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace tramelo {

FixedCells::FixedCells(QTableView* table, int rows, int columns)
    : QObject(table), table_(table), rows_(rows), columns_(columns)
{
    setObjectName(QStringLiteral("FixedCells"));
    // Whole-column steps would leave a wide column half hidden under a narrow
    // fixed one; across the table it moves by pixels instead.
    if (columns_ > 0) table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Zero fixed rows creates no top strip, zero columns no left strip, and the corner exists only
    // when both are present.
    if (rows_ > 0) top_ = Overlay(true, false);
    if (columns_ > 0) left_ = Overlay(false, true);
    if (rows_ > 0 && columns_ > 0) corner_ = Overlay(false, false);

    // An overlay's scroll bar is hidden but keeps its range, so setting its value still moves the
    // overlay's contents in step with the table.
    connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (top_) top_->horizontalScrollBar()->setValue(value);
    });
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (left_) left_->verticalScrollBar()->setValue(value);
    });
    // a new range reaches the overlays only after their own layout: follow once it has
    for (QScrollBar* bar : {table_->horizontalScrollBar(), table_->verticalScrollBar()})
        connect(bar, &QScrollBar::rangeChanged, this, [this] { QTimer::singleShot(0, this, &FixedCells::Place); });
    // A new width or height goes to every overlay, and the strips are placed again because the
    // fixed width or height may have changed.
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        for (QTableView* v : {top_, left_, corner_})
            if (v) v->setColumnWidth(column, size);
        Place();
    });
    connect(table_->verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        for (QTableView* v : {top_, left_, corner_})
            if (v) v->setRowHeight(row, size);
        Place();
    });
    // Only a selection model present now is followed; a model set on the table later is not
    // connected.
    if (table_->selectionModel())
        connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &FixedCells::KeepClearOfFixedCells);
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
    Place();
}

FixedCells* FixedCells::Of(const QTableView* table)
{
    // Looks only at direct children of the table, so it returns null for a table without fixed
    // cells.
    return table->findChild<FixedCells*>(QString(), Qt::FindDirectChildrenOnly);
}

QTableView* FixedCells::Overlay(bool scrollsAcross, bool scrollsDown)
{
    // A child of the table rather than of its viewport, so the viewport geometry that Place uses
    // is in the same coordinates.
    auto* v = new QTableView(table_);
    v->setObjectName(scrollsAcross ? QStringLiteral("FixedRows")
                     : scrollsDown ? QStringLiteral("FixedColumns")
                                   : QStringLiteral("FixedCorner"));
    // Sharing the model makes edits and data changes show in the overlays as well as in the table.
    v->setModel(table_->model());
    v->setFocusPolicy(Qt::NoFocus);
    v->setFrameShape(QFrame::NoFrame);
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setHorizontalScrollMode(table_->horizontalScrollMode());
    v->setVerticalScrollMode(table_->verticalScrollMode());
    v->setFont(table_->font());
    v->setWordWrap(table_->wordWrap());
    v->setShowGrid(table_->showGrid());
    v->setGridStyle(table_->gridStyle());
    v->setTextElideMode(table_->textElideMode());
    v->verticalHeader()->setMinimumSectionSize(table_->verticalHeader()->minimumSectionSize());
    v->verticalHeader()->setDefaultSectionSize(table_->verticalHeader()->defaultSectionSize());
    v->horizontalHeader()->setMinimumSectionSize(table_->horizontalHeader()->minimumSectionSize());
    // Sizes are copied once here; later changes come through the sectionResized handlers.
    for (int c = 0; c < table_->model()->columnCount(); ++c) v->setColumnWidth(c, table_->columnWidth(c));
    for (int r = 0; r < table_->model()->rowCount(); ++r) v->setRowHeight(r, table_->rowHeight(r));
    // a click on a fixed cell still reaches whoever listens to the table
    connect(v, &QAbstractItemView::pressed, table_, &QAbstractItemView::pressed);
    connect(v, &QAbstractItemView::clicked, table_, &QAbstractItemView::clicked);
    connect(v, &QAbstractItemView::doubleClicked, table_, &QAbstractItemView::doubleClicked);
    // Wheel turns over an overlay are caught by eventFilter and sent to the table.
    v->viewport()->installEventFilter(this);
    v->show();
    return v;
}

int FixedCells::FixedHeight() const
{
    int height = 0;
    // The sum of the heights of the fixed rows; for example, two rows of 30 and 24 pixels give 54.
    for (int r = 0; r < rows_; ++r) height += table_->rowHeight(r);
    return height;
}

int FixedCells::FixedWidth() const
{
    int width = 0;
    for (int c = 0; c < columns_; ++c) width += table_->columnWidth(c);
    return width;
}

void FixedCells::Place()
{
    const QRect area = table_->viewport()->geometry();
    // Clamped to the viewport, so a short viewport is covered fully rather than overflowed.
    const int height = std::min(FixedHeight(), area.height());
    const int width = std::min(FixedWidth(), area.width());
    if (left_) left_->setGeometry(area.x(), area.y(), width, area.height());
    if (top_) top_->setGeometry(area.x(), area.y(), area.width(), height);
    if (corner_) corner_->setGeometry(area.x(), area.y(), width, height);
    // Raised in this order, the corner ends up above both strips.
    for (QTableView* v : {left_, top_, corner_})
        if (v) v->raise();
    // Brings the strips back into step after any geometry change.
    if (top_) top_->horizontalScrollBar()->setValue(table_->horizontalScrollBar()->value());
    if (left_) left_->verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
}

void FixedCells::KeepClearOfFixedCells()
{
    // a cell reached by the keyboard must not end up under the fixed ones
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) return;
    const QRect cell = table_->visualRect(current);
    QScrollBar* down = table_->verticalScrollBar();
    if (current.row() >= rows_ && cell.top() < FixedHeight()) {
        if (table_->verticalScrollMode() == QAbstractItemView::ScrollPerItem)
            down->setValue(std::max(0, current.row() - rows_));
        else
            down->setValue(down->value() - (FixedHeight() - cell.top()));
    }
    QScrollBar* across = table_->horizontalScrollBar();
    if (current.column() >= columns_ && cell.left() < FixedWidth()) {
        if (table_->horizontalScrollMode() == QAbstractItemView::ScrollPerItem)
            across->setValue(std::max(0, current.column() - columns_));
        else
            across->setValue(across->value() - (FixedWidth() - cell.left()));
    }
}

// The Show branch waits for the table's layout by deferring Place with a zero timer. Wheel events
// seen on any watched object other than the table's viewport are resent to that viewport and
// consumed, so the overlays never scroll by themselves.
bool FixedCells::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::Show) {
        // every opening starts at the top: the rows of a larger scene may be gone
        table_->horizontalScrollBar()->setValue(0);
        table_->verticalScrollBar()->setValue(0);
        QTimer::singleShot(0, this, &FixedCells::Place);
    } else if (watched == table_->viewport() && event->type() == QEvent::Resize) {
        Place();
    } else if (watched != table_->viewport() && event->type() == QEvent::Wheel) {
        // the overlays do not scroll on their own: the wheel moves the table
        QApplication::sendEvent(table_->viewport(), event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tramelo
