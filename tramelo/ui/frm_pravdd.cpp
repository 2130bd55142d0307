/*
 * Creates the probability dialog, setting only its object name and title.
 */
#include "ui/frm_pravdd.h"

namespace tramelo {

TFrmPravdd::TFrmPravdd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmPravdd"));
    setWindowTitle(QStringLiteral("Tabulka pravděpodobností jednotlivých transformací"));
}

}  // namespace tramelo
