#pragma once
// SettingsRecord: the options kept beside the program, a 24-byte little-endian
// record; the defaults, the file's name, and reading with defaults.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "view/map_view.h"

namespace orbelin {

inline constexpr std::size_t kSettingsFileSize = 24;

struct SettingsRecord {
    std::uint8_t zoomFactor = 2;
    std::uint8_t panStep = 16;
    std::uint8_t precisionStep = 3;
    std::uint8_t style = 0;
    double zRatio = 3.0;
    std::int32_t bailout = 256;
    std::int32_t iterations = 128;
};

std::array<std::uint8_t, kSettingsFileSize> EncodeSettings(const SettingsRecord& settings);
// The defaults for a record shorter than 24 bytes; a value outside its list
// (zoom 2..16, pan 2..32, precision 1..6, style 0..5, Z ratio 1..10, limits
// 32..256, powers of two) takes its own default.
SettingsRecord DecodeSettings(const std::vector<std::uint8_t>& bytes);

// The program's full path without its extension (if it has one), plus "1.cfg".
std::string SettingsFileName(const std::string& programPath);
// Where the settings file lives: beside the program when its folder can be
// written, otherwise under the same name in the user's configuration folder
// (an installed program cannot write beside /usr/bin).
std::string SettingsFilePath(const std::string& programPath, bool programFolderWritable,
                             const std::string& userConfigFolder);
SettingsRecord ReadSettingsFile(const std::string& path);  // defaults when unreadable
bool WriteSettingsFile(const std::string& path, const SettingsRecord& settings);

SettingsRecord SettingsOf(const MapView& view);
void ApplySettings(MapView& view, const SettingsRecord& settings);

}  // namespace orbelin
