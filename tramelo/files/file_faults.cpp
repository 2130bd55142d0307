/*
 * Keeps one injected error number per kind of file operation in a process-wide table; it starts at
 * zero, so nothing fails until a fault is set.
 */
#include "files/file_faults.h"

#include <array>

namespace tramelo {

namespace {
std::array<int, 6> faults{};
}

void SetFileFault(TFileOperation operation, int error) { faults[static_cast<int>(operation)] = error; }
void ClearFileFaults() { faults.fill(0); }
int FileFault(TFileOperation operation) { return faults[static_cast<int>(operation)]; }

}  // namespace tramelo
