#include "game/ui/pop.h"

#include <cmath>
#include <numbers>

namespace App::Scripts::UI {

float Pop::Advance(float seconds) {
  if (IsPlaying()) _age += seconds;
  return 1.0f + _amount * Height();
}

float Pop::Height() const {
  if (!IsPlaying() || _duration <= 0) return 0.0f;
  // Up fast, down slower: half a sine over a time that runs quicker at first.
  const float t = _age / _duration;
  return std::sin(std::numbers::pi_v<float> * std::sqrt(t));
}

}  // namespace App::Scripts::UI
