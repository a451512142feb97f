/*
 * Wraps SQLite's default VFS so that file operations can be counted, refused or cut short before
 * they are forwarded to the real one. Instance finds the real VFS and registers the wrapper; Open
 * then fills a FaultyFile header in front of each real file, and SQLite calls the functions in
 * kFileMethods. Read, Write, Truncate and Sync consult the one FaultyVfs object, which holds the
 * armed faults, the kill countdown, the space limit and the counters. That state has no lock, so
 * arming, healing and database work must not overlap between threads.
 */
#include "tests/common/faulty_vfs.h"

#include <signal.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

namespace Engine::Testing {

namespace {

using Operation = FaultyVfs::Operation;
using FileKind = FaultyVfs::FileKind;

// The real file follows this header in the memory SQLite gives each open file.
struct FaultyFile {
  // Must stay the first member: SQLite only knows a pointer to this base, and Faulty casts it
  // straight back to the whole struct.
  sqlite3_file Base;
  FileKind Kind;
  const char* Name;  // SQLite keeps it for as long as the file is open; null for a temporary one

  // The real VFS's own file object starts one FaultyFile past this; MakeVfs asks SQLite for enough
  // memory to hold both.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
static_assert(sizeof(FaultyFile) % 8 == 0, "the real file behind it must stay aligned");

// Set by Instance before the wrapper is registered, so the forwarding functions below use it
// without a null check.
sqlite3_vfs* s_real = nullptr;

FaultyFile* Faulty(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Faulty(file)->Real(); }
int Admit(sqlite3_file* file, Operation operation) {
  return FaultyVfs::Instance().Admit(operation, Faulty(file)->Kind);
}

int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }

// SIGKILL cannot be caught, so no destructor, exit handler or SQLite cleanup runs. The abort keeps
// the noreturn promise should raise ever return.
[[noreturn]] void Die() {
  raise(SIGKILL);
  std::abort();
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  if (const int code = Admit(file, Operation::Read); code != SQLITE_OK) return code;
  return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

// Whether the file may grow to `size` bytes (when that is larger than it is).
bool MayGrowTo(sqlite3_file* file, sqlite3_int64 size) {
  // A size that cannot be read counts as permission, leaving the real operation to report its own
  // error. Only the increase is charged: a write ending at 12288 in an 8192-byte file asks for
  // 4096, and a plain overwrite asks for nothing.
  sqlite3_int64 current = 0;
  if (Real(file)->pMethods->xFileSize(Real(file), &current) != SQLITE_OK || size <= current) return true;
  return FaultyVfs::Instance().MayGrow(Faulty(file)->Name, size - current);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  // The kill is tested before faults and limits, so an armed fault cannot hide it. Of a 4096-byte
  // write, the first 2048 bytes are handed to the real file and then the process ends.
  if (FaultyVfs::Instance().IsKillPoint()) {
    Real(file)->pMethods->xWrite(Real(file), buffer, amount / 2, offset);
    Die();
  }
  // Admission comes before the space check, so the write is counted either way and an armed
  // fault's code wins over SQLITE_FULL.
  if (const int code = Admit(file, Operation::Write); code != SQLITE_OK) return code;
  if (!MayGrowTo(file, offset + amount)) return SQLITE_FULL;
  return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  // Shares the counter and the fault of Write but leaves the kill countdown alone. The size check
  // matters when the call lengthens the file.
  if (const int code = Admit(file, Operation::Write); code != SQLITE_OK) return code;
  if (!MayGrowTo(file, size)) return SQLITE_FULL;
  return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
  // The process ends before the real sync starts, as if the crash came just ahead of the flush.
  if (FaultyVfs::Instance().IsKillPoint()) Die();
  if (const int code = Admit(file, Operation::Sync); code != SQLITE_OK) return code;
  return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* result) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** memory) {
  if (extend != 0 && Faulty(file)->Name != nullptr) {
    // The real VFS grows the -shm file by writes of its own, past this one.
    const std::string shm = std::string(Faulty(file)->Name) + "-shm";
    std::error_code error;
    const auto size = std::filesystem::file_size(shm, error);
    // Growth runs from the file's present size to the end of the requested page: page 1 of 32768
    // bytes over a 32768-byte file needs 65536 - 32768 = 32768. A file that does not exist yet
    // counts as empty.
    const std::int64_t needed = std::int64_t{page + 1} * pageSize - (error ? 0 : static_cast<std::int64_t>(size));
    if (needed > 0 && !FaultyVfs::Instance().MayGrow(shm.c_str(), needed)) return SQLITE_IOERR_SHMSIZE;
  }
  return Real(file)->pMethods->xShmMap(Real(file), page, pageSize, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag); }

// Version 2: no memory-mapped reads, so every read passes through Read.
const sqlite3_io_methods kFileMethods = {2,
                                         Close,
                                         Read,
                                         Write,
                                         Truncate,
                                         Sync,
                                         FileSize,
                                         Lock,
                                         Unlock,
                                         CheckReservedLock,
                                         FileControl,
                                         SectorSize,
                                         DeviceCharacteristics,
                                         ShmMap,
                                         ShmLock,
                                         ShmBarrier,
                                         ShmUnmap,
                                         nullptr,
                                         nullptr};

// Bits are tested one by one because flags also carries access bits such as read-write and create.
// Temporary databases and their journals end up as Other.
FileKind KindOf(int flags) {
  if ((flags & SQLITE_OPEN_MAIN_DB) != 0) return FileKind::Database;
  if ((flags & SQLITE_OPEN_WAL) != 0) return FileKind::Wal;
  if ((flags & SQLITE_OPEN_MAIN_JOURNAL) != 0) return FileKind::Journal;
  return FileKind::Other;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* faulty = Faulty(file);
  // SQLite calls xClose only when pMethods is set, so it starts null and a file that never opened
  // is not closed.
  faulty->Base.pMethods = nullptr;
  faulty->Kind = KindOf(flags);
  faulty->Name = name;
  const int code = s_real->xOpen(s_real, name, faulty->Real(), flags, outFlags);
  // A real file that opened must be closed through us, even when the open failed late.
  if (faulty->Real()->pMethods != nullptr) faulty->Base.pMethods = &kFileMethods;
  return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) { return s_real->xDelete(s_real, name, syncDirectory); }
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
  return s_real->xAccess(s_real, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return s_real->xFullPathname(s_real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return s_real->xDlOpen(s_real, name); }
void DlError(sqlite3_vfs*, int size, char* message) { s_real->xDlError(s_real, size, message); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return s_real->xDlSym(s_real, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { s_real->xDlClose(s_real, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return s_real->xRandomness(s_real, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return microseconds; }
int CurrentTime(sqlite3_vfs*, double* now) { return s_real->xCurrentTime(s_real, now); }
int GetLastError(sqlite3_vfs*, int size, char* message) { return s_real->xGetLastError(s_real, size, message); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return s_real->xCurrentTimeInt64(s_real, now); }

sqlite3_vfs MakeVfs() {
  sqlite3_vfs vfs{};
  // Version 2 of the structure adds xCurrentTimeInt64; the system call hooks of version 3 are not
  // offered.
  vfs.iVersion = 2;
  // SQLite allocates this many bytes for each open file: our header first, then what the real VFS
  // needs for its own.
  vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + s_real->szOsFile;
  vfs.mxPathname = s_real->mxPathname;
  vfs.zName = FaultyVfs::kName;
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xFullPathname = FullPathname;
  vfs.xDlOpen = DlOpen;
  vfs.xDlError = DlError;
  vfs.xDlSym = DlSym;
  vfs.xDlClose = DlClose;
  vfs.xRandomness = Randomness;
  vfs.xSleep = Sleep;
  vfs.xCurrentTime = CurrentTime;
  vfs.xGetLastError = GetLastError;
  vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  return vfs;
}

}  // namespace

FaultyVfs& FaultyVfs::Instance() {
  // Never destroyed: SQLite keeps pointers to both for as long as a connection is open.
  static FaultyVfs* instance = [] {
    // The real VFS has to be found before registering: afterwards the default lookup would return
    // the wrapper, and forwarded calls would come back to themselves. MakeVfs also reads its sizes
    // from s_real.
    s_real = sqlite3_vfs_find(nullptr);
    if (s_real == nullptr) std::abort();
    static sqlite3_vfs vfs = MakeVfs();
    if (sqlite3_vfs_register(&vfs, 1) != SQLITE_OK) std::abort();
    return new FaultyVfs();
  }();
  return *instance;
}

void FaultyVfs::Fail(Operation operation, int code, int succeeding) {
  // Replaces a fault already armed for this operation, countdown included; the other operations
  // keep theirs.
  _faults[static_cast<int>(operation)] = {true, code, succeeding};
}

void FaultyVfs::KillAt(int succeeding) { _untilKill = succeeding; }

// After KillAt(1) the first call finds 1, passes and leaves 0; the next finds 0 and is the kill.
// Asking moves the countdown, so it must be asked once per operation. A negative value means
// disarmed.
bool FaultyVfs::IsKillPoint() {
  if (_untilKill < 0) return false;
  return _untilKill-- == 0;
}

void FaultyVfs::Heal() {
  _faults = {};
  _untilKill = -1;
  _counts = {};
  _failures = 0;
  _limitedDirectory.clear();
}

namespace {

// Adds up the regular files directly in the folder. A folder that cannot be opened gives zero
// instead of throwing.
std::int64_t UsedBytes(const std::filesystem::path& directory) {
  std::int64_t used = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    std::error_code sizeError;
    if (entry.is_regular_file(sizeError)) used += static_cast<std::int64_t>(entry.file_size(sizeError));
  }
  return used;
}

}  // namespace

void FaultyVfs::LimitFreeSpace(const std::filesystem::path& directory, std::int64_t bytes) {
  // MayGrow compares folders as text, so this one is made absolute and normalised to match the
  // full paths SQLite gives its files. Symbolic links are not resolved.
  _limitedDirectory = std::filesystem::absolute(directory).lexically_normal();
  // Stored as a total rather than a remainder, so deleted or truncated files free room with no
  // bookkeeping. With 8192 bytes present and 4096 granted, the capacity is 12288.
  _capacity = UsedBytes(_limitedDirectory) + bytes;
}

bool FaultyVfs::MayGrow(const char* file, std::int64_t growth) {
  if (_limitedDirectory.empty() || file == nullptr ||
      std::filesystem::path(file).lexically_normal().parent_path() != _limitedDirectory) {
    return true;
  }
  // The folder is measured afresh on each call. Reaching the capacity exactly is allowed: with
  // 8192 used of 12288, a growth of 4096 passes and 4097 is refused.
  if (UsedBytes(_limitedDirectory) + growth <= _capacity) return true;
  ++_failures;
  return false;
}

int FaultyVfs::Count(Operation operation, FileKind kind) const {
  return _counts[static_cast<int>(operation)][static_cast<int>(kind)];
}

// Counts first, then looks at the fault. After a Fail with succeeding = 2, two calls take
// Succeeding from 2 to 0 and pass; the third and later ones get the code until Fail or Heal
// changes the fault.
int FaultyVfs::Admit(Operation operation, FileKind kind) {
  ++_counts[static_cast<int>(operation)][static_cast<int>(kind)];
  auto& fault = _faults[static_cast<int>(operation)];
  if (!fault.Armed) return SQLITE_OK;
  if (fault.Succeeding > 0) {
    --fault.Succeeding;
    return SQLITE_OK;
  }
  ++_failures;
  return fault.Code;
}

}  // namespace Engine::Testing
