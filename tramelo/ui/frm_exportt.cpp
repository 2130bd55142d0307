/*
 * Sets up an export dialog with only its object name and window title.
 */
#include "ui/frm_exportt.h"

namespace tramelo {

TFrmExportt::TFrmExportt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmExportt"));
    setWindowTitle(QStringLiteral("Export dat"));
}

}  // namespace tramelo
