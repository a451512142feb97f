/*
 * Starts Xvfb as a child process, learns its display number through a pipe and ends it with the
 * object that owns it. The environment class saves old values as it sets new ones, so SDL can be
 * pointed at the display for one test. An environment object that outlives the display keeps
 * naming a server that is gone.
 */
#include "tests/common/virtual_display.h"

#include <dlfcn.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

extern char** environ;

namespace Engine::Testing {

namespace {

// The display number, or nothing if Xvfb says nothing within ten seconds.
std::string ReadLine(int descriptor) {
  std::string line;
  pollfd ready{descriptor, POLLIN, 0};
  char c = 0;
  while (poll(&ready, 1, 10000) > 0 && read(descriptor, &c, 1) == 1 && c != '\n') line.push_back(c);
  // Only a full line counts: after a timeout or end of file the last character is not a newline,
  // and a half-read number is dropped.
  return c == '\n' ? line : std::string();
}

}  // namespace

bool XvfbInstalled() {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/bin";
  // For "/usr/bin:/bin" the folders are [0, 8) and [9, 13); then start is 14, past the size of 13,
  // and the loop ends.
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    if (access((folders.substr(start, end - start) + "/Xvfb").c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

std::optional<VirtualDisplay> VirtualDisplay::Start() {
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
  // With the parent's copy closed, an Xvfb that dies gives end of file at once instead of a
  // ten-second wait.
  close(channel[1]);
  if (spawned != 0) {
    close(channel[0]);
    return std::nullopt;
  }
  // From here the object owns the process, so the early return below also stops and reaps it.
  VirtualDisplay display(process);
  const std::string number = ReadLine(channel[0]);
  close(channel[0]);
  if (number.empty()) return std::nullopt;
  display._name = ":" + number;
  return display;
}

// The moved-from object keeps process 0, so its destructor does not signal the server.
VirtualDisplay::VirtualDisplay(VirtualDisplay&& other) noexcept
    : _process(std::exchange(other._process, 0)), _name(std::move(other._name)) {}

VirtualDisplay::~VirtualDisplay() {
  if (_process == 0) return;
  kill(_process, SIGTERM);
  waitpid(_process, nullptr, 0);
}

void ScopedEnvironment::Set(const char* name, const std::string& value) {
  const char* old = std::getenv(name);
  _saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
  setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
  // Newest first, so a variable set twice ends at its oldest value: from ":0" to ":5" to ":6", it
  // goes back to ":5" and then ":0".
  for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
    if (it->second) {
      setenv(it->first, it->second->c_str(), 1);
    } else {
      unsetenv(it->first);
    }
  }
}

void UseDisplay(ScopedEnvironment& environment, const VirtualDisplay& display) {
  environment.Set("DISPLAY", display.Name());
  environment.Set("SDL_VIDEODRIVER", "x11");
  environment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
}

void KeepLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        // RTLD_NOLOAD loads nothing new but adds a reference, and as no dlclose follows, the
        // library stays mapped after SDL lets go of it.
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD);
        return 0;
      },
      nullptr);
}

}  // namespace Engine::Testing
