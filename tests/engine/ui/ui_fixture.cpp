/*
 * Runs the UI without a window. A pointer helper hands a callback to the input module and runs one
 * frame; the callback reports its input at the frame's start, the UI module handles it, and the
 * render module draws into the recording backend at the end. Input, render passes and the current
 * backend are shared by the whole process, so they are reset both before and after each test.
 */
#include "tests/engine/ui/ui_fixture.h"

#include "engine/core/engine_module.h"
#include "engine/input/input.h"
#include "engine/render/render_pass.h"
#include "engine/resources/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/ui_module.h"

namespace Engine::Testing {

class UiFixture::InputFeed final : public IEngineModule {
 public:
  void Feed(std::function<void()> feed) { _feed = std::move(feed); }
  void BeginFrame() override {
    Input::BeginFrame();
    // The feed is emptied before it is called, so it runs in one frame only. An empty feed is
    // skipped.
    if (_feed) std::exchange(_feed, {})();
  }

 private:
  std::function<void()> _feed;
};

class UiFixture::RenderAll final : public IEngineModule {
 public:
  explicit RenderAll(RecordingGraphics& graphics) : _graphics(graphics) {}
  void EndFrame() override {
    _graphics.BeginFrame(Color::Black());
    RenderPasses::RenderAll(_graphics);
    _graphics.EndFrame();
  }

 private:
  // Not owned: the fixture's backend must outlive this module.
  RecordingGraphics& _graphics;
};

void UiFixture::SetUp() {
  Input::Reset();
  RenderPasses::Clear();
  _graphics = std::make_shared<RecordingGraphics>(Vector2(1000, 800));
  IGraphics::SetCurrent(_graphics);
  StartApplication();
  _input = std::make_shared<InputFeed>();
  // Added ahead of the UI module, so that the input is there when the UI handles the frame.
  App().AddModule(_input);
  App().AddModule(std::make_shared<UiModule>());
  App().AddModule(std::make_shared<RenderAll>(*_graphics));
}

void UiFixture::TearDown() {
  // The application stops while its backend is still current; the shared state is cleared after
  // that.
  StopApplication();
  IGraphics::SetCurrent(nullptr);
  RenderPasses::Clear();
  Input::Reset();
}

// Returns null if the template does not load. Spawning again under the same name writes to the
// same path.
GameObject* UiFixture::Spawn(std::string_view name, std::string_view json) {
  const std::string path = "UI/" + std::string(name);
  WriteResource(path + ".json", json);
  auto objectTemplate = Resources::Load<ObjectTemplate>(path);
  return objectTemplate ? Instantiate(*objectTemplate) : nullptr;
}

RectTransform& UiFixture::CreateRect(std::string_view name, Transform* parent) {
  World& world = App().GetWorld();
  GameObject& object =
      world.CreateGameObject(std::string(name), world.GetActiveScene(), std::make_unique<RectTransform>());
  if (parent != nullptr) object.GetTransform().SetParent(parent, false);
  // Awakened only once it has its parent.
  world.Awaken(object);
  // The cast holds because the object was created with a RectTransform above.
  return static_cast<RectTransform&>(object.GetTransform());
}

void UiFixture::Frame(const std::function<void()>& feed) {
  _input->Feed(feed);
  App().RunFrame();
}

void UiFixture::PointerDown(const Vector2& position) {
  Frame([position] {
    Input::SetPointerPosition(position);
    Input::PressPointer();
  });
}

void UiFixture::PointerMove(const Vector2& position) {
  Frame([position] { Input::SetPointerPosition(position); });
}

void UiFixture::PointerUp(const Vector2& position) {
  Frame([position] {
    Input::SetPointerPosition(position);
    Input::ReleasePointer();
  });
}

// The press and the release each get a frame of their own, so the UI handles them one after the
// other.
void UiFixture::Tap(const Vector2& position) {
  PointerDown(position);
  PointerUp(position);
}

}  // namespace Engine::Testing
