#pragma once

// An engine fixture whose test ends with every service slot it filled empty again.

#include <functional>
#include <memory>
#include <vector>

#include "framework/services/service.h"
#include "framework/services/single_service.h"
#include "tests/common/engine_fixture.h"

namespace Kivo::Testing {

class FrameworkFixture : public Engine::Testing::EngineFixture {
 protected:
  ~FrameworkFixture() override {
    StopApplication();
    for (auto& clear : _slotsToClear) clear();
  }

  // Empties I's slot when the test ends, whatever the test left behind.
  template <class I>
  void ClearSlotAtEnd() {
    _slotsToClear.push_back(&Services::SingleService<I>::Remove);
  }

  std::shared_ptr<Bootstrap::KivoSettings> DebugSettings(bool debug = true) {
    auto settings = std::make_shared<Bootstrap::KivoSettings>();
    settings->Debug = debug;
    return settings;
  }

 private:
  std::vector<void (*)()> _slotsToClear;
};

}  // namespace Kivo::Testing
