/*
 * Sends each line to its stream through one conversion: WriteColored wraps the line in a colour
 * tag and hands it to Write, which turns the markup into escapes or strips it. Whether a stream is
 * a terminal is asked once, at construction.
 */
#include "engine/console/terminal_sink.h"

#include <fmt/format.h>
#include <unistd.h>

#include <string>

#include "engine/console/rich_text.h"

namespace Engine {

namespace {

std::string ToAnsi(std::string_view line) {
  std::string out;
  for (const auto& run : ParseRichText(line)) {
    const bool colored = run.Color && (*run.Color & 0xFFu) != 0;
    if (colored) {
      // Dropping the alpha byte turns 0xFF8000FF into 0xFF8000, written as 255;128;0.
      const auto rgb = *run.Color >> 8;
      out += "\x1b[38;2;" + std::to_string((rgb >> 16) & 0xFFu) + ";" + std::to_string((rgb >> 8) & 0xFFu) + ";" +
             std::to_string(rgb & 0xFFu) + "m";
    }
    out += run.Text;
    if (colored) out += "\x1b[0m";
  }
  return out;
}

}  // namespace

void TerminalSink::WriteColored(LogChannel channel, std::string_view line, const Color& color) {
  const auto rgba = ToColor32(color);
  Write(channel, fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", rgba.r, rgba.g, rgba.b, rgba.a, line));
}

TerminalSink::TerminalSink()
    : _stdoutIsTerminal(isatty(STDOUT_FILENO) != 0), _stderrIsTerminal(isatty(STDERR_FILENO) != 0) {}

void TerminalSink::Write(LogChannel channel, std::string_view line) {
  const bool toStdout = channel == LogChannel::Info;
  const bool terminal = toStdout ? _stdoutIsTerminal : _stderrIsTerminal;
  std::string text = terminal ? ToAnsi(line) : StripRichText(line);
  text.push_back('\n');
  std::FILE* stream = toStdout ? stdout : stderr;
  std::fwrite(text.data(), 1, text.size(), stream);
  // Without the flush, a line sent to a pipe or file could sit in the buffer until later.
  std::fflush(stream);
}

}  // namespace Engine
