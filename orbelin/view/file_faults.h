#pragma once
// A seam for the error paths of the file code: a test makes one kind of file
// operation fail with a chosen error number, as a full disk or a broken
// device would, without needing such a disk.  Nothing else sets it.
namespace orbelin {

enum class FileOperation { CreateTemporary, Write, Sync, Rename, SyncFolder };

// The error number the following operations of that kind fail with; 0 lets them run.
void SetFileFault(FileOperation operation, int error);
void ClearFileFaults();
// 0, or the error number the operation is to fail with.
int FileFault(FileOperation operation);

}  // namespace orbelin
