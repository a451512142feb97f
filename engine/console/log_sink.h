#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace Engine {

enum class LogChannel { Info, Warning, Error };

// Where console lines end up. Lines arrive exactly as written, rich-text tags included.
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(LogChannel channel, std::string_view line) = 0;
  // A line with the colour its writer gave it (a log level's colour); the text is the
  // same. A sink that shows no colours writes the plain line.
  virtual void WriteColored(LogChannel channel, std::string_view line, const Color& color) {
    (void)color;
    Write(channel, line);
  }
};

}  // namespace Engine
