#pragma once

// Removes its object once it has walked _margin world units past the left edge of the
// main camera's fitted view (Engine::CameraFit): a Zorbel nobody hit is gone as soon as
// it is out of sight, however wide the window, and pays nothing, as at the end of its
// life. Its life time stays the limit for one that never gets there.
//
//   {"$type": "ViewExit", "_margin": 0.7}   // half the Zorbel's width and a little

#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace App::Scripts::Enemies {

class ViewExit final : public Engine::Component {
 protected:
  void LateUpdate() override;

 private:
  float _margin = 0;

  ENGINE_FIELDS(_margin)
};

}  // namespace App::Scripts::Enemies
