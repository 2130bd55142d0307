#include "ui/main_form.h"

namespace tramelo {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tramelo"));
}

}  // namespace tramelo
