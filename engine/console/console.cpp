#include "engine/console/console.h"

#include "engine/console/terminal_sink.h"

namespace Engine {

namespace {

struct ConsoleState {
  std::shared_ptr<ILogSink> Sink = std::make_shared<TerminalSink>();
  bool Enabled = true;
};

// Never destroyed: destructors of other statics may still log while the process exits.
ConsoleState& State() {
  static auto* state = new ConsoleState;
  return *state;
}

}  // namespace

void Console::Write(LogChannel channel, std::string_view line) {
  auto& state = State();
  if (state.Enabled && state.Sink) state.Sink->Write(channel, line);
}

void Console::Write(LogChannel channel, std::string_view line, const Color& color) {
  auto& state = State();
  if (state.Enabled && state.Sink) state.Sink->WriteColored(channel, line, color);
}

void Console::SetEnabled(bool enabled) { State().Enabled = enabled; }
bool Console::IsEnabled() { return State().Enabled; }

std::shared_ptr<ILogSink> Console::SetSink(std::shared_ptr<ILogSink> sink) {
  auto previous = std::move(State().Sink);
  State().Sink = std::move(sink);
  return previous;
}

}  // namespace Engine
