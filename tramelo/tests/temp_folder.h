#pragma once
// A folder of the test's own under the system's temporary folder, removed
// with everything in it when the object goes: two test runs at once (two
// checkouts, or ctest -j) never write into the same place.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tramelo::test {

// A new empty folder named after stem; the caller removes it.
inline std::filesystem::path MakeTempFolder(const std::string& stem)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "_XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for " + stem);
    return pattern;
}

class TTempFolder {
public:
    explicit TTempFolder(const std::string& stem = "tramelo_test") : path_(MakeTempFolder(stem)) {}
    ~TTempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace tramelo::test
