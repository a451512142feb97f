/*
 * Checks where console lines go when captures are nested and when the console is switched off. The
 * fixture's own capture is the outermost one, and each CaptureSink installed in a test takes the
 * lines over until it is destroyed. The blocks in the first test therefore set the order of
 * takeover and return.
 */
#include "engine/console/capture_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console/console.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

using Lines = std::vector<std::string>;

class CaptureSinkTest : public EngineFixture {};

TEST_F(CaptureSinkTest, ANestedCaptureTakesTheLinesUntilItIsGone) {
  Console::Log("outer 1");
  {
    auto middle = CaptureSink::Install();
    Console::LogWarning("middle 1");
    {
      auto inner = CaptureSink::Install();
      Console::LogError("inner");
      EXPECT_EQ(inner->Lines(), (Lines{"inner"}));
      EXPECT_EQ(inner->Lines(LogChannel::Error), (Lines{"inner"}));
    }
    // The inner capture is gone, so lines come here again; its own line was not passed on to this
    // one.
    Console::Log("middle 2");
    EXPECT_EQ(middle->Lines(), (Lines{"middle 1", "middle 2"}));
    EXPECT_EQ(middle->Lines(LogChannel::Warning), (Lines{"middle 1"}));
    EXPECT_TRUE(middle->Contains("dle 2"));
    EXPECT_FALSE(middle->Contains("inner"));
  }
  Console::Log("outer 2");
  EXPECT_EQ(Captured().Lines(), (Lines{"outer 1", "outer 2"}));
}

TEST_F(CaptureSinkTest, LinesArriveWithTheirChannelAndMarkupUntouched) {
  // The colour tags have to reach the sink as written, since stripping them is not the console's
  // job.
  Console::Log("<color=#FF0000>info</color>");
  Console::LogWarning("warning");
  Console::Write(LogChannel::Error, "error");
  ASSERT_EQ(Captured().Entries().size(), 3u);
  EXPECT_EQ(Captured().Entries()[0].Line, "<color=#FF0000>info</color>");
  EXPECT_EQ(Captured().Entries()[0].Channel, LogChannel::Info);
  EXPECT_EQ(Captured().Entries()[1].Channel, LogChannel::Warning);
  EXPECT_EQ(Captured().Entries()[2].Channel, LogChannel::Error);
  Captured().Clear();
  EXPECT_TRUE(Captured().Entries().empty());
}

TEST_F(CaptureSinkTest, ADisabledConsoleDropsEveryChannel) {
  Console::SetEnabled(false);
  EXPECT_FALSE(Console::IsEnabled());
  Console::Log("info");
  Console::LogWarning("warning");
  Console::LogError("error");
  EXPECT_TRUE(Captured().Entries().empty());
  // The switch is static state. Lines dropped while it was off are lost and not held back, so only
  // "after" appears.
  Console::SetEnabled(true);
  Console::LogError("after");
  EXPECT_EQ(Captured().Lines(), (Lines{"after"}));
}

}  // namespace
}  // namespace Engine::Testing
