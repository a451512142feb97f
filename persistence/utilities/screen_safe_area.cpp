/*
 * Awake turns the safe area's pixel corners into anchor fractions of the object's own
 * RectTransform, and returns before touching the anchors when there is no such transform.
 */
#include "persistence/utilities/screen_safe_area.h"

#include "engine/render/screen.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Kivo::Utilities {

ENGINE_COMPONENT(ScreenSafeArea)

void ScreenSafeArea::Awake() {
  auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
  if (rect == nullptr) {
    Error("'ScreenSafeArea' on '" + GetGameObject().GetName() + "' needs a RectTransform", true);
    return;
  }
  const Engine::Vector2 screen(static_cast<float>(Engine::Screen::GetWidth()),
                               static_cast<float>(Engine::Screen::GetHeight()));
  // No screen to measure (no graphics backend yet): the anchors stay as they are.
  if (screen.x <= 0 || screen.y <= 0) return;
  const Engine::ScreenRect safe = Engine::Screen::GetSafeArea();
  // Each axis is divided by its own screen extent: on a 1000 by 2000 screen, a corner at (0, 100)
  // becomes the anchor (0, 0.05).
  rect->SetAnchorMin(safe.Min / screen);
  rect->SetAnchorMax(safe.Max() / screen);
}

}  // namespace Kivo::Utilities
