/*
 * Checks how the logger service builds a line, which channel and colour it gets, and how framework
 * objects find the logger. MakeLogger writes the settings, starts the application and fixes the
 * clock, so times can be compared as text. The culture is shared state that shapes dates and
 * times, so the fixture sets it before each test and puts the invariant one back. The last test
 * covers the static logger, which works without an application.
 */
#include "framework/logging/logger_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/task.h"
#include "framework/logging/kivo_logger.h"
#include "framework/services/service.h"
#include "tests/common/framework_fixture.h"

namespace Kivo::Testing {
namespace {

using Services::Logger::ILoggerService;
using Services::Logger::LoggerService;
using Services::Logger::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A framework object that logs through its base class.
class Chatty : public Services::NetKivo {
 public:
  // The flag decides whether the line is written at all, both before and after a logger is
  // registered.
  void Say(std::string_view msg, bool flag) { Debug(msg, flag); }
  void Fail(std::string_view msg) { Critical(msg, true); }
  void Mumble(std::string_view msg) { Verbose(msg, true); }
};

class LoggerServiceTest : public FrameworkFixture {
 protected:
  // British settings give day-first dates and a 24-hour clock, which the expected lines rely on.
  void SetUp() override { Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::FromName("en-GB")); }
  void TearDown() override { Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::InvariantCulture()); }

  std::shared_ptr<LoggerService> MakeLogger(const std::string& settingsJson) {
    WriteResource("Kivo/LoggerSettings.json", settingsJson);
    StartApplication();
    auto logger = std::make_shared<LoggerService>();
    // The last value is 7 milliseconds, printed without padding as ".7".
    logger->SetClock([] { return Engine::LocalDateTime{2026, 12, 30, 14, 5, 9, 7}; });
    return logger;
  }

  // One line per level, in LogType order: "i", "v", "d", "w", "e", "c".
  static void WriteEachLevel(LoggerService& logger) {
    logger.Info("i");
    logger.Verbose("v");
    logger.Debug("d");
    logger.Warning("w");
    logger.Error("e");
    logger.Critical("c");
  }

  // Returns the text without writing it, so the format can be checked apart from channels and
  // colours.
  static std::string Compose(LoggerService& logger, LogType type, std::string_view msg) {
    return logger.ComposeLine(type, msg, Engine::LocalDateTime{2026, 12, 30, 14, 5, 9, 7});
  }
};

TEST_F(LoggerServiceTest, LinePartsFollowTheSettings) {
  // Time and milliseconds are on by default and the date is off. The milliseconds belong to the
  // time: with Time off they vanish even when asked for, as the third row shows.
  const struct {
    const char* Settings;
    const char* Line;
  } cases[] = {
      {R"({})", "[14:05:09.7] [Info] hello"},
      {R"({"Millisecond": false})", "[14:05:09] [Info] hello"},
      {R"({"Time": false, "Millisecond": true})", "[Info] hello"},
      {R"({"Date": true})", "[30/12/2026] [14:05:09.7] [Info] hello"},
      {R"({"Date": true, "Time": false})", "[30/12/2026] [Info] hello"},
  };
  for (const auto& test : cases) {
    auto logger = MakeLogger(test.Settings);
    EXPECT_EQ(Compose(*logger, LogType::Info, "hello"), test.Line) << test.Settings;
    // Each row needs its own settings, so the application is stopped before the next MakeLogger
    // starts it again.
    StopApplication();
  }
}

TEST_F(LoggerServiceTest, TheTimeFollowsTheCurrentCulture) {
  auto logger = MakeLogger(R"({"Date": true})");
  // Changed after the logger was made, so the culture must be looked up for each line and not kept
  // from construction.
  Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::FromName("en-US"));
  EXPECT_EQ(Compose(*logger, LogType::Warning, "x"), "[12/30/2026] [2:05:09\u202FPM.7] [Warning] x");
  Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::FromName("de-DE"));
  EXPECT_EQ(Compose(*logger, LogType::Warning, "x"), "[30.12.2026] [14:05:09.7] [Warning] x");
}

TEST_F(LoggerServiceTest, AnEmptyMessageEndsAfterTheLevelTag) {
  auto logger = MakeLogger(R"({"Time": false})");
  // The space after the tag stays even with nothing behind it.
  EXPECT_EQ(Compose(*logger, LogType::Error, ""), "[Error] ");
}

TEST_F(LoggerServiceTest, EachLevelGoesToItsChannel) {
  auto logger = MakeLogger(R"({"Time": false})");
  WriteEachLevel(*logger);
  // Six levels share three channels: the first three go to Info, and Critical joins Error.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Info), ElementsAre("[Info] i", "[Verbose] v", "[Debug] d"));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Warning), ElementsAre("[Warning] w"));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre("[Error] e", "[Critical] c"));
}

