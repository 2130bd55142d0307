#pragma once
// A grid of text cells in the manner of a classic string grid: the header
// rows and the first column are shaded and stay in place while the rest
// scrolls (FixedCells); the texts
// come padded from the plain code, so a fixed-pitch font lines them up.
#include <QTableWidget>
#include <string>
#include <vector>

namespace tramelo {

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(const QString& name, int rows, int columns, int fixedRows, int fixedColumns, QWidget* parent);

    // Every cell from `cells` (rows x columns); columns widen to their widest text.
    void SetCells(const std::vector<std::vector<std::string>>& cells);
    // The text of one cell, "" when it is empty.
    QString Cell(int row, int column) const;
    // Visible rows: how high the grid asks to be.
    void SetVisibleRows(int rows);

    QSize sizeHint() const override;

private:
    int fixedRows_;
    int fixedColumns_;
    int visibleRows_ = 10;
};

}  // namespace tramelo
