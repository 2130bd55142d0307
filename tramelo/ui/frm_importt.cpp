/*
 * Creates the import dialog, setting only its object name and title.
 */
#include "ui/frm_importt.h"

namespace tramelo {

TFrmImportt::TFrmImportt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmImportt"));
    setWindowTitle(QStringLiteral("Import dat"));
}

}  // namespace tramelo
