#pragma once
// The viewer's own Czech texts that plain code and the windows share.
namespace orbelin {

inline constexpr const char* kStatusDone = " Hotovo";
inline constexpr const char* kStatusComputing = " Počítám...";
inline constexpr const char* kStatusStartHint =
    "Začněte vytvořením nového fraktálu (Soubor/Nový) nebo otevřením už uloženého (Soubor/Otevřít).";
inline constexpr const char* kPaletteMissing = "Nepodařilo se načíst vodní paletu.";
inline constexpr const char* kDefaultMapFile = "default.grf";
inline constexpr const char* kPaletteFile = "palette.pal";

}  // namespace orbelin
