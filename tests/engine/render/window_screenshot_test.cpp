#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/backends/backends.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "tests/common/engine_fixture.h"
#include "tests/engine/render/render_test_support.h"

extern char** environ;

namespace Engine::Testing {
namespace {

bool XvfbInstalled() {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/bin";
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    if (access((folders.substr(start, end - start) + "/Xvfb").c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// A virtual X display for the length of a test. Xvfb picks a free display number
// itself and writes it to a pipe.
class VirtualDisplay {
 public:
  static std::optional<VirtualDisplay> Start() {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const std::string writeEnd = std::to_string(channel[1]);
    const char* arguments[] = {"Xvfb",      "-displayfd", writeEnd.c_str(), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp",        nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    pid_t process = 0;
    const int spawned = posix_spawnp(&process, "Xvfb", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (spawned != 0) {
      close(channel[0]);
      return std::nullopt;
    }
    VirtualDisplay display(process);
    const std::string number = ReadLine(channel[0]);
    close(channel[0]);
    if (number.empty()) return std::nullopt;
    display._name = ":" + number;
    return display;
  }

  VirtualDisplay(VirtualDisplay&& other) noexcept
      : _process(std::exchange(other._process, 0)), _name(std::move(other._name)) {}
  VirtualDisplay& operator=(VirtualDisplay&&) = delete;
  ~VirtualDisplay() {
    if (_process == 0) return;
    kill(_process, SIGTERM);
    waitpid(_process, nullptr, 0);
  }

  const std::string& Name() const { return _name; }

 private:
  explicit VirtualDisplay(pid_t process) : _process(process) {}

  // The display number, or nothing if Xvfb says nothing within ten seconds.
  static std::string ReadLine(int descriptor) {
    std::string line;
    pollfd ready{descriptor, POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 10000) > 0 && read(descriptor, &c, 1) == 1 && c != '\n') line.push_back(c);
    return c == '\n' ? line : std::string();
  }

  pid_t _process;
  std::string _name;
};

// LeakSanitizer takes the memory an unloaded library kept for memory lost; the GL
// driver SDL loads for the window is unloaded with it. Holding on to every library
// loaded while the window is open keeps that memory accounted for.
void KeepLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
        return 0;
      },
      nullptr);
}

// Sets environment variables for the test and puts the old values back.
class ScopedEnvironment {
 public:
  void Set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    _saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
      if (it->second) {
        setenv(it->first, it->second->c_str(), 1);
      } else {
        unsetenv(it->first);
      }
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

class WindowScreenshotTest : public EngineFixture {};

TEST_F(WindowScreenshotTest, TheWindowBackendDrawsSpritesIntoAScreenshot) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  auto display = VirtualDisplay::Start();
  ASSERT_TRUE(display) << "Xvfb did not start";
  ScopedEnvironment environment;
  environment.Set("DISPLAY", display->Name());
  environment.Set("SDL_VIDEODRIVER", "x11");
  // No session bus: nothing may try to start one on the virtual display.
  environment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");

  WritePng(ResourcesRoot() / "Sprites/Red.png", 100, 100, {230, 40, 40, 255});
  WritePng(ResourcesRoot() / "Sprites/Yellow.png", 100, 100, {240, 220, 30, 255});
  Application& app = StartApplication();
  WindowOptions options;
  options.Width = 270;
  options.Height = 480;
  ASSERT_TRUE(Backends::InstallWindowed(app, options));

  const Color background{0.1f, 0.1f, 0.3f, 1};
  GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(background);
  const std::pair<const char*, Vector3> sprites[] = {
      {"Sprites/Red", {-1, 2, 0}}, {"Sprites/Yellow", {1, -2, 0}}, {"Sprites/Red", {0, 0, 0}}};
  for (const auto& [path, position] : sprites) {
    GameObject* object = GameObject::Create(path);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale({2, 2, 1});
    object->AddComponent<SpriteRenderer>()->SetSprite(Resources::Load<Sprite>(path));
  }
  app.RunFrames(3);
  KeepLoadedLibraries();

  const auto file = Root() / "window.png";
  ASSERT_TRUE(IGraphics::Current()->SaveScreenshot(file));
  const PngPixels shot = ReadPng(file);
  EXPECT_GT(shot.Width, 0);
  EXPECT_GT(shot.Distinct().size(), 1u);
  // The middle sprite covers the centre of the window; the background a corner.
  EXPECT_EQ(shot.At(shot.Width / 2, shot.Height / 2), Rgba(230, 40, 40));
  const Color32 corner = ToColor32(background);
  EXPECT_EQ(shot.At(0, 0), Rgba(corner.r, corner.g, corner.b));
  StopApplication();
}

}  // namespace
}  // namespace Engine::Testing
