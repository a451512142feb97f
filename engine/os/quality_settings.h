#pragma once

// Named quality levels. A level sets the application's target frame rate and the vsync
// count the renderer presents with (0: off, 1: every refresh).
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
    int TargetFrameRate = 60;
    int VSyncCount = 1;
  };

  static std::vector<std::string> GetNames();
  static int GetQualityLevel() { return s_current; }
  // Applies the level to the running application; an unknown index is refused with a
  // warning line and changes nothing.
  static void SetQualityLevel(int index);
  static const Level& GetLevel() { return Levels()[static_cast<std::size_t>(s_current)]; }
  static int GetVSyncCount() { return GetLevel().VSyncCount; }

 private:
  static const std::vector<Level>& Levels();

  static inline int s_current = 1;
};

}  // namespace Engine
