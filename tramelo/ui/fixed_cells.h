#pragma once
// Keeps the heading rows and the first columns of a table in place while the
// rest scrolls under them: views of the same model laid over the table's
// edges, scrolled along in the other direction only. Each showing of the
// table starts at its top-left corner again.
#include <QObject>

class QTableView;

namespace tramelo {

class FixedCells : public QObject {
    Q_OBJECT
public:
    // Call once the table has its model, font and section sizes.
    FixedCells(QTableView* table, int rows, int columns);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    // The table that holds the fixed cells of `table`, or nullptr.
    static FixedCells* Of(const QTableView* table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* Overlay(bool scrollsAcross, bool scrollsDown);
    void Place();
    void KeepClearOfFixedCells();
    int FixedHeight() const;
    int FixedWidth() const;

    QTableView* table_;
    int rows_;
    int columns_;
    QTableView* top_ = nullptr;     // heading rows, scroll across with the table
    QTableView* left_ = nullptr;    // first columns, scroll down with the table
    QTableView* corner_ = nullptr;  // where both meet, never scrolls
};

}  // namespace tramelo
