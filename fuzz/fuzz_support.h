#pragma once

// What the fuzz targets share: a console that takes every line through the sink's
// rich-text path and drops it, and the input as text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/console/console.h"
#include "engine/console/rich_text.h"

namespace Kivo::Fuzzing {

class QuietSink final : public Engine::ILogSink {
 public:
  void Write(Engine::LogChannel, std::string_view line) override { _last = Engine::StripRichText(line); }

 private:
  std::string _last;
};

inline void InstallQuietConsole() { Engine::Console::SetSink(std::make_shared<QuietSink>()); }

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A property the target checks failed: a finding, like a crash.
[[noreturn]] inline void Violated() { std::abort(); }

}  // namespace Kivo::Fuzzing
