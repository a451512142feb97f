// Template and scene building from JSON: the input is written as the template
// Prefabs/Fuzz and as the scene Scenes/Fuzz of a resources folder that also holds a
// template that includes Prefabs/Fuzz (so cycles through others can form) and one with
// a component of each kind of field. Whatever the input, the build ends with error lines
// at most, within the builder's depth and object limits, and one frame runs over it.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/application.h"
#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/world.h"
#include "fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::string_view content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::size_t CountTree(const Engine::Transform& root) {
  std::size_t count = 1;
  for (const Engine::Transform* child : root.Children()) count += CountTree(*child);
  return count;
}

struct Workspace {
  fs::path Root;
  std::unique_ptr<Engine::Application> App;

  Workspace() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Kivo::Fuzzing::InstallQuietConsole();
    // Rewritten for every input: in memory where the system offers it.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    Root = base / ("kivo-template-fuzz-" + std::to_string(getpid()));
    const fs::path resources = Root / "resources";
    WriteFile(resources / "Prefabs/Back.json",
              R"({"$type": "GameObject", "name": "Back", "children": [{"$prefab": "Prefabs/Fuzz"}]})");
    WriteFile(resources / "Prefabs/Leaf.json",
              R"({"$type": "GameObject", "name": "Leaf", "transform": {"position": [1, 2, 0]},
                  "children": [{"name": "Tip"}]})");
    WriteFile(resources / "Scenes/Empty.json", R"({"$type": "Scene", "objects": []})");
    Engine::ApplicationOptions options;
    options.ResourcesRoot = resources;
    options.DataDirectory = Root / "data";
    App = std::make_unique<Engine::Application>(options);
  }

  ~Workspace() {
    App.reset();
    std::error_code error;
    fs::remove_all(Root, error);
  }
};

Workspace& TheWorkspace() {
  static Workspace workspace;
  return workspace;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Workspace& workspace = TheWorkspace();
  const auto text = Kivo::Fuzzing::AsText(data, size);
  const fs::path resources = workspace.Root / "resources";
  WriteFile(resources / "Prefabs/Fuzz.json", text);
  WriteFile(resources / "Scenes/Fuzz.json", text);
  Engine::Resources::UnloadAll();

  Engine::World& world = workspace.App->GetWorld();
  if (auto original = Engine::Resources::Load<Engine::ObjectTemplate>("Prefabs/Fuzz")) {
    Engine::GameObject* root = Engine::Instantiate(*original);
    if (root == nullptr) Kivo::Fuzzing::Violated();
    if (CountTree(root->GetTransform()) > static_cast<std::size_t>(Engine::kMaxTemplateObjects)) {
      Kivo::Fuzzing::Violated();
    }
    workspace.App->RunFrame();
    Engine::Ref<Engine::GameObject> alive(root);
    if (alive) world.DestroyImmediate(*root);
  }
  if (Engine::SceneManager::LoadScene("Fuzz")) {
    workspace.App->RunFrame();
    Engine::SceneManager::LoadScene("Empty");
  }
  return 0;
}
