#include "ui/fixed_pitch_font.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace tramelo {

QFont FixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(font).fixedPitch()) {
        // a platform without a system fixed font: ask for any monospaced face
        font = QFont(QStringLiteral("DejaVu Sans Mono"));
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    return font;
}

}  // namespace tramelo
