#pragma once

#include <memory>

#include "framework/services/service_slots.h"

namespace Kivo::Services {

// The lookup slot of one service interface: a lookup is one read of this static. The
// slot is filled only through Fill, which enters it in ServiceSlots the first time.
template <class TService>
struct SingleService {
  static inline std::shared_ptr<TService> Instance;

  static void Fill(std::shared_ptr<TService> service) {
    if (!s_recorded) {
      ServiceSlots::Record(&Remove);
      s_recorded = true;
    }
    Instance = std::move(service);
  }
  static void Remove() { Instance.reset(); }

 private:
  static inline bool s_recorded = false;
};

}  // namespace Kivo::Services
