#pragma once

// A virtual X display (Xvfb) for the length of a test that opens a real window:
//
//   if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
//   auto display = VirtualDisplay::Start();
//   ASSERT_TRUE(display) << "Xvfb did not start";
//   ScopedEnvironment environment;
//   UseDisplay(environment, *display);
//   ... open the window, draw, take a screenshot; KeepLoadedLibraries() before it closes

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Testing {

bool XvfbInstalled();

class VirtualDisplay {
 public:
  // Xvfb picks a free display number itself and tells it; nothing when it does not
  // start or says nothing within ten seconds.
  static std::optional<VirtualDisplay> Start();

  VirtualDisplay(VirtualDisplay&& other) noexcept;
  VirtualDisplay& operator=(VirtualDisplay&&) = delete;
  ~VirtualDisplay();

  // ":<number>", for DISPLAY.
  const std::string& Name() const { return _name; }

 private:
  explicit VirtualDisplay(pid_t process) : _process(process) {}

  pid_t _process;
  std::string _name;
};

// Sets environment variables for the test and puts the old values back.
class ScopedEnvironment {
 public:
  void Set(const char* name, const std::string& value);
  ~ScopedEnvironment();

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

// Points SDL at the display: DISPLAY, the x11 video driver, and no session bus that
// anything could try to start on it.
void UseDisplay(ScopedEnvironment& environment, const VirtualDisplay& display);

// LeakSanitizer takes the memory an unloaded library kept for memory lost; the GL
// driver SDL loads for the window is unloaded with it. Holding on to every library
// loaded while the window is open keeps that memory accounted for.
void KeepLoadedLibraries();

}  // namespace Engine::Testing
