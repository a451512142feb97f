/*
 * Checks a trail of analytics calls that is written as one JSON line per call and split over a
 * limited number of files. The tests record calls, then read the files back from the test's own
 * folder and compare the calls, the file sizes and the lines logged. Disk trouble is made in two
 * ways: a storage that fails appends on demand, and real folders that are read-only or cannot be
 * created. In each such case the caller goes on, at the price of one error line and the lost
 * calls.
 */
#include "platform/analytics/analytics_trail.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/analytics/analytics_trail_settings.h"
#include "tests/common/engine_fixture.h"
#include "tests/common/obey_file_modes.h"
#include "tests/platform/analytics/trail_reader.h"

namespace Platform::Analytics::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The disk, except that appends fail with a full disk while Full is set.
class FillableStorage final : public TrailStorage {
 public:
  bool Full = false;
  int Appends = 0;

  std::error_code CreateFolders(const std::filesystem::path& folder) override { return _disk->CreateFolders(folder); }
  std::uintmax_t SizeOf(const std::filesystem::path& file) override { return _disk->SizeOf(file); }
  std::error_code Append(const std::filesystem::path& file, std::string_view text) override {
    // Failed tries count too, which lets a test see that the trail keeps trying.
    ++Appends;
    if (Full) return std::make_error_code(std::errc::no_space_on_device);
    return _disk->Append(file, text);
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return _disk->Rename(from, to);
  }
  std::error_code Remove(const std::filesystem::path& file) override { return _disk->Remove(file); }

 private:
  std::shared_ptr<TrailStorage> _disk = TrailStorage::Disk();
};

class AnalyticsTrailTest : public Engine::Testing::EngineFixture {
 protected:
  std::filesystem::path Folder() const { return Root() / "data" / "analytics"; }
  std::filesystem::path File() const { return Folder() / "sdk.jsonl"; }
  std::vector<std::string> Errors() { return Captured().Lines(Engine::LogChannel::Error); }
  static Engine::Json Numbered(int number) { return {{"n", number}}; }
};

TEST_F(AnalyticsTrailTest, RotationKeepsAFixedNumberOfCappedFilesWithTheNewestLines) {
  // Three files of 2048 bytes hold 6144 bytes, about 6 for each of the 1000 lines, so the oldest
  // lines must be dropped for the rest to fit.
  AnalyticsTrail trail(File(), {.MaxFileBytes = 2048, .KeepFiles = 3});
  EXPECT_EQ(trail.Rotated(1), Folder() / "sdk.1.jsonl");
  for (int number = 0; number < 1000; ++number) trail.Record("logEvent", "tick", Numbered(number));
  EXPECT_THAT(Errors(), IsEmpty());

  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) files.push_back(entry.path());
  // A directory is listed in no fixed order. Sorted, the digits come before the letter j, so the
  // current file is last.
  std::sort(files.begin(), files.end());
  EXPECT_THAT(files, ElementsAre(Folder() / "sdk.1.jsonl", Folder() / "sdk.2.jsonl", File()));
  std::vector<int> numbers;
  // Age 2 is the oldest file and 0 the current one, so the numbers are gathered in the order they
  // were recorded.
  for (int age = 2; age >= 0; --age) {
    EXPECT_LE(std::filesystem::file_size(trail.Rotated(age)), 2048u);
    for (const auto& line : ReadTrail(trail.Rotated(age))) numbers.push_back(line.at("parameters").at("n").get<int>());
  }
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers.back(), 999);
  for (std::size_t i = 1; i < numbers.size(); ++i)
    EXPECT_EQ(numbers[i], numbers[i - 1] + 1) << "no line lost in between";
  EXPECT_GT(numbers.front(), 0) << "the oldest lines are gone";
}

TEST_F(AnalyticsTrailTest, ATrailGoesOnFromTheFileAnEarlierRunLeft) {
  {
    AnalyticsTrail earlier(File(), {.MaxFileBytes = 4096, .KeepFiles = 2});
    for (int number = 0; number < 30; ++number) earlier.Record("logEvent", "tick", Numbered(number));
  }
  // The first trail is gone by now, so this one can know the earlier bytes only from the file on
  // the disk.
  AnalyticsTrail trail(File(), {.MaxFileBytes = 4096, .KeepFiles = 2});
  for (int number = 30; number < 60; ++number) trail.Record("logEvent", "tick", Numbered(number));
  EXPECT_LE(std::filesystem::file_size(File()), 4096u) << "the earlier run's lines count against the cap";
  EXPECT_EQ(ReadTrail(File()).back().at("parameters").at("n"), 59);
}

