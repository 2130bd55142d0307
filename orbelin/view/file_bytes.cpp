/*
 * Reads and writes whole files for the viewer. Reading caps the size and accepts only regular
 * files. Writing goes through a fresh StagedFile on each attempt, while a SignalsHeld object
 * lives. Failures come back as Czech text.
 */
#include "view/file_bytes.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "view/signals_held.h"
#include "view/staged_file.h"

namespace orbelin {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    // A folder reads as nothing and a pipe or device may never end.
    std::error_code error;
    // The error_code overload reports a failed status check as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The buffer is trimmed to what was read. A shorter file sets eof but not bad and is still
    // accepted; a longer one is cut at maxBytes.
    std::vector<std::uint8_t> bytes(maxBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(maxBytes));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::string SystemErrorText(int error)
{
    switch (error) {
    case ENOENT: return "soubor nebo složka neexistuje";
    case EACCES:
    case EPERM: return "přístup odepřen";
    case EROFS: return "disk je pouze pro čtení";
    case ENOSPC:
    case EDQUOT: return "na disku není dost místa";
    case EISDIR: return "je to složka, ne soubor";
    case ENOTDIR: return "část cesty není složka";
    case ENAMETOOLONG: return "název souboru je příliš dlouhý";
    case EIO: return "chyba vstupu nebo výstupu";
    default: break;
    }
    // Any other number is shown as it is.
    return "chyba systému (kód " + std::to_string(error) + ")";
}

std::optional<std::string> WriteFileBytesReason(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // Lives for the whole loop, both attempts included.
    const SignalsHeld held;
    // A failing step is tried once more from the start; a refused target is not.
    for (int attempt = 1;; ++attempt) {
        // A new StagedFile on each attempt, so a retry starts again from Open.
        StagedFile file;
        std::optional<std::string> reason = file.Open(path);
        // The write runs only after Open succeeded; its failure text comes from the file object.
        if (!reason && !file.Write(bytes.data(), bytes.size())) reason = file.Reason();
        if (!reason) reason = file.Commit();
        // Stops on success, on a refused target, or after the second attempt, so there are at most
        // two tries.
        if (!reason || file.Refused() || attempt == 2) return reason;
    }
}

std::string NotSavedText(const std::string& path, const std::string& reason)
{
    return "Soubor " + path + " se nepodařilo uložit: " + reason + ".";
}

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    return !WriteFileBytesReason(path, bytes);
}

}  // namespace orbelin
