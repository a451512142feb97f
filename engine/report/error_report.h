#pragma once

// Where the engine's lowest layer reports what went wrong: a name registered twice, a
// handler whose target is gone, an error that escaped a task or queued work. Core sits
// below the console (which is built on core's events), so the console puts itself behind
// this hook when the program starts; a line reported before that goes to standard error.
//
//   Engine::ErrorReport::Error("Component type 'Bomb' is registered twice: ...");
//   Engine::ErrorReport::Exception("Unhandled exception: bad input", "task nobody awaited");

#include <string_view>

namespace Engine {

class ErrorReport {
 public:
  struct Handler {
    void (*Error)(std::string_view line);
    // An error that escaped the code that raised it; `stackTrace` says where it escaped.
    void (*Exception)(std::string_view line, std::string_view stackTrace);
  };

  static void Error(std::string_view line);
  static void Exception(std::string_view line, std::string_view stackTrace);

  static void SetHandler(Handler handler);
};

}  // namespace Engine
