#pragma once

// A headless application on the virtual clock, with its own resources root and data
// directory under a fresh temporary folder, and the console captured. Frame costs are
// measured on a clock of the fixture's that stands still unless the test moves it
// (CostlyUpdate): no test reads the wall clock. Every static door a test may replace
// (X::SetCurrent) is at its default when the test starts and again when it ends.
//
//   class BombTest : public EngineFixture {};
//   TEST_F(BombTest, Explodes) {
//     WriteResource("Prefabs/Bomb.json", R"({"$type": "GameObject", ...})");
//     StartApplication();
//     ...
//   }

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/app/application.h"
#include "engine/console/console.h"
#include "engine/console/capture_sink.h"
#include "engine/time/clock.h"

namespace Engine::Testing {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  // Writes a file under the test's resources root, creating folders.
  void WriteResource(std::string_view relativePath, std::string_view content) const;
  // Copies a folder of the project's own resources (resources/<folder>) into the test's.
  void CopyProjectResources(std::string_view folder) const;
  // Creates the application; resources written before are visible to it.
  Application& StartApplication(ApplicationOptions options = {});
  void StopApplication();

  const std::filesystem::path& Root() const { return _root; }
  std::filesystem::path ResourcesRoot() const { return _root / "resources"; }
  std::filesystem::path DataDirectory() const { return _root / "data"; }
  Application& App() { return *_application; }
  CaptureSink& Captured() { return *_console; }
  // The clock the application measures frame costs on, unless the test passed another.
  VirtualClock& FrameCostClock() { return *_frameCostClock; }

 private:
  std::filesystem::path _root;
  std::shared_ptr<VirtualClock> _frameCostClock = std::make_shared<VirtualClock>();
  std::shared_ptr<CaptureSink> _console;
  std::unique_ptr<Application> _application;
};

}  // namespace Engine::Testing
