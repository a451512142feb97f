#pragma once

// Pointer and key state for the current frame. Backends (the SDL window) and tests feed
// it; components read it.
//
//   if (Engine::Input::GetPrimaryPointerDown()) Throw();   // went down this frame
//
// The primary pointer is the left mouse button, a touch, or the Space key, which taps at
// the pointer's current position. Positions are screen pixels, origin bottom left.

#include <string>

#include "engine/math/math_types.h"

namespace Engine {

enum class Key { Space, Escape, F3, F11, Other };

class Input {
 public:
  static bool GetPrimaryPointerDown() { return s_pointerDown; }
  static bool GetPrimaryPointer() { return s_pointerHeld; }
  static bool GetPrimaryPointerUp() { return s_pointerUp; }
  static Vector2 GetPointerPosition() { return s_pointerPosition; }
  static Vector2 GetScrollDelta() { return s_scroll; }
  static bool GetKeyDown(Key key);

  // Feeding. BeginFrame clears this frame's edges; the backend then reports events.
  static void BeginFrame();
  static void SetPointerPosition(const Vector2& position) { s_pointerPosition = position; }
  static void PressPointer();
  static void ReleasePointer();
  static void AddScroll(const Vector2& delta) { s_scroll += delta; }
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  static void Reset();

 private:
  static inline bool s_pointerDown = false;
  static inline bool s_pointerHeld = false;
  static inline bool s_pointerUp = false;
  static inline Vector2 s_pointerPosition{0.0f};
  static inline Vector2 s_scroll{0.0f};
  static inline unsigned s_keysDown = 0;
  static inline bool s_spaceHeld = false;
};

}  // namespace Engine
