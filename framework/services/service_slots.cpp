/*
 * Keeps the clearing functions of filled slots in one process-wide list.
 */
#include "framework/services/service_slots.h"

#include <vector>

namespace Kivo::Services {

namespace {

std::vector<ServiceSlots::Clear>& Slots() {
  static std::vector<ServiceSlots::Clear> slots;
  return slots;
}

}  // namespace

void ServiceSlots::Record(Clear clear) { Slots().push_back(clear); }

// The list itself is kept, because a slot records itself only once.
void ServiceSlots::ClearAll() {
  for (Clear clear : Slots()) clear();
}

}  // namespace Kivo::Services
