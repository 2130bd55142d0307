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
// time on failure.
bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace orbelin
