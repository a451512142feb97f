/*
 * Awake measures the layer as placed, and LateUpdate refits it when the view differs from the last
 * one fitted. Each fit starts from those first measurements rather than from the previous result,
 * so repeated resizing does not add up errors. A layer that cannot be measured has its renderer
 * reference cleared, which turns the fitting off.
 */
#include "game/parallax/view_fill.h"

#include <glm/common.hpp>

#include "engine/console/console.h"
#include "engine/render/camera_fit.h"
#include "engine/render/sprite.h"
#include "engine/scene/component_registry.h"

namespace App::Scripts::Parallax {

ENGINE_COMPONENT(ViewFill)

void ViewFill::Awake() {
  _renderer = GetComponent<Engine::SpriteRenderer>();
  const Engine::SpriteRenderer* renderer = _renderer.Get();
  if (renderer == nullptr || !renderer->GetSprite()) {
    Engine::Console::LogWarning("ViewFill on '" + GetName() + "' has no sprite to fit to the view");
    _renderer = {};
    return;
  }
  const Engine::Sprite& sprite = *renderer->GetSprite();
  // The lower left corner in local space: a 4 by 2 sprite with a centred pivot starts at (-2, -1).
  const Engine::Vector2 low = -sprite.GetPivot() * sprite.GetSize();
  const Engine::Matrix4x4 toWorld = GetTransform().GetLocalToWorldMatrix();
  const Engine::Vector2 a{toWorld * Engine::Vector4(low, 0.0f, 1.0f)};
  const Engine::Vector2 b{toWorld * Engine::Vector4(low + sprite.GetSize(), 0.0f, 1.0f)};
  _placed = {glm::min(a, b), glm::abs(b - a)};
  _placedScale = GetTransform().GetLocalScale();
  if (_placed.Size.x <= 0 || _placed.Size.y <= 0) {
    Engine::Console::LogWarning("ViewFill on '" + GetName() + "' has a layer of no size");
    _renderer = {};
    return;
  }
  // Three repeats over a width of 12 are 0.25 per unit; stretched to 20 wide, the layer gets 5.
  _repeatsPerUnit = renderer->GetMaterial().GetTextureScale() / _placed.Size;
}

void ViewFill::LateUpdate() {
  const Engine::WorldRect view = Engine::CameraFit::MainView();
  if (_renderer.Get() == nullptr || view.Size.x <= 0 || view == _fittedTo) return;
  _fittedTo = view;
  Fit(view);
}

void ViewFill::Fit(const Engine::WorldRect& view) {
  Engine::Vector2 low = _placed.Min;
  Engine::Vector2 high = _placed.Max();
  if (_left) low.x = view.Min.x - _margin;
  if (_right) high.x = view.Max().x + _margin;
  if (_bottom) low.y = view.Min.y - _margin;
  if (_top) high.y = view.Max().y + _margin;
  // Keeps the size positive where a moved edge would pass a fixed one.
  const Engine::Vector2 size = glm::max(high - low, Engine::Vector2(1e-3f));
  const Engine::Vector2 stretch = size / _placed.Size;
  Engine::Transform& transform = GetTransform();
  transform.SetLocalScale({_placedScale.x * stretch.x, _placedScale.y * stretch.y, _placedScale.z});
  const Engine::Vector2 pivot = _renderer->GetSprite()->GetPivot();
  // The position is where the pivot lies: for low.x -10, width 20 and pivot 0.5 it is 0. Depth is
  // kept.
  transform.SetPosition({low + pivot * size, transform.GetPosition().z});
  if (_tile) _renderer->GetMaterial().SetTextureScale(size * _repeatsPerUnit);
}

}  // namespace App::Scripts::Parallax
