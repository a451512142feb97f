#pragma once

// Moves the first element that `match` accepts out of a list of owned objects; nothing
// when none does.
//
//   auto transfer = Engine::TakeFirst(active, [&](const Transfer& each) { return each.Id == id; });

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

template <class T, class Match>
std::unique_ptr<T> TakeFirst(std::vector<std::unique_ptr<T>>& items, Match match) {
  const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return match(*item); });
  if (found == items.end()) return nullptr;
  auto taken = std::move(*found);
  items.erase(found);
  return taken;
}

}  // namespace Engine
