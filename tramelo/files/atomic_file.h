#pragma once
// Replacing a user's file safely: the new content goes to a temporary file
// beside the target, which replaces the target by one rename only when it is
// complete.  On any failure the old file stays as it was.
#include <cstddef>
#include <functional>
#include <string>

namespace tramelo {

struct TWriteResult {
    bool ok = true;
    std::string error;  // Czech text for the message box when !ok
};

TWriteResult WriteFileAtomically(const std::string& path, const std::string& content);
// The same for content made while it is written: `write` puts it into the
// open temporary file and returns 0, or the error number that stopped it.
TWriteResult WriteFileAtomically(const std::string& path, const std::function<int(int fd)>& write);
// Every byte into `fd`, whatever the pieces the system takes at a time: 0,
// or the error number.
int WriteAllBytes(int fd, const void* data, std::size_t size);

}  // namespace tramelo
