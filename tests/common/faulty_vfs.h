#pragma once

// An SQLite VFS over the default one that fails on demand, the way SQLite tests its own
// I/O errors: from a chosen point on, every read, write (truncations included) or sync
// fails with the chosen code, as a full disk or a dying drive would, until Heal. It can
// also end the process at a chosen write or sync, as a kill or a crash would, with that
// write torn, and play a nearly full disk under one folder. It counts the operations that
// reached the files, by kind of file.
//
// SQLite's waits (a busy store) pass on the tests' virtual clock: they return at once as
// if the time had gone by, so a test of a store that stays busy never sleeps.
//
// The first Instance() registers it under the name "kivo-faulty" and makes it SQLite's
// default VFS; it stays for the rest of the process (connections may outlive any test),
// so every store opened afterwards goes through it. Without a fault armed it only counts.
//
//   auto& vfs = Engine::Testing::FaultyVfs::Instance();
//   vfs.Heal();                                  // in SetUp: no fault left from before
//   vfs.Fail(FaultyVfs::Operation::Write, SQLITE_FULL);
//   Engine::PlayerPrefs::Save();                 // the commit meets a full disk
//   vfs.Heal();

#include <array>
#include <cstdint>
#include <filesystem>

namespace Engine::Testing {

class FaultyVfs {
 public:
  static constexpr const char* kName = "kivo-faulty";

  enum class Operation { Read, Write, Sync };
  enum class FileKind { Database, Wal, Journal, Other };

  static FaultyVfs& Instance();

  // Lets `succeeding` more operations of this kind through, then fails every later one
  // with `code` (an SQLite result code such as SQLITE_FULL or SQLITE_IOERR_FSYNC).
  void Fail(Operation operation, int code, int succeeding = 0);
  // Lets `succeeding` more writes and syncs through, then kills the process with SIGKILL
  // at the next one; a write is torn first, only the front half of it reaching the file.
  void KillAt(int succeeding);
  // From now on the files in `directory` (not its subfolders) may grow by `bytes` more in
  // all, as on a disk with that much free: a write past it fails with SQLITE_FULL and a
  // growth of the shared memory with SQLITE_IOERR_SHMSIZE, as SQLite reports a full disk.
  // Space given back (a file truncated or deleted) can be used again.
  void LimitFreeSpace(const std::filesystem::path& directory, std::int64_t bytes);
  // No fault armed any more, no space limit; the counts start again from zero.
  void Heal();
  // Operations of this kind that reached files of this kind since the last Heal, failed
  // ones included.
  int Count(Operation operation, FileKind kind) const;
  // Operations refused since the last Heal.
  int Failures() const { return _failures; }

  // Called by the VFS for each operation: the code to answer with, SQLITE_OK to go on.
  int Admit(Operation operation, FileKind kind);
  // Called by the VFS before each write or sync: true when this one is the kill.
  bool IsKillPoint();
  // Called by the VFS before a file named `file` grows by `growth` bytes: false when
  // the space limit refuses it.
  bool MayGrow(const char* file, std::int64_t growth);

 private:
  FaultyVfs() = default;

  struct Fault {
    bool Armed = false;
    int Code = 0;
    int Succeeding = 0;
  };
  static constexpr int kOperations = 3;
  static constexpr int kKinds = 4;

  std::array<Fault, kOperations> _faults{};
  int _untilKill = -1;
  std::array<std::array<int, kKinds>, kOperations> _counts{};
  int _failures = 0;
  std::filesystem::path _limitedDirectory;
  std::int64_t _capacity = 0;
};

}  // namespace Engine::Testing
