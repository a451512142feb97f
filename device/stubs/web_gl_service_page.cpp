// WebGLService in a browser: each call becomes a DOM event on the hosting page's window
// ("kivo:gameready", "kivo:gameplaystart", "kivo:gameplaystop"), which the page shows
// and a portal's page may forward to its own SDK.

#include <emscripten.h>

#include "device/stubs/web_gl_service.h"
#include "framework/resources/resources_extensions.h"

EM_JS(void, KivoSignalPage, (const char* name), { Module.kivoSignalPage(UTF8ToString(name)); });

namespace Kivo::Services::WebGL {

WebGLService::WebGLService()
    : _settings(Extensions::ResourcesExtensions::LoadSettings<WebGLSettings>(_sourceSettings)) {}

void WebGLService::GameIsReady() {
  if (_gameIsReady) return;
  _gameIsReady = true;
  Debug("Game is ready", _settings->Debug);
  KivoSignalPage("kivo:gameready");
}

void WebGLService::GameplayStart() {
  Debug("Gameplay started", _settings->Debug);
  KivoSignalPage("kivo:gameplaystart");
}

void WebGLService::GameplayStop() {
  Debug("Gameplay stopped", _settings->Debug);
  KivoSignalPage("kivo:gameplaystop");
}

// Ticks reach ready services only, so the first one comes once the whole project scope is
// set up and the game has entered its first state.
void WebGLService::Tick() {
  if (_gameIsReady) return;
  GameIsReady();
  GameplayStart();
}

void WebGLService::Pause(bool isPause) {
  if (!_gameIsReady) return;
  if (isPause) {
    GameplayStop();
  } else {
    GameplayStart();
  }
}

}  // namespace Kivo::Services::WebGL
