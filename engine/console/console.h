#pragma once

// The engine's console log: three channels and a global switch.
//
//   Engine::Console::Log("ready");
//   Engine::Console::SetEnabled(false);   // nothing reaches any sink until switched on

#include <memory>
#include <string_view>

#include "engine/console/log_sink.h"

namespace Engine {

class Console {
 public:
  static void Log(std::string_view line) { Write(LogChannel::Info, line); }
  static void LogWarning(std::string_view line) { Write(LogChannel::Warning, line); }
  static void LogError(std::string_view line) { Write(LogChannel::Error, line); }
  static void Write(LogChannel channel, std::string_view line);
  static void Write(LogChannel channel, std::string_view line, const Color& color);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Replaces the sink (the terminal by default); returns the previous one.
  static std::shared_ptr<ILogSink> SetSink(std::shared_ptr<ILogSink> sink);
};

}  // namespace Engine
