/*
 * Moves the options between MapView, a 24-byte little-endian record and a settings file. Encode
 * puts the four byte-sized options at 0..3, the Z ratio's double bit pattern at 8..15, and bailout
 * and iterations at 16 and 20; bytes 4..7 stay zero. Decode reads the same places and replaces
 * each value not on its list by its default, so a damaged field costs only that option. The file
 * lives beside the program or under the same name in the user's configuration folder.
 */
#include "view/settings_record.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "view/file_bytes.h"

namespace orbelin {

namespace {

// Uses exact equality, so a Z ratio of 3.0000001 or a NaN takes the fallback.
template <class T>
T Listed(T value, std::initializer_list<T> list, T fallback)
{
    return std::find(list.begin(), list.end(), value) != list.end() ? value : fallback;
}

std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // The top byte is widened to unsigned first, so a byte of 128 or more does not shift into a
    // signed int's sign bit; bytes 00 01 00 00 read as 256.
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                     static_cast<std::uint32_t>(b[at + 3]) << 24);
}

void PutInt32(std::uint8_t* b, std::int32_t v)
{
    for (int k = 0; k < 4; ++k) b[k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k));
}

}  // namespace

std::array<std::uint8_t, kSettingsFileSize> EncodeSettings(const SettingsRecord& s)
{
    std::array<std::uint8_t, kSettingsFileSize> bytes{};
    bytes[0] = s.zoomFactor;
    bytes[1] = s.panStep;
    bytes[2] = s.precisionStep;
    bytes[3] = s.style;
    std::uint64_t bits;
    std::memcpy(&bits, &s.zRatio, sizeof bits);
    for (int k = 0; k < 8; ++k) bytes[8 + k] = static_cast<std::uint8_t>(bits >> (8 * k));
    PutInt32(&bytes[16], s.bailout);
    PutInt32(&bytes[20], s.iterations);
    return bytes;
}

SettingsRecord DecodeSettings(const std::vector<std::uint8_t>& bytes)
{
    const SettingsRecord defaults;
    // Bytes past the 24th are ignored.
    if (bytes.size() < kSettingsFileSize) return defaults;
    SettingsRecord s;
    using U8 = std::uint8_t;
    s.zoomFactor = Listed<U8>(bytes[0], {2, 4, 8, 16}, defaults.zoomFactor);
    s.panStep = Listed<U8>(bytes[1], {2, 4, 8, 16, 32}, defaults.panStep);
    s.precisionStep = Listed<U8>(bytes[2], {1, 2, 3, 4, 5, 6}, defaults.precisionStep);
    s.style = Listed<U8>(bytes[3], {0, 1, 2, 3, 4, 5}, defaults.style);
    std::uint64_t bits = 0;
    // Rebuilt from byte 15 down to byte 8, undoing Encode's lowest-byte-first order.
    for (int k = 7; k >= 0; --k) bits = bits << 8 | bytes[8 + k];
    double zRatio;
    std::memcpy(&zRatio, &bits, sizeof zRatio);
    s.zRatio = Listed(zRatio, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0}, defaults.zRatio);
    s.bailout = Listed(Int32At(bytes, 16), {32, 64, 128, 256}, defaults.bailout);
    s.iterations = Listed(Int32At(bytes, 20), {32, 64, 128, 256}, defaults.iterations);
    return s;
}

std::string SettingsFileName(const std::string& programPath)
{
    // The program's path without its extension and dot, plus "1.cfg".  A Linux
    // program file usually has no extension; then nothing of its name is cut.
    const std::size_t nameStart =
        programPath.find_last_of("/\\") == std::string::npos ? 0 : programPath.find_last_of("/\\") + 1;
    const std::size_t dot = programPath.rfind('.');
    // A dot in a folder name, or a name's leading dot, does not count: "/opt/a.b/orbelin" becomes
    // "/opt/a.b/orbelin1.cfg" and "C:\x\orbelin.exe" becomes "C:\x\orbelin1.cfg".
    const std::size_t end = (dot != std::string::npos && dot > nameStart) ? dot : programPath.size();
    return programPath.substr(0, end) + "1.cfg";
}

std::string SettingsFilePath(const std::string& programPath, bool programFolderWritable,
                             const std::string& userConfigFolder)
{
    std::string beside = SettingsFileName(programPath);
    // An empty configuration folder also falls back beside the program, which keeps back() below
    // off an empty string.
    if (programFolderWritable || userConfigFolder.empty()) return beside;
    const std::size_t slash = beside.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? beside : beside.substr(slash + 1);
    // Only '/' is recognised, so a folder ending in a backslash still gets '/' added.
    const bool endsInSlash = userConfigFolder.back() == '/';
    return userConfigFolder + (endsInSlash ? "" : "/") + name;
}

SettingsRecord ReadSettingsFile(const std::string& path)
{
    const auto bytes = ReadFileBytes(path, kSettingsFileSize);
    return bytes ? DecodeSettings(*bytes) : SettingsRecord{};
}

bool WriteSettingsFile(const std::string& path, const SettingsRecord& settings)
{
    const auto bytes = EncodeSettings(settings);
    return WriteFileBytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

SettingsRecord SettingsOf(const MapView& view)
{
    SettingsRecord s;
    s.zoomFactor = view.zoomFactor;
    s.panStep = view.panStep;
    s.precisionStep = static_cast<std::uint8_t>(view.precisionStep);
    s.style = static_cast<std::uint8_t>(view.style);
    s.zRatio = view.zRatio;
    s.bailout = view.bailoutSetting;
    s.iterations = view.iterationSetting;
    return s;
}

void ApplySettings(MapView& view, const SettingsRecord& s)
{
    // Copies without checking; values stay within their lists only when the record came from
    // DecodeSettings or SettingsOf a view that already held such values.
    view.zoomFactor = s.zoomFactor;
    view.panStep = s.panStep;
    view.precisionStep = s.precisionStep;
    view.style = s.style;
    view.zRatio = s.zRatio;
    view.bailoutSetting = s.bailout;
    view.iterationSetting = s.iterations;
}

}  // namespace orbelin
