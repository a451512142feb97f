/*
 * Listens to the console's message event and checks the text, origin and kind that it reports. The
 * first test logs directly; the second lets exceptions escape from a component, from queued
 * main-thread work and from a detached task, and expects each to arrive as an Exception message.
 * The fixture subscribes in its constructor and collects the messages in a vector.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/console.h"
#include "engine/core/event.h"
#include "engine/core/main_thread.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "tests/common/engine_fixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

struct Message {
  std::string Line;
  std::string StackTrace;
  LogMessageType Type;
  friend bool operator==(const Message&, const Message&) = default;
  // Found by the test framework through its name and argument type, so that a mismatch prints
  // readable text.
  friend void PrintTo(const Message& m, std::ostream* out) {
    *out << ToString(m.Type) << " '" << m.Line << "' at '" << m.StackTrace << "'";
  }
};

class Fuse final : public Component {
 protected:
  void Update() override { throw std::runtime_error("fuse blew"); }
};
ENGINE_COMPONENT(Fuse)

class ConsoleMessagesTest : public EngineFixture {
 protected:
  // The event passes string views, so both texts are copied before the callback returns.
  ConsoleMessagesTest() {
    Console::OnMessageReceived().Subscribe(Action<std::string_view, std::string_view, LogMessageType>{
        [this](std::string_view line, std::string_view stackTrace, LogMessageType type) {
          messages.push_back({std::string(line), std::string(stackTrace), type});
        }});
  }
  // The callback holds a pointer to this fixture and the event outlives it, so it has to go. Clear
  // removes all subscribers, not only this one.
  ~ConsoleMessagesTest() override { Console::OnMessageReceived().Clear(); }

  std::vector<Message> messages;
};

TEST_F(ConsoleMessagesTest, EveryLineIsToldWithItsKindAlsoWhileTheConsoleIsOff) {
  Console::Log("ready");
  Console::LogWarning("slow frame");
  Console::Write(LogChannel::Error, "no mixer", Color{1, 0, 0, 1});
  // From here on the capture gets nothing but the event still fires, which gives four messages
  // against three captured lines.
  Console::SetEnabled(false);
  Console::LogException("Unhandled exception: x", "somewhere");
  EXPECT_THAT(messages,
              ElementsAre(Message{"ready", "", LogMessageType::Log}, Message{"slow frame", "", LogMessageType::Warning},
                          Message{"no mixer", "", LogMessageType::Error},
                          Message{"Unhandled exception: x", "somewhere", LogMessageType::Exception}));
  EXPECT_EQ(Captured().Lines().size(), 3u);
}

TEST_F(ConsoleMessagesTest, ErrorsEscapingAComponentStepOrQueuedWorkAreExceptions) {
  StartApplication();
  GameObject::Create("Bomb")->AddComponent<Fuse>();
  MainThread::Post([] { throw std::runtime_error("answer was garbage"); });
  // One frame only, because Fuse throws on every update. The component's exception is expected
  // before that of the posted work, although Post was called first.
  App().RunFrames(1);
  auto unobserved = []() -> Task<> {
    throw std::runtime_error("lost answer");
    // Never reached, but without it the lambda would not be a coroutine and would throw straight
    // at the caller.
    co_return;
  };
  unobserved().Detach();
  std::vector<Message> exceptions;
  for (const auto& message : messages) {
    if (message.Type == LogMessageType::Exception) exceptions.push_back(message);
  }
  EXPECT_THAT(
      exceptions,
      ElementsAre(Message{"Unhandled exception in Fuse.Update on 'Bomb': fuse blew", "Fuse.Update on 'Bomb'",
                          LogMessageType::Exception},
                  Message{"Unhandled exception: answer was garbage", "main-thread work", LogMessageType::Exception},
                  Message{"Unhandled exception: lost answer", "task nobody awaited", LogMessageType::Exception}));
  // Exceptions are also written as lines on the Error channel, one for each.
  EXPECT_EQ(Captured().Lines(LogChannel::Error).size(), 3u);
}

}  // namespace
}  // namespace Engine::Testing
