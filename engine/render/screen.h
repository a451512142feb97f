#pragma once

// The screen the game draws on, in drawable pixels (origin bottom left).
//
//   const Engine::ScreenRect safe = Engine::Screen::GetSafeArea();

#include <optional>

#include "engine/render/graphics.h"

namespace Engine {

class Screen {
 public:
  // Size of the installed backend's drawable area; 0 without a backend.
  static Vector2 GetSize();
  static int GetWidth();
  static int GetHeight();

  // The part of the screen no notch or rounded corner covers: the whole screen unless
  // an area was set.
  static ScreenRect GetSafeArea();
  static void SetSafeArea(std::optional<ScreenRect> area) { s_safeArea = area; }

 private:
  static inline std::optional<ScreenRect> s_safeArea;
};

}  // namespace Engine
