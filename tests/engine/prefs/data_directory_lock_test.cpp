/*
 * Checks that a data directory has one holder at a time, that the lock file names that holder, and
 * that the lock ends with its holder even when the process is killed. Locks are taken as scoped
 * objects, so leaving a block is what releases them; the killed holder is a forked child steered
 * through two pipes.
 */
#include "engine/prefs/data_directory_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

using ::testing::HasSubstr;
using State = DataDirectoryLock::State;

class DataDirectoryLockTest : public EngineFixture {};

TEST_F(DataDirectoryLockTest, ASecondHolderIsRefusedWithTheFirstOnesProcess) {
  {
    const DataDirectoryLock first(DataDirectory());
    ASSERT_EQ(first.GetState(), State::Held);
    // Both holders live in this one process, so the refusal must work inside a process too, and
    // the id it names is our own.
    const DataDirectoryLock second(DataDirectory());
    EXPECT_EQ(second.GetState(), State::HeldElsewhere);
    EXPECT_THAT(second.Problem(), HasSubstr("The data directory '" + DataDirectory().string() +
                                            "' is in use by process " + std::to_string(getpid()) + " ("));
    EXPECT_THAT(second.Problem(), HasSubstr("only one game at a time may use it"));
  }
  EXPECT_EQ(DataDirectoryLock(DataDirectory()).GetState(), State::Held) << "released when its holder ends";
  const auto mode = std::filesystem::status(DataDirectory() / DataDirectoryLock::kFileName).permissions();
  EXPECT_EQ(mode & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(DataDirectoryLockTest, TheFileHoldsOnlyTheNewHoldersIdOverALongerOrShorterOldOne) {
  const auto file = DataDirectory() / DataDirectoryLock::kFileName;
  const std::string id = std::to_string(getpid()) + "\n";
  // A longer leftover shows whether the file is cut: "4321\n" written over the first one without
  // truncation would leave "6789012345\n" behind it.
  for (const std::string& left : std::vector<std::string>{"123456789012345\n", "7\n", id}) {
    std::filesystem::create_directories(DataDirectory());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << left;
    const DataDirectoryLock lock(DataDirectory());
    ASSERT_EQ(lock.GetState(), State::Held);
    std::ifstream in(file, std::ios::binary);
    const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(held, id) << "left behind: " << left;
  }
}

TEST_F(DataDirectoryLockTest, AKilledHolderLeavesNoLockBehind) {
  // The child reports on ready once it has tried the lock, and waits on hold, which nobody writes
  // to.
  int ready[2];
  int hold[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(hold), 0);
  const pid_t holder = fork();
  ASSERT_NE(holder, -1);
  if (holder == 0) {
    close(ready[0]);
    close(hold[1]);
    const DataDirectoryLock lock(DataDirectory());
    const char told = lock.GetState() == State::Held ? 'y' : 'n';
    if (write(ready[1], &told, 1) != 1) _exit(2);
    char never = 0;
    // Blocks until the test kills this process.
    if (read(hold[0], &never, 1) < 0) _exit(3);
    _exit(0);
  }
  close(ready[1]);
  close(hold[0]);
  char told = 0;
  ASSERT_EQ(read(ready[0], &told, 1), 1);
  close(ready[0]);
  EXPECT_EQ(told, 'y');

  {
    const DataDirectoryLock refused(DataDirectory());
    EXPECT_EQ(refused.GetState(), State::HeldElsewhere);
    EXPECT_THAT(refused.Problem(), HasSubstr("in use by process " + std::to_string(holder)));
  }
  kill(holder, SIGKILL);
  int status = 0;
  // Waiting makes sure that the child is gone before the lock is tried again.
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  // Closed only after the kill: an earlier close would end the child's read, and it would exit
  // normally instead of by the signal.
  close(hold[1]);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(DataDirectoryLock(DataDirectory()).GetState(), State::Held);
}

}  // namespace
}  // namespace Engine::Testing
