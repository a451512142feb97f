#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlayerPrefsTest : public EngineFixture {
 protected:
  std::filesystem::path StoreFile() const { return DataDirectory() / PlayerPrefs::kFileName; }
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  }
};

struct ValueCase {
  std::string Name;
  std::function<void()> Set;
  std::function<void()> Check;
  friend void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.Name; }
};

class PrefsValueTest : public PlayerPrefsTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(PrefsValueTest, RoundTripsInTheSessionAndAcrossCloseAndOpen) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  EXPECT_EQ(PlayerPrefs::GetFilePath(), StoreFile());
  GetParam().Set();
  GetParam().Check();
  PlayerPrefs::Save();
  Reopen();
  GetParam().Check();
  // Close saves what was set since the last Save.
  PlayerPrefs::SetInt("AfterSave", 1);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("AfterSave"), 1);
  GetParam().Check();
}

const std::string kTextWithZero("a\0b", 3);

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefsValueTest,
    ::testing::Values(ValueCase{"Ints",
                                [] {
                                  PlayerPrefs::SetInt("Zero", 0);
                                  PlayerPrefs::SetInt("Min", std::numeric_limits<std::int32_t>::min());
                                  PlayerPrefs::SetInt("Max", std::numeric_limits<std::int32_t>::max());
                                },
                                [] {
                                  EXPECT_EQ(PlayerPrefs::GetInt("Zero", 5), 0);
                                  EXPECT_EQ(PlayerPrefs::GetInt("Min"), std::numeric_limits<std::int32_t>::min());
                                  EXPECT_EQ(PlayerPrefs::GetInt("Max"), std::numeric_limits<std::int32_t>::max());
                                }},
                      ValueCase{"Floats",
                                [] {
                                  PlayerPrefs::SetFloat("Tenth", 0.1f);
                                  PlayerPrefs::SetFloat("Negative", -3.5f);
                                  PlayerPrefs::SetFloat("Tiny", 1e-30f);
                                },
                                [] {
                                  EXPECT_EQ(PlayerPrefs::GetFloat("Tenth"), 0.1f);
                                  EXPECT_EQ(PlayerPrefs::GetFloat("Negative"), -3.5f);
                                  EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 1e-30f);
                                }},
                      ValueCase{"Texts",
                                [] {
                                  PlayerPrefs::SetString("Empty", "");
                                  PlayerPrefs::SetString("Accented", "h\u00e9llo w\u00f6rld");
                                  PlayerPrefs::SetString("WithZero", kTextWithZero);
                                  PlayerPrefs::SetString("Overwritten", "first");
                                  PlayerPrefs::SetString("Overwritten", "second");
                                },
                                [] {
                                  EXPECT_EQ(PlayerPrefs::GetString("Empty", "default"), "");
                                  EXPECT_EQ(PlayerPrefs::GetString("Accented"), "h\u00e9llo w\u00f6rld");
                                  EXPECT_EQ(PlayerPrefs::GetString("WithZero"), kTextWithZero);
                                  EXPECT_EQ(PlayerPrefs::GetString("Overwritten"), "second");
                                }}),
    [](const auto& testCase) { return testCase.param.Name; });

TEST_F(PlayerPrefsTest, AKeyReadAsAnotherKindGivesTheDefault) {
  PlayerPrefs::SetString("Text", "5");
  PlayerPrefs::SetInt("Int", 5);
  PlayerPrefs::SetFloat("Float", 5.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("Text", 42), 42);
  EXPECT_EQ(PlayerPrefs::GetFloat("Text", 4.5f), 4.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Int", 4.5f), 4.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Int", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("Float", 42), 42);
  EXPECT_EQ(PlayerPrefs::GetString("Float", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("Missing", 42), 42);
  // Setting another kind replaces the key's kind.
  PlayerPrefs::SetFloat("Text", 2.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Text"), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Text", "none"), "none");
}

TEST_F(PlayerPrefsTest, HasKeyDeleteKeyAndDeleteAllAlsoPersist) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  for (const char* key : {"A", "B", "C"}) PlayerPrefs::SetInt(key, 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("B"));
  EXPECT_FALSE(PlayerPrefs::HasKey("D"));
  PlayerPrefs::DeleteKey("B");
  PlayerPrefs::DeleteKey("D");
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
  Reopen();
  std::vector<std::string> keys;
  for (const auto& entry : PlayerPrefs::List()) keys.push_back(entry.Key);
  EXPECT_EQ(keys, (std::vector<std::string>{"A", "C"}));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  Reopen();
  EXPECT_TRUE(PlayerPrefs::List().empty());
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

