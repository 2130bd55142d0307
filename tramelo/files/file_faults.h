#pragma once
// A seam for the error paths of the file code: a test makes one kind of file
// operation fail with a chosen error number, as a full disk or a broken
// device would, without needing such a disk.  Nothing else sets it.
namespace tramelo {

enum class TFileOperation { OpenForReading, CreateTemporary, Write, Sync, Rename, SyncFolder };

// The error number the next operations of that kind fail with; 0 lets them run.
void SetFileFault(TFileOperation operation, int error);
void ClearFileFaults();
// 0, or the error number the operation is to fail with.
int FileFault(TFileOperation operation);

}  // namespace tramelo
