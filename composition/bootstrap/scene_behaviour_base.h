#pragma once

// Starts and ends the services of one scene: registers them into the existing
// container's scene scope, sets that scope up, then calls PostAwake; tears the scope
// down when its scene goes away. Ticks and pauses reach scene services through the
// project bootstrap.

#include <memory>

#include "composition/bootstrap/bootstrap_behaviour_base.h"

namespace Kivo::Bootstrap {

class SceneBehaviourBase : public BootstrapBehaviourBase {
 public:
  static constexpr Services::ServiceType ServiceType = Services::ServiceType::Scene;

 protected:
  SceneBehaviourBase();

 private:
  std::shared_ptr<Services::Service> TakeContainer(std::shared_ptr<const Settings::KivoSettings> settings) final;
};

}  // namespace Kivo::Bootstrap
