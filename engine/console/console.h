#pragma once

// The engine's console log: three channels and a global switch, and a notification of
// every line for those who report them elsewhere (crash reporting).
//
//   Engine::Console::Log("ready");
//   Engine::Console::SetEnabled(false);   // nothing reaches any sink until switched on
//   Engine::Console::OnMessageReceived().Subscribe(ENGINE_ACTION(&CrashReporter::OnLogMessage));

#include <memory>
#include <string_view>

#include "engine/console/log_message_type.h"
#include "engine/console/log_sink.h"

namespace Engine {

template <class... Args>
class Event;

class Console {
 public:
  static void Log(std::string_view line) { Write(LogChannel::Info, line); }
  static void LogWarning(std::string_view line) { Write(LogChannel::Warning, line); }
  static void LogError(std::string_view line) { Write(LogChannel::Error, line); }
  static void Write(LogChannel channel, std::string_view line);
  static void Write(LogChannel channel, std::string_view line, const Color& color);
  // An error that escaped the code that raised it (a component step, a routine, a
  // task), on the error channel; `stackTrace` says where it escaped.
  static void LogException(std::string_view line, std::string_view stackTrace);

  // Every line as (text, stack trace, kind), also while the console is switched off, on
  // the thread that wrote it. Lines a handler writes are told too.
  static Event<std::string_view, std::string_view, LogMessageType>& OnMessageReceived();

  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Replaces the sink (the terminal by default); returns the previous one.
  static std::shared_ptr<ILogSink> SetSink(std::shared_ptr<ILogSink> sink);
};

}  // namespace Engine
