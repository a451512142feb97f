#pragma once

// Shakes the camera it sits on (the field's main camera): a short jolt that fades to
// nothing over its duration and leaves the camera exactly where it was. Only that camera
// moves, so the UI, drawn by its own camera, stays still.
//
//   {"name": "Main Camera", "tag": "MainCamera", "components": [{"$type": "Camera"}, {"$type": "CameraShake"}]}
//
//   if (auto* shake = CameraShake::OfMainCamera()) shake->Shake(0.1f, 0.25f);
//
// Whatever else places the camera (fitting it to the screen) may move it at any time,
// mid-shake too: the shake then goes on around the new place and ends there.

#include "engine/core/fields.h"
#include "engine/math/math_types.h"
#include "engine/scene/component.h"

namespace App::Scripts::Combat {

class CameraShake final : public Engine::Component {
 public:
  // Up to `amplitude` world units either way, fading out over `duration` seconds. A
  // weaker shake than the one under way adds nothing; a stronger one starts afresh.
  void Shake(float amplitude, float duration);
  bool IsShaking() const { return _shaking; }
  // The strength the shake under way started with, and has now, in world units.
  float GetAmplitude() const { return _shaking ? _amplitude : 0.0f; }
  float GetStrength() const;

  // The one on the main camera; nullptr without one.
  static CameraShake* OfMainCamera();

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Engine::Vector3 Offset() const;
  void Stop();

  bool _shaking = false;
  float _amplitude = 0;
  float _duration = 0;
  float _age = 0;
  // Where the camera stands without the shake, and where the shake last put it.
  Engine::Vector3 _rest{0.0f};
  Engine::Vector3 _placed{0.0f};
};

}  // namespace App::Scripts::Combat
