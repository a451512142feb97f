#pragma once

// An opener that keeps the URLs instead of opening them, for tests.
//
//   auto opener = std::make_shared<Engine::RecordingUrlOpener>();
//   Engine::UrlOpener::SetCurrent(opener);
//   ...
//   EXPECT_EQ(opener->Opened(), std::vector<std::string>{"https://example.com"});

#include <string>
#include <vector>

#include "engine/os/url_opener.h"

namespace Engine {

class RecordingUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override {
    _opened.push_back(url);
    return true;
  }
  const std::vector<std::string>& Opened() const { return _opened; }

 private:
  std::vector<std::string> _opened;
};

}  // namespace Engine
