#pragma once

// Keeps a UI label over its object's place in the world, as the main camera sees it: a
// label of a canvas of its own that shows, for instance, a floating text.
//
//   {"$type": "WorldLabel", "_label": {"$ref": "Canvas/Label"}}
//
// The label's rectangle should hang from the bottom-left corner of its canvas (anchors
// at 0, 0): its anchored position is then its place on the screen in canvas units.

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace App::Scripts::Enemies {

class WorldLabel final : public Engine::Component {
 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Place();

  Engine::Ref<Engine::RectTransform> _label;
  Engine::Canvas* _canvas = nullptr;

  ENGINE_FIELDS(_label)
};

}  // namespace App::Scripts::Enemies
