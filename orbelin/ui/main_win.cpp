/*
 * A plain main window titled Orbelin, sized 800 by 460.
 */
#include "ui/main_win.h"

namespace orbelin {

TmainWin::TmainWin(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Orbelin"));
    resize(800, 460);
}

}  // namespace orbelin
