#pragma once

// Sets one environment variable for the scope's duration, then puts back what was there.
//
//   EnvironmentScope driver("SDL_AUDIODRIVER", "dummy");

#include <cstdlib>
#include <optional>
#include <string>

namespace Engine::Testing {

class EnvironmentScope {
 public:
  EnvironmentScope(std::string name, const std::string& value) : _name(std::move(name)) {
    if (const char* previous = std::getenv(_name.c_str())) _previous = previous;
    setenv(_name.c_str(), value.c_str(), 1);
  }
  ~EnvironmentScope() {
    if (_previous) {
      setenv(_name.c_str(), _previous->c_str(), 1);
    } else {
      unsetenv(_name.c_str());
    }
  }
  EnvironmentScope(const EnvironmentScope&) = delete;
  EnvironmentScope& operator=(const EnvironmentScope&) = delete;

 private:
  std::string _name;
  std::optional<std::string> _previous;
};

}  // namespace Engine::Testing
