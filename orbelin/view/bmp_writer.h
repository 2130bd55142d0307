#pragma once
// A Windows BMP file of packed pixels (0x00BBGGRR, row by row from the top),
// written as 24-bit colour.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbelin {

std::vector<std::uint8_t> EncodeBmp(int width, int height, const std::vector<std::uint32_t>& pixels);
// Written with the safeguards of WriteFileBytesReason.  Nothing, or the Czech reason.
std::optional<std::string> WriteBmpReason(const std::string& path, int width, int height,
                                          const std::vector<std::uint32_t>& pixels);
bool WriteBmp(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace orbelin
