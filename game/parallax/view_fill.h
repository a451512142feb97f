#pragma once

// Makes a background layer reach the edges of the main camera's fitted view (see
// Engine::CameraFit), whatever the window's shape: each edge named here moves out to the
// view's edge plus _margin, the others stay where the template put them. A tiled layer
// keeps its texture's repeats per world unit, so a wider view shows more of the pattern
// rather than a stretched one; an untiled one (a gradient) stretches. The texture offset
// stays the renderer's own, so scrolling layers keep scrolling. Refitted whenever the view
// changes. The layer is neither turned nor flipped.
//
//   {"$type": "ViewFill", "_left": true, "_right": true, "_bottom": true, "_margin": 0.5}

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace App::Scripts::Parallax {

class ViewFill final : public Engine::Component {
 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Fit(const Engine::WorldRect& view);

  bool _left = true;
  bool _right = true;
  bool _bottom = false;
  bool _top = false;
  float _margin = 0;
  bool _tile = true;

  Engine::Ref<Engine::SpriteRenderer> _renderer;
  // The layer as the template placed it, in world units.
  Engine::WorldRect _placed;
  Engine::Vector3 _placedScale{1.0f};
  Engine::Vector2 _repeatsPerUnit{0.0f};
  Engine::WorldRect _fittedTo;

  ENGINE_FIELDS(_left, _right, _bottom, _top, _margin, _tile)
};

}  // namespace App::Scripts::Parallax
