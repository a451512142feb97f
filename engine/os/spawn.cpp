/*
 * Starts a program as a detached child through posix_spawnp. SpawnSetup prepares what the child
 * inherits, SpawnDetached builds the argument array and launches, and ReapWhenDone collects the
 * exit status in the background. The caller learns only whether the start succeeded, not how the
 * program ended.
 */
#include "engine/os/spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/console/console.h"

extern char** environ;

namespace Engine {

namespace {

class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&_actions);
    posix_spawnattr_init(&_attributes);
    posix_spawn_file_actions_addopen(&_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The child starts with no blocked signals and default handlers, whatever this
    // process changed, and in its own session so it outlives a closed terminal.
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&_attributes, &signals);
    // The mask was copied into the attributes above, so the same set can now be filled for the
    // defaults. An ignored signal would otherwise stay ignored in the new program.
    sigaddset(&signals, SIGPIPE);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGCHLD);
    posix_spawnattr_setsigdefault(&_attributes, &signals);
    // The mask and defaults stored above take effect only with their flags set here.
    posix_spawnattr_setflags(&_attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&_attributes);
    posix_spawn_file_actions_destroy(&_actions);
  }
  // Copying would make two destructors destroy the same spawn objects.
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  const posix_spawn_file_actions_t* Actions() const { return &_actions; }
  const posix_spawnattr_t* Attributes() const { return &_attributes; }

 private:
  posix_spawn_file_actions_t _actions;
  posix_spawnattr_t _attributes;
};

// Waits for the child on its own thread so it never lingers as a zombie.
void ReapWhenDone(pid_t child) {
  std::thread([child] {
    int status = 0;
    // A signal can interrupt the wait before the child ends, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

bool SpawnDetached(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().empty()) {
    Console::LogError("SpawnDetached: no program given");
    return false;
  }
  std::vector<char*> argv;
  // The pointers borrow from arguments, which outlives the spawn call; the cast only satisfies the
  // char* signature.
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const SpawnSetup setup;
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], setup.Actions(), setup.Attributes(), argv.data(), environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (error != 0) {
    Console::LogError("Could not start '" + arguments.front() + "': " + std::strerror(error));
    return false;
  }
  ReapWhenDone(child);
  return true;
}

}  // namespace Engine
