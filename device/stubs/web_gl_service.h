#pragma once

#include <memory>
#include <string>

#include "device/stubs/i_web_gl_service.h"
#include "device/stubs/web_gl_settings.h"
#include "framework/services/service_base.h"
#include "framework/services/tickables.h"

namespace Kivo::Services::WebGL {

// Desktop and Android: every call is the not-supported line. In a browser the calls
// reach the hosting page as DOM events, and the service makes them itself: ready and
// gameplay started at its first tick (every project service is set up by then), gameplay
// stopped and started again as the application pauses and resumes.
class WebGLService final : public ServiceBase,
                           public IWebGLService
#if defined(__EMSCRIPTEN__)
    ,
                           public ITickable
#endif
{
 public:
  WebGLService();

  void GameIsReady() override;
  void GameplayStart() override;
  void GameplayStop() override;
#if defined(__EMSCRIPTEN__)
  void Tick() override;
  void Pause(bool isPause) override;
#endif

 private:
  void NotSupported();

  const std::string _sourceSettings = "Kivo/WebGLSettings";
  std::shared_ptr<const WebGLSettings> _settings;
  bool _gameIsReady = false;
};

}  // namespace Kivo::Services::WebGL
