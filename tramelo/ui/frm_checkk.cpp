/*
 * Sets up the check dialog with only its object name and window title.
 */
#include "ui/frm_checkk.h"

namespace tramelo {

TFrmCheckk::TFrmCheckk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmCheckk"));
    setWindowTitle(QStringLiteral("Kontrola množiny transformací"));
}

}  // namespace tramelo
