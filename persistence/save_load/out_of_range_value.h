#pragma once

// A progress record type can bring a stored record into the range of values its game
// can produce, with a function found next to the type:
//
//   std::vector<OutOfRangeValue> BringIntoRange(ProgressData& progress);
//
// It changes the values out of range in place and lists each of them. SaveLoadService
// calls it on every record it loads.

#include <concepts>
#include <string>
#include <vector>

namespace Kivo::Services::SaveLoad {

// A stored value outside its range, and the value taken in its place, both as text.
struct OutOfRangeValue {
  // The field's path in the record, such as "Skills[2].Level".
  std::string Field;
  std::string Stored;
  std::string Taken;

  friend bool operator==(const OutOfRangeValue&, const OutOfRangeValue&) = default;
};

template <class TProgressData>
concept RangeChecked = requires(TProgressData& data) {
  { BringIntoRange(data) } -> std::same_as<std::vector<OutOfRangeValue>>;
};

}  // namespace Kivo::Services::SaveLoad
