// The console's and labels' colour markup: any line parses, the runs hold exactly the
// plain text, and the plain text is never longer than the line.

#include <cstdint>
#include <string>

#include "engine/console/rich_text.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = Kivo::Fuzzing::AsText(data, size);
  std::string joined;
  for (const auto& run : Engine::ParseRichText(text)) joined += run.Text;
  const std::string plain = Engine::StripRichText(text);
  if (joined != plain || plain.size() > text.size()) Kivo::Fuzzing::Violated();
  // Text without markup stays as it is.
  if (text.find('<') == std::string_view::npos && plain != text) Kivo::Fuzzing::Violated();
  return 0;
}
