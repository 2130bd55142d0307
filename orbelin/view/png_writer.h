#pragma once
// A PNG file of packed pixels (0x00BBGGRR) written row by row from the top as
// 8-bit RGB, through libpng.  The file appears under its name only once it is
// complete: the rows go to a temporary file beside it, renamed at the end.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace orbelin {

class PngWriter {
public:
    PngWriter() = default;
    ~PngWriter();  // an unfinished file is removed
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    bool Open(const std::string& path, int width, int height);
    bool WriteRow(const std::uint32_t* pixels);
    // After the last row: completes the file and gives it its name.
    bool Finish();
    // Drops what was written; an existing file of that name stays as it was.
    void Abandon();

private:
    struct Png;
    Png* png_ = nullptr;
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string temporary_;
    std::vector<std::uint8_t> rgb_;
    int rowsLeft_ = 0;
};

// The whole picture at once.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace orbelin
