#pragma once

// Fits an orthographic camera to whatever shape the screen has: at least MinVisibleSize
// world units show across and up (a screen narrower than that shape shows more height
// rather than less width), and the world point WorldAnchor sits at the viewport point
// ViewportAnchor (0..1 from the bottom left). The camera is fitted when this is created and
// again whenever the fit changes with the screen; a move made in between stays until then.
//
//   {"$type": "CameraFit", "MinVisibleSize": [9, 16], "WorldAnchor": [-4.5, -1.6],
//    "ViewportAnchor": [0, 0.4]}
//
// Whatever follows the view (backgrounds, spawn points) asks MainView(), which is the
// fitted rectangle at once, whichever of them runs first in a frame.

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Engine {

class CameraFit final : public Component {
 public:
  // What the camera shows once fitted to the current screen; empty without a screen.
  WorldRect GetFittedRect() const;

  // The main camera's view as fitted: its CameraFit's rectangle when it has one, else
  // what it shows; empty without a main camera.
  static WorldRect MainView();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Apply();

  Vector2 _minVisibleSize{1.0f};
  Vector2 _worldAnchor{0.0f};
  Vector2 _viewportAnchor{0.5f};
  Ref<Camera> _camera;
  WorldRect _applied;

  ENGINE_NAMED_FIELDS((MinVisibleSize, _minVisibleSize), (WorldAnchor, _worldAnchor),
                      (ViewportAnchor, _viewportAnchor))
};

}  // namespace Engine
