#pragma once
#include <string>

namespace tramelo {

// The reason of a failed file operation in Czech, for the message boxes.
std::string SystemErrorText(int err);

}  // namespace tramelo
