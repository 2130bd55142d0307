#pragma once
// Replacing a user's file safely: the new content goes to a temporary file
// beside the target, which replaces the target by one rename only when it is
// complete.  On any failure the old file stays as it was.
#include <string>

namespace tramelo {

struct TWriteResult {
    bool ok = true;
    std::string error;  // Czech text for the message box when !ok
};

TWriteResult WriteFileAtomically(const std::string& path, const std::string& content);

}  // namespace tramelo
