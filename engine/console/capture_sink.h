#pragma once

// Keeps every console line for tests to read back.
//
//   auto capture = Engine::CaptureSink::Install();
//   ...
//   EXPECT_EQ(capture->Lines(Engine::LogChannel::Error).size(), 1);

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/console/log_sink.h"

namespace Engine {

class CaptureSink final : public ILogSink {
 public:
  struct Entry {
    LogChannel Channel;
    std::string Line;
    // The colour the line came with, if any.
    std::optional<Engine::Color> LineColor;
  };

  // Makes a capture the console's sink until the returned object is destroyed.
  static std::shared_ptr<CaptureSink> Install();

  void Write(LogChannel channel, std::string_view line) override;
  void WriteColored(LogChannel channel, std::string_view line, const Color& color) override;

  const std::vector<Entry>& Entries() const { return _entries; }
  std::vector<std::string> Lines() const;
  std::vector<std::string> Lines(LogChannel channel) const;
  bool Contains(std::string_view fragment) const;
  void Clear() { _entries.clear(); }

  ~CaptureSink() override;

 private:
  std::shared_ptr<ILogSink> _previous;
  std::vector<Entry> _entries;
};

}  // namespace Engine
