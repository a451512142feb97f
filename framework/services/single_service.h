#pragma once

#include <memory>

namespace Kivo::Services {

// The lookup slot of one service interface: a lookup is one read of this static.
template <class TService>
struct SingleService {
  static inline std::shared_ptr<TService> Instance;
  static void Remove() { Instance.reset(); }
};

}  // namespace Kivo::Services
