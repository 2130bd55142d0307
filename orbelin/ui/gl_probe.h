#pragma once

namespace orbelin {

// Whether the relief's OpenGL widget can live on this display. Asked before
// any such widget exists: on platforms that draw without a window system
// (offscreen, minimal, ...) merely building one ends the process, even when
// an OpenGL context itself could be made there.
bool OpenGLAvailable();

}  // namespace orbelin
