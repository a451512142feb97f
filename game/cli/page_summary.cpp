// The run in figures for the hosting page, as --summary writes it when a desktop run
// ends; the page asks whenever it likes (window.kivoPage.summary() in web/page.js).

#include <emscripten.h>

#include <string>

#include "game/cli/run_summary.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* KivoRunSummary() {
  static std::string s_line;
  s_line = App::Cli::RunSummary::Gather().ToJson();
  return s_line.c_str();
}
