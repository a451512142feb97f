#pragma once

// Shakes the field's camera when its blast goes off, the harder the larger the blast:
// _perUnit world units of shake per unit of the blast's radius (as its circle collider
// has it in the world), no less than _least and no more than _most, over _duration.
//
//   {"$type": "BlastShake", "_perUnit": 0.05, "_least": 0.03, "_most": 0.16, "_duration": 0.22}
//
// It sits beside the explosion, whose radius is set when it is created.

#include "engine/core/fields.h"
#include "engine/scene/component.h"

namespace App::Scripts::Combat {

class BlastShake final : public Engine::Component {
 protected:
  void Start() override;

 private:
  float _perUnit = 0.05f;
  float _least = 0.03f;
  float _most = 0.16f;
  float _duration = 0.22f;

  ENGINE_FIELDS(_perUnit, _least, _most, _duration)
};

}  // namespace App::Scripts::Combat
