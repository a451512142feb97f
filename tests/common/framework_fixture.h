#pragma once

// An engine fixture that starts and ends each test with every service slot empty.

#include <memory>

#include "framework/services/service.h"
#include "framework/services/service_slots.h"
#include "tests/common/engine_fixture.h"

namespace Kivo::Testing {

class FrameworkFixture : public Engine::Testing::EngineFixture {
 protected:
  // Before SetUp, so a subclass's own SetUp starts from empty slots.
  FrameworkFixture() { Services::ServiceSlots::ClearAll(); }
  ~FrameworkFixture() override {
    StopApplication();
    Services::ServiceSlots::ClearAll();
  }

  std::shared_ptr<Settings::KivoSettings> DebugSettings(bool debug = true) {
    auto settings = std::make_shared<Settings::KivoSettings>();
    settings->Debug = debug;
    return settings;
  }
};

}  // namespace Kivo::Testing
