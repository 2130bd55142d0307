#pragma once
// The button pictures: one consistent set drawn in code, so no image plugin is needed.
#include <QIcon>
#include <QString>

namespace tramelo {

// The glyph of that name ("grid", "rotate", "pan-up-left", ...); an unknown name gives a question mark.
QIcon Glyph(const QString& name);

}  // namespace tramelo
