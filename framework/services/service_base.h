#pragma once

// The default implementation of a service's lifecycle. A service with synchronous
// set-up overrides Init; one that must wait overrides InitAsync. Services look each
// other up in Inject, never in their constructor.

#include "framework/services/i_service.h"
#include "framework/services/net_kivo.h"

namespace Kivo::Services {

class ServiceBase : public NetKivo, public virtual IService {
 public:
  bool IsReady() const final { return _isReady; }
  void Inject() override {}
  Engine::Task<void> InitAsync() override;
  void SetReady() final { _isReady = true; }
  void Pause(bool isPause) override { (void)isPause; }
  void Destroy() override {}

 protected:
  ServiceBase() = default;
  virtual void Init() {}

 private:
  bool _isReady = false;
};

}  // namespace Kivo::Services
