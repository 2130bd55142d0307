/*
 * Turns an errno value from a failed file operation into a Czech reason for a message box. Codes
 * with the same meaning share one text.
 */
#include "files/system_error_text.h"

#include <cerrno>

namespace tramelo {

std::string SystemErrorText(int err)
{
    switch (err) {
    case ENOENT: return "soubor nebo složka neexistuje.";
    case EACCES:
    case EPERM: return "přístup odepřen.";
    case EROFS: return "disk je pouze pro čtení.";
    case ENOSPC:
    case EDQUOT: return "na disku není dost místa.";
    case EISDIR: return "je to složka, ne soubor.";
    case ENOTDIR: return "část cesty není složka.";
    case ENAMETOOLONG: return "název souboru je příliš dlouhý.";
    case EXDEV: return "soubor nelze přesunout na jiný disk.";
    case EIO: return "chyba vstupu nebo výstupu.";
    case EMFILE:
    case ENFILE: return "je otevřeno příliš mnoho souborů.";
    default: break;
    }
    // Any other code ends up here and shows its number. For example, 99 yields "chyba systému (kód
    // 99).".
    return "chyba systému (kód " + std::to_string(err) + ").";
}

}  // namespace tramelo
