#pragma once

#include <cstdio>

#include "engine/console/log_sink.h"

namespace Engine {

// Info to standard output, warnings and errors to standard error. On a terminal the
// colour tags become ANSI colours (a zero alpha keeps the terminal's own colour);
// elsewhere they are stripped. A coloured line shows in its colour where no tag says
// otherwise.
class TerminalSink final : public ILogSink {
 public:
  TerminalSink();
  void Write(LogChannel channel, std::string_view line) override;
  void WriteColored(LogChannel channel, std::string_view line, const Color& color) override;

 private:
  bool _stdoutIsTerminal;
  bool _stderrIsTerminal;
};

}  // namespace Engine
