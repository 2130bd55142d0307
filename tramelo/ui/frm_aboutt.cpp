/*
 * Sets up an about dialog with only its object name and window title.
 */
#include "ui/frm_aboutt.h"

namespace tramelo {

TFrmAboutt::TFrmAboutt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmAboutt"));
    setWindowTitle(QStringLiteral("O programu"));
}

}  // namespace tramelo