TEST_F(LoggerServiceTest, EachLineReachesTheSinkWithItsLevelsColourFromTheSettings) {
  auto logger = MakeLogger(R"({"Time": false, "Warning": [0.5, 0.25, 0, 1]})");
  WriteEachLevel(*logger);
  // Untouched settings supply the expected colours, so only the overridden Warning colour is
  // spelled out.
  const Services::Logger::LoggerSettings defaults;
  const Engine::Color expected[] = {defaults.Info,  defaults.Verbose, defaults.Debug, Engine::Color{0.5f, 0.25f, 0, 1},
                                    defaults.Error, defaults.Critical};
  const auto& entries = Captured().Entries();
  // Stops the test on a wrong count, as the loop below would otherwise read past the expected
  // colours.
  ASSERT_EQ(entries.size(), std::size(expected));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ASSERT_TRUE(entries[i].LineColor.has_value()) << entries[i].Line;
    EXPECT_EQ(*entries[i].LineColor, expected[i]) << entries[i].Line;
  }
  EXPECT_EQ(entries[3].Line, "[Warning] w") << "the colour travels beside the text, not in it";
}

TEST_F(LoggerServiceTest, ObjectsWriteBareLinesUntilTheLoggerIsRegisteredThenFormatted) {
  auto logger = MakeLogger(R"({"Time": false})");
  Chatty chatty;
  chatty.Say("muted", false);
  // With no logger registered the line still comes out, but without a tag.
  chatty.Say("before", true);
  Services::Service container(DebugSettings(false));
  // Chatty was made before this point and still switches to the formatted form, so the logger is
  // looked up when a line is written.
  container.RegisterSingle<ILoggerService>(logger, Services::ServiceType::Project);
  chatty.Say("muted", false);
  chatty.Say("after", true);
  chatty.Fail("broken");
  chatty.Mumble("quiet");
  EXPECT_THAT(Captured().Lines(), ElementsAre("before", "[Debug] after", "[Critical] broken", "[Verbose] quiet"));
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error), ElementsAre("[Critical] broken"));
}

TEST_F(LoggerServiceTest, SwitchingTheEngineLoggerOffSilencesEverything) {
  auto logger = MakeLogger(R"({"EngineLoggerEnabled": false})");
  // Called only in this test, because the engine logger switch is under test here.
  logger->InitAsync().Detach();
  logger->Error("lost");
  // Goes through the static logger, which was never handed this service's settings, so the switch
  // must act on the engine's log itself.
  Services::Logger::KivoLogger::Error("lost too");
  EXPECT_THAT(Captured().Lines(), IsEmpty());
}

TEST_F(LoggerServiceTest, MissingSettingsAreReportedUnformattedAndDefaultsApply) {
  // Starts without MakeLogger so that no settings file is written.
  StartApplication();
  LoggerService logger;
  // Reported while the logger is being constructed, before it has settings to format with, hence
  // no time or level tag.
  EXPECT_THAT(Captured().Lines(Engine::LogChannel::Error),
              ElementsAre("Resource file 'Assets/Resources/Kivo/LoggerSettings' not found. Select "
                          "'Assets/Resources/KivoSettings', enter checkbox on the service you need and click 'Kivo SDK "
                          "-> Resolve'"));
  // Three digits print as they are, so 600 gives ".600".
  logger.SetClock([] { return Engine::LocalDateTime{2026, 1, 2, 3, 4, 5, 600}; });
  Captured().Clear();
  logger.Info("defaults");
  EXPECT_THAT(Captured().Lines(), ElementsAre("[03:04:05.600] [Info] defaults"));
}

TEST(KivoLoggerTest, WritesTheTaggedLineOnEachChannel) {
  // Takes the place of the fixture's capture, as this test has no application.
  auto capture = Engine::CaptureSink::Install();
  Services::Logger::KivoLogger::Debug("d");
  Services::Logger::KivoLogger::Warning("w");
  Services::Logger::KivoLogger::Error("e");
  ASSERT_EQ(capture->Entries().size(), 3u);
  // Here the colour is markup inside the text, whereas the logger service passes it beside the
  // line.
  EXPECT_EQ(capture->Entries()[0].Line, "[<color=#000000>Kivo</color>] d");
  EXPECT_EQ(capture->Entries()[0].Channel, Engine::LogChannel::Info);
  EXPECT_EQ(capture->Entries()[1].Channel, Engine::LogChannel::Warning);
  EXPECT_EQ(capture->Entries()[2].Channel, Engine::LogChannel::Error);
}

}  // namespace
}  // namespace Kivo::Testing
