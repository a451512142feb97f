#pragma once

// Every lookup slot that has ever been filled, in one list, so that whoever ends the
// services (the container, a test's set-up) can empty every slot there is without
// knowing the interfaces by name.
//
//   ServiceSlots::ClearAll();   // no lookup finds anything afterwards

namespace Kivo::Services {

class ServiceSlots {
 public:
  using Clear = void (*)();

  // Enters a slot's clearing action; SingleService does this once per interface type.
  static void Record(Clear clear);
  static void ClearAll();
};

}  // namespace Kivo::Services
