/*
 * Collects reset callbacks and runs them in the order they were recorded.
 */
#include "engine/core/replaceable_doors.h"

#include <vector>

namespace Engine {

namespace {

std::vector<ReplaceableDoors::Reset>& Resets() {
  static std::vector<ReplaceableDoors::Reset> resets;
  return resets;
}

}  // namespace

void ReplaceableDoors::Record(Reset reset) { Resets().push_back(reset); }

void ReplaceableDoors::ResetAll() {
  // A door entered through the macro has its static flag set by now, so its SetCurrent adds
  // nothing to the list during this walk.
  for (Reset reset : Resets()) reset();
}

}  // namespace Engine
