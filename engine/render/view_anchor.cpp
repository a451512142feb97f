#include "engine/render/view_anchor.h"

#include <vector>

#include "engine/render/camera_fit.h"
#include "engine/scene/component_registry.h"

namespace Engine {

ENGINE_COMPONENT(ViewAnchor)

void ViewAnchor::Awake() { Follow(); }

void ViewAnchor::LateUpdate() { Follow(); }

void ViewAnchor::Follow() {
  const WorldRect view = CameraFit::MainView();
  if (view.Size.x <= 0) return;
  Transform& transform = GetTransform();
  Vector3 position = transform.GetPosition();
  const float x = view.Min.x + _viewportX * view.Size.x + _offsetX;
  if (x == position.x) return;
  std::vector<Vector3> held;
  held.reserve(transform.GetChildCount());
  for (const Transform* child : transform.Children()) held.push_back(child->GetPosition());
  position.x = x;
  transform.SetPosition(position);
  for (std::size_t i = 0; i < held.size(); ++i) transform.GetChild(i).SetPosition(held[i]);
}

}  // namespace Engine
