#pragma once

// Signals to a web page hosting a browser build. This platform has no such page: every
// call only says so (with Debug set).

#include "framework/services/i_service.h"

namespace Kivo::Services::WebGL {

class IWebGLService : public virtual IKivoService {
 public:
  virtual void GameIsReady() = 0;
  virtual void GameplayStart() = 0;
  virtual void GameplayStop() = 0;
};

}  // namespace Kivo::Services::WebGL
