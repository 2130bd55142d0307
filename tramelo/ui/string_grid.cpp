/*
 * Wraps QTableWidget as a read-only, single-selection grid of strings in the fixed system font
 * with no headers, whose first fixedRows_ rows and fixedColumns_ columns are styled as header
 * cells. SetCells writes the whole grid and sizes each column to its widest text. sizeHint then
 * reports the width of all the columns and the height of visibleRows_ rows, so a layout can size
 * the grid to fit.
 */
#include "ui/string_grid.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "ui/fixed_cells.h"

namespace tramelo {

namespace {
constexpr int kMinimumColumnWidth = 60;
constexpr int kRowHeight = 20;
constexpr int kCellMargin = 10;
}  // namespace

StringGrid::StringGrid(const QString& name, int rows, int columns, int fixedRows, int fixedColumns, QWidget* parent)
    : QTableWidget(rows, columns, parent), fixedRows_(fixedRows), fixedColumns_(fixedColumns)
{
    setObjectName(name);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setDefaultSectionSize(kMinimumColumnWidth);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setWordWrap(false);
    // FixedCells gets the fixed counts only when there is at least one fixed row or column.
    if (fixedRows > 0 || fixedColumns > 0) new FixedCells(this, fixedRows, fixedColumns);
}

// Every cell of the grid is written: positions outside cells, or beyond a shorter row, get empty
// text, so a smaller table clears the rest.
void StringGrid::SetCells(const std::vector<std::vector<std::string>>& cells)
{
    const QFontMetrics metrics(font());
    std::vector<int> widths(static_cast<std::size_t>(columnCount()), kMinimumColumnWidth);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            const bool inTable = r < static_cast<int>(cells.size()) && c < static_cast<int>(cells[r].size());
            const QString text = inTable ? QString::fromStdString(cells[r][c]) : QString();
            QTableWidgetItem* cell = item(r, c);
            // Items are created once, on the first fill. The header background and the
            // enabled-only, unselectable flags are set only then.
            if (!cell) {
                cell = new QTableWidgetItem;
                if (r < fixedRows_ || c < fixedColumns_) {
                    cell->setBackground(palette().button());
                    cell->setFlags(Qt::ItemIsEnabled);
                }
                setItem(r, c, cell);
            }
            cell->setText(text);
            // padded numbers line up on the right; header words stay on the left
            cell->setTextAlignment((r < fixedRows_ ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            // Column width is the widest text plus 10 pixels, and never less than 60.
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], metrics.horizontalAdvance(text) + kCellMargin);
        }
    }
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    // Lets the layout ask sizeHint again, since it depends on the new widths.
    updateGeometry();
}

QString StringGrid::Cell(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void StringGrid::SetVisibleRows(int rows)
{
    visibleRows_ = rows;
    updateGeometry();
}

// Width includes both frames and room for a vertical scroll bar; height includes both frames and
// room for a horizontal one. E.g. 10 visible rows give 200 pixels of rows.
QSize StringGrid::sizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c) width += columnWidth(c);
    const int height = 2 * frameWidth() + visibleRows_ * kRowHeight + horizontalScrollBar()->sizeHint().height();
    return {width, height};
}

}  // namespace tramelo
