// The browser's safe area: the page measures the part of the canvas that no notch,
// rounded corner or system bar covers whenever the canvas changes size, and tells it
// here in drawable pixels, origin bottom left (web/kivo_runtime.js).

#include <emscripten.h>

#include "engine/render/screen.h"

extern "C" EMSCRIPTEN_KEEPALIVE void KivoSetSafeArea(float x, float y, float width, float height) {
  Engine::Screen::SetSafeArea(Engine::ScreenRect{{x, y}, {width, height}});
}
