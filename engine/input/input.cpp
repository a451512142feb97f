/*
 * Turns reported presses and releases into one-frame edges and lasting held state. BeginFrame
 * clears the edges and the scroll but not the held flags, so a tap that starts and ends between
 * two calls shows both edges.
 */
#include "engine/input/input.h"

namespace Engine {

namespace {

// One bit per key: Escape has the value 1, so its mask is 2.
unsigned Bit(Key key) { return 1u << static_cast<unsigned>(key); }

}  // namespace

bool Input::GetKeyDown(Key key) { return (s_keysDown & Bit(key)) != 0; }

void Input::BeginFrame() {
  s_pointerDown = false;
  s_pointerUp = false;
  s_scroll = Vector2(0.0f);
  s_keysDown = 0;
}

void Input::PressPointer() {
  // A press while already held, such as Space during a mouse press, makes no second down edge.
  if (!s_pointerHeld) s_pointerDown = true;
  s_pointerHeld = true;
}

void Input::ReleasePointer() {
  if (s_pointerHeld) s_pointerUp = true;
  s_pointerHeld = false;
}

void Input::PressKey(Key key) {
  s_keysDown |= Bit(key);
  // Space is the accessible tap: it presses the pointer where it is.
  if (key == Key::Space && !s_spaceHeld) {
    s_spaceHeld = true;
    PressPointer();
  }
}

void Input::ReleaseKey(Key key) {
  // A release without a recorded Space press must not let go of a pointer held by other means.
  if (key == Key::Space && s_spaceHeld) {
    s_spaceHeld = false;
    ReleasePointer();
  }
}

void Input::Reset() {
  BeginFrame();
  s_pointerHeld = false;
  s_spaceHeld = false;
  s_pointerPosition = Vector2(0.0f);
}

}  // namespace Engine
