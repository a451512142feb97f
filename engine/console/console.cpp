/*
 * Sends each line to the current sink and then to the message handlers, with one shared state
 * behind the static methods. The switch and a null sink silence the sink step alone; handlers are
 * told either way. Core error reports are hooked up during static initialization, so they arrive
 * here as ordinary errors or exceptions.
 */
#include "engine/console/console.h"

#include "engine/console/terminal_sink.h"
#include "engine/core/event.h"
#include "engine/report/error_report.h"

namespace Engine {

namespace {

struct ConsoleState {
  std::shared_ptr<ILogSink> Sink = std::make_shared<TerminalSink>();
  bool Enabled = true;
  Event<std::string_view, std::string_view, LogMessageType> MessageReceived;
};

// Never destroyed: destructors of other statics may still log while the process exits.
ConsoleState& State() {
  // Being a local static, the state is built at first use, so code that logs before main finds it
  // ready.
  static auto* state = new ConsoleState;
  return *state;
}

// Exception is not among the results, as no channel stands for it; LogException passes that type
// itself.
LogMessageType TypeOf(LogChannel channel) {
  switch (channel) {
    case LogChannel::Warning:
      return LogMessageType::Warning;
    case LogChannel::Error:
      return LogMessageType::Error;
    default:
      return LogMessageType::Log;
  }
}

void Tell(std::string_view line, std::string_view stackTrace, LogMessageType type) {
  const auto& received = State().MessageReceived;
  if (received.HasHandlers()) received.Invoke(line, stackTrace, type);
}

// What core reports reaches the console from the program's start on.
[[maybe_unused]] const bool kReportsToConsole =
    (ErrorReport::SetHandler({&Console::LogError, &Console::LogException}), true);

}  // namespace

void Console::Write(LogChannel channel, std::string_view line) {
  auto& state = State();
  if (state.Enabled && state.Sink) state.Sink->Write(channel, line);
  Tell(line, {}, TypeOf(channel));
}

void Console::Write(LogChannel channel, std::string_view line, const Color& color) {
  auto& state = State();
  if (state.Enabled && state.Sink) state.Sink->WriteColored(channel, line, color);
  Tell(line, {}, TypeOf(channel));
}

void Console::LogException(std::string_view line, std::string_view stackTrace) {
  auto& state = State();
  // The sink gets the line without its stack trace, which goes to the handlers.
  if (state.Enabled && state.Sink) state.Sink->Write(LogChannel::Error, line);
  Tell(line, stackTrace, LogMessageType::Exception);
}

Event<std::string_view, std::string_view, LogMessageType>& Console::OnMessageReceived() {
  return State().MessageReceived;
}

void Console::SetEnabled(bool enabled) { State().Enabled = enabled; }
bool Console::IsEnabled() { return State().Enabled; }

std::shared_ptr<ILogSink> Console::SetSink(std::shared_ptr<ILogSink> sink) {
  // The old sink is handed to the caller, who may install it again later, as CaptureSink does.
  auto previous = std::move(State().Sink);
  State().Sink = std::move(sink);
  return previous;
}

}  // namespace Engine