struct DamageCase {
  std::string Name;
  std::string Bytes;
  friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.Name; }
};

std::string Garbage(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

class DamagedStoreTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsKeptAsideWithAnErrorLineAndAFreshStoreWorks) {
  std::filesystem::create_directories(DataDirectory());
  std::ofstream(StoreFile(), std::ios::binary) << GetParam().Bytes;
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));

  auto damaged = StoreFile();
  damaged += ".damaged";
  EXPECT_EQ(ReadBytes(damaged), GetParam().Bytes);
  EXPECT_EQ(Captured().Lines(LogChannel::Error),
            (std::vector<std::string>{"Preferences store '" + StoreFile().string() + "' is damaged; it was kept as '" +
                                      damaged.string() + "' and a new store started"}));
  EXPECT_TRUE(PlayerPrefs::List().empty());
  PlayerPrefs::SetString("Fresh", "yes");
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetString("Fresh"), "yes");
  EXPECT_EQ(Captured().Lines(LogChannel::Error).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Contents, DamagedStoreTest,
                         ::testing::Values(DamageCase{"RandomBytes", Garbage(8192)},
                                           DamageCase{"ShortText", "this is not a database"}),
                         [](const auto& testCase) { return testCase.param.Name; });

TEST_F(PlayerPrefsTest, ABusyStoreIsLeftAloneAndTheRunKeepsItsPreferencesInMemory) {
  ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
  PlayerPrefs::SetInt("Kept", 1);
  PlayerPrefs::Close();
  // Another process holding the write lock for longer than the store waits.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE; INSERT OR REPLACE INTO prefs VALUES ('Lock', 'int', 1);", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);

  EXPECT_FALSE(PlayerPrefs::Open(DataDirectory()));
  EXPECT_FALSE(std::filesystem::exists(StoreFile().string() + ".damaged"));
  ASSERT_EQ(Captured().Lines(LogChannel::Error).size(), 1u);
  EXPECT_NE(Captured().Lines(LogChannel::Error)[0].find("keeps its preferences in memory"), std::string::npos);
  PlayerPrefs::SetInt("InMemory", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("InMemory"), 2);

  sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 1);
}

// Writes an int and a text holding the same counter, saving after each pair, until
// killed. Tells `readyFd` after its first save.
[[noreturn]] void RunCounterWriter(const std::filesystem::path& directory, int readyFd) {
  if (!PlayerPrefs::Open(directory)) _exit(2);
  std::int32_t counter = PlayerPrefs::GetInt("Counter", 0);
  bool told = false;
  while (true) {
    ++counter;
    PlayerPrefs::SetInt("Counter", counter);
    PlayerPrefs::SetString("CounterText", std::to_string(counter));
    PlayerPrefs::Save();
    if (!told) {
      told = write(readyFd, "s", 1) == 1;
      close(readyFd);
    }
  }
}

TEST_F(PlayerPrefsTest, AWriterKilledAtAnyInstantLeavesBothKeysAtOneSavedCounter) {
  constexpr int kRounds = 20;
  const auto seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
  std::int32_t previous = 0;
  for (int round = 0; round < kRounds; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      close(ready[0]);
      RunCounterWriter(DataDirectory(), ready[1]);
    }
    close(ready[1]);
    char byte = 0;
    const bool saved = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (saved) std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(saved) << "the writer could not open the store";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    ASSERT_TRUE(PlayerPrefs::Open(DataDirectory()));
    const std::int32_t counter = PlayerPrefs::GetInt("Counter", -1);
    EXPECT_EQ(PlayerPrefs::GetString("CounterText", "missing"), std::to_string(counter)) << "round " << round;
    // The writer saved at least once since the last round.
    EXPECT_GT(counter, previous) << "round " << round;
    previous = counter;
    PlayerPrefs::Close();
  }
  EXPECT_TRUE(Captured().Lines(LogChannel::Error).empty());
}

}  // namespace
}  // namespace Engine::Testing
