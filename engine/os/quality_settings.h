#pragma once

// Named quality levels. A level holds the vsync count the renderer presents with (0: off,
// 1: every refresh); the target frame rate is the application's own.
//
//   Engine::QualitySettings::SetQualityLevel(0);          // "Low"
//   Engine::QualitySettings::GetNames();                   // {"Low", "Medium", "High"}

#include <string>
#include <vector>

namespace Engine {

class QualitySettings {
 public:
  struct Level {
    std::string Name;
    int VSyncCount = 1;
  };

  static std::vector<std::string> GetNames();
  static int GetQualityLevel() { return s_current; }
  // Makes the level the current one; an unknown index is refused with a
  // warning line and changes nothing.
  static void SetQualityLevel(int index);
  static const Level& GetLevel() { return Levels()[static_cast<std::size_t>(s_current)]; }
  static int GetVSyncCount() { return GetLevel().VSyncCount; }

 private:
  static const std::vector<Level>& Levels();

  static inline int s_current = 1;
};

}  // namespace Engine
