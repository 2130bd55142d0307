/*
 * Sets up the dialog with only its object name and window title.
 */
#include "ui/frm_fractint.h"

namespace tramelo {

TFrmFractInt::TFrmFractInt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmFractInt"));
    setWindowTitle(QStringLiteral("FrmFractInt"));
}

}  // namespace tramelo