TEST_F(AnalyticsTrailTest, AFullDiskIsOneErrorLineLeavesNoHalfLineAndTheTrailRecoversWhenThereIsRoom) {
  auto storage = std::make_shared<FillableStorage>();
  AnalyticsTrail trail(File(), {}, storage);
  trail.Record("logEvent", "before", {});
  storage->Full = true;
  for (int number = 0; number < 5; ++number) trail.Record("logEvent", "lost", Numbered(number));
  EXPECT_THAT(Errors(),
              ElementsAre("Analytics trail '" + File().string() +
                          "' cannot be written (No space left on device); calls go unrecorded until it can be"));
  // One append wrote the first line and five failed, one for each lost call, while only one error
  // line was logged.
  EXPECT_EQ(storage->Appends, 6) << "every call tries again";
  storage->Full = false;
  trail.Record("logEvent", "after", {});
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Info),
              ElementsAre("Analytics trail '" + File().string() + "' is written again"));
  EXPECT_THAT(Calls(ReadTrail(File())), ElementsAre("logEvent before", "logEvent after"));
}

TEST_F(AnalyticsTrailTest, AReadOnlyFolderIsOneErrorLineAndTheCallerGoesOn) {
  std::filesystem::create_directories(Folder());
  // Reading and entering stay allowed, so what fails is making a file in the folder.
  std::filesystem::permissions(Folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  AnalyticsTrail trail(File(), {});
  {
    const Engine::Testing::ObeyFileModes obey;
    for (int number = 0; number < 3; ++number) trail.Record("logEvent", "tick", Numbered(number));
  }
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("cannot be written (Permission denied)")));
  std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all);
  trail.Record("logEvent", "tick", Numbered(3));
  // The same trail recovers by itself once writing is allowed; the one line is the last call, and
  // the three before it are lost.
  EXPECT_EQ(ReadTrail(File()).size(), 1u);
}

TEST_F(AnalyticsTrailTest, AFolderThatCannotBeMadeIsOneErrorLine) {
  std::filesystem::create_directories(Root() / "data");
  // The stream is a temporary that closes at the end of this statement, so a plain file of that
  // name is in place before the trail needs a folder there.
  std::ofstream(Folder()) << "a file where the folder should be";
  AnalyticsTrail trail(File(), {});
  trail.Record("logEvent", "one", {});
  trail.Record("logEvent", "two", {});
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("cannot be written")));
}

TEST_F(AnalyticsTrailTest, ALineLongerThanAFileMayBeIsNotRecorded) {
  AnalyticsTrail trail(File(), {.MaxFileBytes = 1024, .KeepFiles = 2});
  // 2000 characters cannot fit in 1024 bytes even in an empty file, so starting a new file would
  // not help.
  trail.Record("reportEvent", "huge", {{"text", std::string(2000, 'x')}});
  trail.Record("reportEvent", "small", {});
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("is longer than a file may be; not recorded")));
  EXPECT_THAT(Calls(ReadTrail(File())), ElementsAre("reportEvent small"));
}

TEST_F(AnalyticsTrailTest, TextThatIsNotUtf8IsRecordedWithReplacementCharacters) {
  AnalyticsTrail trail(File(), {});
  // 0xFF occurs nowhere in UTF-8, and 0xC3 begins a two-byte character whose second byte is
  // absent. Neither may lose the call.
  trail.Record("logEvent", "bad\xFFname", {{"text", "\xC3"}});
  const auto lines = ReadTrail(File());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].at("name"), "bad\xEF\xBF\xBDname");
}

TEST_F(AnalyticsTrailTest, TrailSettingsOutOfRangeAreErrorLinesAndTheirDefaults) {
  const struct {
    const char* Json;
    const char* Error;
  } cases[] = {
      {R"({"MaxFileBytes": 100})",
       "'Platform/AnalyticsTrailSettings': MaxFileBytes 100 is outside 1024 to 1073741824; 1048576 is used"},
      {R"({"KeepFiles": 0})", "'Platform/AnalyticsTrailSettings': KeepFiles 0 is outside 1 to 100; 3 is used"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Json);
    Captured().Clear();
    WriteResource("Platform/AnalyticsTrailSettings.json", test.Json);
    StartApplication();
    const auto settings = AnalyticsTrailSettings::Load();
    EXPECT_THAT(Errors(), ElementsAre(test.Error));
    // Each case sets just one of the two, and both are compared, so a bad value must not disturb
    // the other setting.
    EXPECT_EQ(settings.MaxFileBytes, 1048576);
    EXPECT_EQ(settings.KeepFiles, 3);
    StopApplication();
  }
}

}  // namespace
}  // namespace Platform::Analytics::Testing
