#pragma once
// A PNG file of packed pixels (0x00BBGGRR) written row by row from the top as
// 8-bit RGB, through libpng.  The file appears under its name only once it is
// complete, with the safeguards of StagedFile: the rows go to a temporary file
// beside the target, which takes its place at the end.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "view/staged_file.h"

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
    // The Czech reason why Open, WriteRow or Finish failed; empty when none did.
    const std::string& Reason() const { return reason_; }

private:
    struct Png;
    bool Fail(const std::string& reason);
    static void WriteBytes(void* png, std::uint8_t* data, std::size_t size);

    Png* png_ = nullptr;
    StagedFile file_;
    std::vector<std::uint8_t> rgb_;
    int rowsLeft_ = 0;
    std::string reason_;
};

// The whole picture at once.  Nothing, or the Czech reason.
std::optional<std::string> WritePngReason(const std::string& path, int width, int height,
                                          const std::vector<std::uint32_t>& pixels);
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace orbelin
