/*
 * Declares TmainWin, a QMainWindow that has only a constructor.
 */
#pragma once
#include <QMainWindow>

namespace orbelin {

class TmainWin : public QMainWindow {
    Q_OBJECT
public:
    explicit TmainWin(QWidget* parent = nullptr);
};

}  // namespace orbelin
