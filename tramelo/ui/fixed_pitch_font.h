#pragma once
#include <QFont>

namespace tramelo {

// The fixed-pitch font of reports and listings, whose columns must line up.
QFont FixedPitchFont();

}  // namespace tramelo
