#pragma once

#include <string_view>

namespace Engine {

enum class LogChannel { Info, Warning, Error };

// Where console lines end up. Lines arrive exactly as written, rich-text tags included.
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(LogChannel channel, std::string_view line) = 0;
};

}  // namespace Engine
