#pragma once

// The console's and text labels' colour markup: <color=#RRGGBB> or <color=#RRGGBBAA>
// around a run of text, plus <b> and <i>, which the console ignores.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RichTextRun {
  std::string Text;
  // Colour of the run as 0xRRGGBBAA; empty for the default colour.
  std::optional<std::uint32_t> Color;
};

std::vector<RichTextRun> ParseRichText(std::string_view text);
std::string StripRichText(std::string_view text);

}  // namespace Engine
