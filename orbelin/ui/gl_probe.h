#pragma once

namespace orbelin {

// Whether an OpenGL context can be made on this display. Asked before any
// OpenGL widget exists: on some platforms merely building one without
// OpenGL ends the process.
bool OpenGLAvailable();

}  // namespace orbelin
