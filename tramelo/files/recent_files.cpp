/*
 * Keeps the recent-files list. Pure list functions move a path to the front or drop it. The read
 * and write pair store the list as one path per line, reading leniently and writing through a
 * temporary file.
 */
#include "files/recent_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tramelo {

std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path)
{
    // Removing before inserting moves a path already listed instead of duplicating it: [a, b, c]
    // with b gives [b, a, c].
    list = WithoutFile(std::move(list), path);
    list.insert(list.begin(), path);
    if (list.size() > kRecentFileLimit) list.resize(kRecentFileLimit);
    return list;
}

std::vector<std::string> WithoutFile(std::vector<std::string> list, const std::string& path)
{
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    return list;
}

std::vector<std::string> ReadRecentFiles(const std::string& listPath)
{
    std::vector<std::string> list;
    std::ifstream in(listPath, std::ios::binary);
    std::string line;
    // The size test comes before each getline, so at most eight paths are read. A trailing '\r' is
    // removed, so lists with CR LF endings read the same. Duplicates and blank lines are skipped.
    while (list.size() < kRecentFileLimit && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && std::find(list.begin(), list.end(), line) == list.end()) list.push_back(line);
    }
    return list;
}

TWriteResult WriteRecentFiles(const std::string& listPath, const std::vector<std::string>& list)
{
    std::error_code ignored;
    // A failure here is ignored because it reappears as a failed write below.
    std::filesystem::create_directories(std::filesystem::path(listPath).parent_path(), ignored);
    std::string text;
    for (const std::string& path : list) text += path + '\n';
    return WriteFileAtomically(listPath, text);
}

std::string MissingRecentFileMessage(const std::string& path)
{
    return "Soubor \"" + path + "\" už neexistuje, proto byl odebrán ze seznamu posledních souborů.";
}

}  // namespace tramelo
