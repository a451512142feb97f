#pragma once

// Lines with the framework's coloured tag, from anywhere: "[<color=#000000>Kivo</color>] text".
// They bypass the logger service and its settings.

#include <string>
#include <string_view>

namespace Kivo::Services::Logger {

class KivoLogger {
 public:
  static void Debug(std::string_view log);
  static void Warning(std::string_view log);
  static void Error(std::string_view log);

  static std::string Tagged(std::string_view log);
};

}  // namespace Kivo::Services::Logger
