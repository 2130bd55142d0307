#pragma once
// Whole-file reading and writing for the viewer's records.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbelin {

// At most maxBytes from the start of the file; nothing when it cannot be opened.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes);
// Writes beside the target (the file a link names) and renames over it, so a
// failed write never leaves a half-written file in its place.  Tries a second
// time on failure.  A target that is no regular file, a link that leads
// nowhere, a write-protected file and a file with several hard links are
// never replaced.  Nothing, or the Czech reason of the failure.
std::optional<std::string> WriteFileBytesReason(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
// The message of a file that could not be saved, with the reason.
std::string NotSavedText(const std::string& path, const std::string& reason);
// The Czech text of a system error number, as the messages show it.
std::string SystemErrorText(int error);

}  // namespace orbelin
