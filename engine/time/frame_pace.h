#pragma once

// The pace of the running application: its target frame rate and whether it runs on
// while in the background. The application stands behind this door for as long as it
// exists, so that what sits above the engine (the quality service) sets the pace
// without knowing the application.
//
//   if (auto* pace = Engine::IFramePace::Running()) pace->SetTargetFrameRate(30);

namespace Engine {

class IFramePace {
 public:
  IFramePace(const IFramePace&) = delete;
  IFramePace& operator=(const IFramePace&) = delete;

  // The newest one that still exists; nullptr when there is none.
  static IFramePace* Running() { return s_running; }

  // Outside 1 to 1000: an error line and the default.
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void SetRunInBackground(bool run) = 0;

 protected:
  IFramePace() { s_running = this; }
  virtual ~IFramePace() {
    if (s_running == this) s_running = nullptr;
  }

 private:
  static inline IFramePace* s_running = nullptr;
};

}  // namespace Engine
