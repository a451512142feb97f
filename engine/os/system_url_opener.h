#pragma once

// Opens URLs with the desktop's handler: xdg-open, started without a shell with the URL
// as its one argument.

#include <functional>
#include <string>
#include <vector>

#include "engine/os/spawn.h"
#include "engine/os/url_opener.h"

namespace Engine {

class SystemUrlOpener final : public UrlOpener {
 public:
  using Spawner = std::function<bool(const std::vector<std::string>& arguments)>;

  explicit SystemUrlOpener(Spawner spawn = SpawnDetached) : _spawn(std::move(spawn)) {}

  // Refuses whatever IsOpenable refuses, even when called directly.
  bool Open(const std::string& url) override;

 private:
  Spawner _spawn;
};

}  // namespace Engine
