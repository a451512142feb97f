#pragma once

// Whether full-screen content that a module draws (a full-screen ad) covers the game.
// A module asks for the cover through IApplicationEvents::OnScreenCovered; while it is
// shown the application holds the game still under it, and the modules that serve the
// game leave the pointer alone, so a tap on the cover reaches nothing underneath:
//
//   void UiModule::BeginFrame() {
//     if (Engine::ScreenCover::IsShown()) return;
//     ...
//   }

namespace Engine {

class ScreenCover {
 public:
  static bool IsShown() { return s_shown; }

 private:
  friend class Application;
  static inline bool s_shown = false;
};

}  // namespace Engine
