#pragma once

// Outside text quoted in error lines, cut to a readable length so that a damaged file
// with a megabyte-long value still gives a short line, built in time linear in the cut:
//
//   throw JsonError("no template at " + QuoteInput(path));   // 'Prefabs/Bomb'
//   CutInput(std::string(100000, 'x'))                        // 80 bytes, then "..."

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr std::size_t kQuotedInputLimit = 80;

// The text itself when it has at most `limit` bytes; else its first bytes up to a UTF-8
// character boundary, then "...".
std::string CutInput(std::string_view text, std::size_t limit = kQuotedInputLimit);
// CutInput in single quotes.
std::string QuoteInput(std::string_view text);

}  // namespace Engine
