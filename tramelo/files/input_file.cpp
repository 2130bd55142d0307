#include "files/input_file.h"

#include "files/file_faults.h"
#include "files/system_error_text.h"

#include <cerrno>
#include <filesystem>

namespace tramelo {

std::string OpenInputFile(const std::string& path, std::ifstream& in)
{
    const std::string failure = "Soubor \"" + path + "\" nelze otevřít: ";
    // A folder, a device or a pipe could read as empty, endlessly or block.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return failure + "není to obyčejný soubor.";
    if (const int fault = FileFault(TFileOperation::OpenForReading)) return failure + SystemErrorText(fault);
    errno = 0;
    in.open(path, std::ios::binary);
    if (in) return {};
    return failure + SystemErrorText(errno != 0 ? errno : ENOENT);
}

}  // namespace tramelo
