#pragma once

// A headless application with the UI module, a recording graphics backend as the
// screen (1000 x 800 px unless told otherwise) and a render module that draws every
// render pass at the end of each frame. Pointer input is fed like a window would, at the
// start of the frame before the UI handles it:
//
//   Tap({500, 400});                 // down and up in two frames
//   Frame([] { Engine::Input::AddScroll({0, -1}); });

#include <functional>
#include <memory>
#include <ostream>
#include <string_view>

#include "engine/ui/rect_transform.h"
#include "tests/common/engine_fixture.h"
#include "engine/render/recording_graphics.h"

namespace Engine::Testing {

class UiFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  RecordingGraphics& Graphics() { return *_graphics; }
  // A template written as UI/<name>.json and instantiated.
  GameObject* Spawn(std::string_view name, std::string_view json);
  // A live object with a RectTransform under `parent`.
  RectTransform& CreateRect(std::string_view name, Transform* parent);

  // One frame, with `feed` reporting input at its start.
  void Frame(const std::function<void()>& feed = {});
  void PointerDown(const Vector2& position);
  void PointerMove(const Vector2& position);
  void PointerUp(const Vector2& position);
  void Tap(const Vector2& position);

 private:
  class InputFeed;
  class RenderAll;

  std::shared_ptr<RecordingGraphics> _graphics;
  std::shared_ptr<InputFeed> _input;
};

}  // namespace Engine::Testing

// Readable vectors in failure messages.
namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) { *out << Engine::ToString(v); }
inline void PrintTo(const vec4& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
}  // namespace glm
