#pragma once
// "Poslední soubory": the documents last opened or saved, newest first, kept
// between runs as one path per line in the user's configuration folder.
#include <string>
#include <vector>

#include "files/atomic_file.h"

namespace tramelo {

inline constexpr std::size_t kRecentFileLimit = 8;
inline constexpr const char* kRecentFilesName = "recent-files";

// `path` moved to the front, without a duplicate, at most eight entries.
std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path);
std::vector<std::string> WithoutFile(std::vector<std::string> list, const std::string& path);

// A missing or unreadable list reads as empty; blank lines are skipped and
// the list is cut to eight.
std::vector<std::string> ReadRecentFiles(const std::string& listPath);
// Creates the folder when needed.
TWriteResult WriteRecentFiles(const std::string& listPath, const std::vector<std::string>& list);

// The message for a listed document that is gone; it is then taken off the list.
std::string MissingRecentFileMessage(const std::string& path);

}  // namespace tramelo
