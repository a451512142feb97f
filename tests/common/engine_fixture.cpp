/*
 * Gives a test its own temporary folder, captured console and default static doors, and takes it
 * all down afterwards. The constructor creates the folder and the resources root; tests then write
 * or copy resources before StartApplication points an Application at them. The destructor stops
 * the application first, so the folder and the doors are still in place while it shuts down.
 */
#include "tests/common/engine_fixture.h"

#include <fstream>
#include <random>

#include "engine/core/replaceable_doors.h"
#include "engine/prefs/player_prefs.h"

namespace Engine::Testing {

namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::random_device device;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto candidate = base / ("kivo-test-" + std::to_string(device()));
    // A name already taken makes create_directory return false, and another number is drawn; other
    // failures throw and so end the loop.
    if (std::filesystem::create_directory(candidate)) return candidate;
  }
}

}  // namespace

EngineFixture::EngineFixture() : _root(MakeTemporaryFolder()), _console(CaptureSink::Install()) {
  ReplaceableDoors::ResetAll();
  std::filesystem::create_directories(ResourcesRoot());
}

EngineFixture::~EngineFixture() {
  StopApplication();
  ReplaceableDoors::ResetAll();
  PlayerPrefs::Close();
  ::Engine::Console::SetEnabled(true);
  // With an error code, a failed removal is ignored instead of being thrown out of a destructor.
  std::error_code error;
  std::filesystem::remove_all(_root, error);
}

void EngineFixture::WriteResource(std::string_view relativePath, std::string_view content) const {
  const auto path = ResourcesRoot() / std::string(relativePath);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

void EngineFixture::CopyProjectResources(std::string_view folder) const {
  const auto source = std::filesystem::path(KIVO_SOURCE_DIR) / "resources" / std::string(folder);
  const auto target = ResourcesRoot() / std::string(folder);
  std::filesystem::create_directories(target);
  std::filesystem::copy(source, target,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

Application& EngineFixture::StartApplication(ApplicationOptions options) {
  // The resources root is forced; the data directory and the clock are filled in only when the
  // caller left them empty.
  options.ResourcesRoot = ResourcesRoot();
  if (options.DataDirectory.empty()) options.DataDirectory = DataDirectory();
  if (!options.FrameCostClock) options.FrameCostClock = _frameCostClock;
  _application = std::make_unique<Application>(std::move(options));
  return *_application;
}

void EngineFixture::StopApplication() { _application.reset(); }

}  // namespace Engine::Testing
