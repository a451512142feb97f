#pragma once

#include <memory>
#include <string>

#include "device/stubs/i_web_gl_service.h"
#include "device/stubs/web_gl_settings.h"
#include "framework/services/service_base.h"

namespace Kivo::Services::WebGL {

class WebGLService final : public ServiceBase, public IWebGLService {
 public:
  WebGLService();

  void GameIsReady() override;
  void GameplayStart() override;
  void GameplayStop() override;

 private:
  void NotSupported();

  const std::string _sourceSettings = "Kivo/WebGLSettings";
  std::shared_ptr<const WebGLSettings> _settings;
};

}  // namespace Kivo::Services::WebGL
