/*
 * Creates the transformation-list dialog, setting only its object name and title.
 */
#include "ui/frm_trans.h"

namespace tramelo {

TFrmTrans::TFrmTrans(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmTrans"));
    setWindowTitle(QStringLiteral("Seznam transformací"));
}

}  // namespace tramelo
