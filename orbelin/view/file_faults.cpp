/*
 * Keeps one injected error number per FileOperation in a file-wide array; zero lets the operation
 * run normally.
 */
#include "view/file_faults.h"

#include <array>

namespace orbelin {

namespace {
std::array<int, 5> faults{};
}

void SetFileFault(FileOperation operation, int error) { faults[static_cast<int>(operation)] = error; }
void ClearFileFaults() { faults.fill(0); }
int FileFault(FileOperation operation) { return faults[static_cast<int>(operation)]; }

}  // namespace orbelin
