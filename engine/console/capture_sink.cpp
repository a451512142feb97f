/*
 * Records console lines in memory for as long as the handle from Install lives. The console owns a
 * forwarder that passes each line to the capture, and the capture owns the sink it replaced, which
 * its destructor puts back.
 */
#include "engine/console/capture_sink.h"

#include "engine/console/console.h"

namespace Engine {

namespace {

// The console keeps only a weak hold on a capture, so the test's handle decides its
// life; this forwarder is what the console owns.
class CaptureForwarder final : public ILogSink {
 public:
  // A strong pointer here would let the console keep the capture alive, so dropping the handle
  // would never restore the earlier sink.
  explicit CaptureForwarder(std::weak_ptr<CaptureSink> capture) : _capture(std::move(capture)) {}
  void Write(LogChannel channel, std::string_view line) override {
    // Once the capture is gone the lock fails and the line is dropped.
    if (auto capture = _capture.lock()) capture->Write(channel, line);
  }
  void WriteColored(LogChannel channel, std::string_view line, const Color& color) override {
    if (auto capture = _capture.lock()) capture->WriteColored(channel, line, color);
  }

 private:
  std::weak_ptr<CaptureSink> _capture;
};

}  // namespace

std::shared_ptr<CaptureSink> CaptureSink::Install() {
  auto capture = std::make_shared<CaptureSink>();
  capture->_previous = Console::SetSink(std::make_shared<CaptureForwarder>(capture));
  return capture;
}

CaptureSink::~CaptureSink() {
  if (_previous) Console::SetSink(std::move(_previous));
}

void CaptureSink::Write(LogChannel channel, std::string_view line) {
  // The text is copied, because the view need not outlive the call.
  _entries.push_back({channel, std::string(line), std::nullopt});
}

void CaptureSink::WriteColored(LogChannel channel, std::string_view line, const Color& color) {
  _entries.push_back({channel, std::string(line), color});
}

std::vector<std::string> CaptureSink::Lines() const {
  std::vector<std::string> lines;
  for (const auto& entry : _entries) lines.push_back(entry.Line);
  return lines;
}

std::vector<std::string> CaptureSink::Lines(LogChannel channel) const {
  std::vector<std::string> lines;
  for (const auto& entry : _entries) {
    if (entry.Channel == channel) lines.push_back(entry.Line);
  }
  return lines;
}

// The match is a case-sensitive substring within a single entry; an empty fragment matches as soon
// as there is one entry.
bool CaptureSink::Contains(std::string_view fragment) const {
  for (const auto& entry : _entries) {
    if (entry.Line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace Engine
