#pragma once

// Numbers in a culture's "N" form: integer digits grouped by thousands with the culture's
// group separator, its decimal separator, exactly `decimals` decimals (0 to 15), and
// its minus sign in front.
//
//   Engine::FormatNumber(1234.5, 2, enUs)         // "1,234.50"
//   Engine::FormatNumber(1.5, 2, deDe, "K")       // "1,50K"
//
// Rounding goes half away from zero on the shortest decimal text of the value, so 2.675
// gives "2.68" and 0.125 "0.13". A value that rounds to zero carries no sign. Infinity
// is "∞" with its sign, NaN is "NaN". Allocates only the returned text, and nothing when
// it is short.

#include <string>
#include <string_view>

#include "engine/os/culture_info.h"

namespace Engine {

std::string FormatNumber(double value, int decimals, const CultureInfo& culture, std::string_view suffix = {});

}  // namespace Engine
