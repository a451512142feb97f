#pragma once

// The frame clock as components read it. The application loop advances it; inside a
// physics step the frame time is the step length.

#include <cstdint>

namespace Engine {

class Time {
 public:
  // Seconds of game time since start (scaled, capped per frame).
  static float GetTime() { return static_cast<float>(s_time); }
  static double GetTimeAsDouble() { return s_time; }
  // Seconds the current frame (or physics step) covers.
  static float GetDeltaTime() { return s_inFixedStep ? s_fixedDeltaTime : s_deltaTime; }
  static float GetUnscaledDeltaTime() { return s_unscaledDeltaTime; }
  static float GetFixedDeltaTime() { return s_fixedDeltaTime; }
  static void SetFixedDeltaTime(float seconds) { s_fixedDeltaTime = seconds; }
  // Longest frame the game clock follows; slower frames are slowed down.
  static float GetMaximumDeltaTime() { return s_maximumDeltaTime; }
  static void SetMaximumDeltaTime(float seconds) { s_maximumDeltaTime = seconds; }
  static float GetTimeScale() { return s_timeScale; }
  static void SetTimeScale(float scale) { s_timeScale = scale; }
  // Seconds of real (or virtual) clock time since the application started.
  static double GetRealtimeSinceStartup() { return s_realtimeSinceStartup; }
  static std::int64_t GetFrameCount() { return s_frameCount; }
  // Of those, the frames in which the game stood still under a screen cover.
  static std::int64_t GetHeldFrameCount() { return s_heldFrameCount; }
  static bool InFixedTimeStep() { return s_inFixedStep; }

 private:
  friend class Application;
  friend class TimeTestAccess;

  static void Reset();
  // Starts a frame that began `realSeconds` after the previous one.
  static void BeginFrame(double realSeconds);
  // Starts a frame in which the game stands still: real time passes, game time does not.
  static void BeginHeldFrame(double realSeconds);
  static void PassRealTime(double realSeconds);
  static void SetInFixedStep(bool inFixedStep) { s_inFixedStep = inFixedStep; }

  static inline double s_time = 0;
  static inline float s_deltaTime = 0;
  static inline float s_unscaledDeltaTime = 0;
  static inline float s_fixedDeltaTime = 0.02f;
  static inline float s_maximumDeltaTime = 1.0f / 3.0f;
  static inline float s_timeScale = 1.0f;
  static inline double s_realtimeSinceStartup = 0;
  static inline std::int64_t s_frameCount = 0;
  static inline std::int64_t s_heldFrameCount = 0;
  static inline bool s_inFixedStep = false;
};

}  // namespace Engine
