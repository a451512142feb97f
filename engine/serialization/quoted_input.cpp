#include "engine/serialization/quoted_input.h"

namespace Engine {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

std::string CutInput(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  std::size_t end = limit;
  // Back up over at most three continuation bytes, so no character is split.
  for (int step = 0; step < 3 && end > 0 && IsContinuationByte(text[end]); ++step) --end;
  return std::string(text.substr(0, end)) + "...";
}

std::string QuoteInput(std::string_view text) { return "'" + CutInput(text) + "'"; }

}  // namespace Engine
