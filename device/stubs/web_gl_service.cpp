/*
 * The variant of the service without a hosting page: all three signals end in the same
 * not-supported line, and _gameIsReady stays false because nothing here sets it.
 */
#include "device/stubs/web_gl_service.h"

#include "framework/resources/resources_extensions.h"
#include "platform/not_supported.h"

namespace Kivo::Services::WebGL {

WebGLService::WebGLService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<WebGLSettings>(_sourceSettings)) {}

void WebGLService::GameIsReady() { NotSupported(); }
void WebGLService::GameplayStart() { NotSupported(); }
void WebGLService::GameplayStop() { NotSupported(); }

void WebGLService::NotSupported() { Debug(Platform::NotSupportedLine("WebGLService"), _settings->Debug); }

}  // namespace Kivo::Services::WebGL
