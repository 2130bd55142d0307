#pragma once
// A file written piece by piece without ever showing a half-written file:
// the pieces go to a temporary file beside the target, which takes the
// target's place by one rename once it is complete and on disk.  Used for
// pictures too large to hold in memory whole.
//
// A target that is no regular file (a pipe, a device, a folder), a link that
// leads nowhere, a write-protected file and a file with several hard links
// are never replaced.  A replaced file keeps its owner and group where we may
// give them, and its permissions.
#include <cstddef>
#include <optional>
#include <string>

namespace orbelin {

class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile();  // a file not committed is dropped
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Checks the target and opens the temporary file.  Nothing, or the Czech
    // reason why the target cannot be written.
    std::optional<std::string> Open(const std::string& path);
    // False on failure (the temporary file is dropped; Reason() says why).
    bool Write(const void* data, std::size_t size);
    // Puts the complete file in the target's place.  Nothing, or the Czech
    // reason; on failure the target is as it was, except when only the
    // folder could not be synced afterwards (the new file is then in place).
    std::optional<std::string> Commit();
    // Drops what was written; the target stays as it was.
    void Abandon();

    bool IsOpen() const { return fd_ >= 0; }
    // The target itself was refused (no system error): trying again is pointless.
    bool Refused() const { return refused_; }
    // The Czech reason of the last failure; empty when there was none.
    const std::string& Reason() const { return reason_; }

private:
    bool Fail(int error);

    std::string path_;
    std::string folder_;
    int fd_ = -1;
    // Empty while the temporary file has no name (the usual case: a name is
    // given only at the moment of the rename, so a program killed while
    // writing leaves nothing behind).
    std::string named_;
    std::string reason_;
    bool refused_ = false;
};

}  // namespace orbelin
