#pragma once

#include <memory>

#include "framework/services/i_service.h"

namespace Kivo::Services {

// What the container needs of the save/load service: it is handed every service of a
// scope after the scope's initialisation and keeps those that write part of the progress.
class ISavedList {
 public:
  virtual ~ISavedList() = default;
  virtual void AddToSavedList(const std::shared_ptr<IService>& saveable) = 0;
  virtual void RemoveFromSavedList(const std::shared_ptr<IService>& saveable) = 0;
};

}  // namespace Kivo::Services
