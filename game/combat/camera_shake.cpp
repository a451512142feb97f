/*
 * Moves the camera around a remembered rest position while a shake lasts. Shake sets the amplitude
 * and restarts the age, LateUpdate advances the age and places the camera, and Stop ends it, when
 * time runs out or the component is disabled. Comparing the camera's position with _placed tells
 * whether other code has moved it.
 */
#include "game/combat/camera_shake.h"

#include <cmath>
#include <numbers>

#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/time/time.h"

namespace App::Scripts::Combat {

ENGINE_COMPONENT(CameraShake)

namespace {

// Two unrelated frequencies (per second), so the jolt does not read as a plain wobble.
constexpr float kFrequencyX = 23.0f;
constexpr float kFrequencyY = 17.0f;

}  // namespace

CameraShake* CameraShake::OfMainCamera() {
  const Engine::Camera* camera = Engine::Camera::GetMain();
  return camera != nullptr ? camera->GetComponent<CameraShake>() : nullptr;
}

void CameraShake::Shake(float amplitude, float duration) {
  // Compared with the strength left now, not the starting one: halfway through a shake of 0.1 only
  // 0.025 is left, so 0.03 takes over.
  if (amplitude <= 0 || duration <= 0 || amplitude < GetStrength()) return;
  // During a shake the camera is displaced, and taking that position as the rest would make it
  // drift.
  if (!_shaking) {
    _rest = GetTransform().GetLocalPosition();
    _placed = _rest;
  }
  _shaking = true;
  _amplitude = amplitude;
  _duration = duration;
  _age = 0;
}

float CameraShake::GetStrength() const {
  if (!_shaking) return 0.0f;
  // Squared, the fade is quick at first and reaches zero smoothly at the end.
  const float left = 1.0f - _age / _duration;
  return _amplitude * left * left;
}

Engine::Vector3 CameraShake::Offset() const {
  const float turn = 2.0f * std::numbers::pi_v<float> * _age;
  const float strength = GetStrength();
  return {strength * std::sin(kFrequencyX * turn), strength * std::cos(kFrequencyY * turn), 0.0f};
}

void CameraShake::LateUpdate() {
  if (!_shaking) return;
  Engine::Transform& transform = GetTransform();
  // Moved by someone else since the last frame: that is where the camera stands now.
  if (transform.GetLocalPosition() != _placed) _rest = transform.GetLocalPosition();
  _age += Engine::Time::GetDeltaTime();
  if (_age >= _duration) {
    Stop();
    return;
  }
  _placed = _rest + Offset();
  transform.SetLocalPosition(_placed);
}

void CameraShake::OnDisable() {
  if (_shaking) Stop();
}

void CameraShake::Stop() {
  _shaking = false;
  Engine::Transform& transform = GetTransform();
  // A camera moved since the last placement keeps its new position.
  if (transform.GetLocalPosition() == _placed) transform.SetLocalPosition(_rest);
}

}  // namespace App::Scripts::Combat
