#pragma once

// A quick swell and settle, for a UI element that wants to be noticed (a balance that
// rose, a card just bought): the factor its scale takes grows to 1 + amount and comes
// back to exactly 1 over the duration. Playing again restarts it.
//
//   Pop _pop{0.08f, 0.22f};
//   _pop.Play();                                           // on the event
//   const float factor = _pop.Advance(Engine::Time::GetDeltaTime());   // every frame

namespace App::Scripts::UI {

class Pop {
 public:
  Pop(float amount, float duration) : _amount(amount), _duration(duration) {}

  void Play() { _age = 0; }
  bool IsPlaying() const { return _age < _duration; }
  // Moves on by `seconds`; the scale factor at the new moment (1 once over).
  float Advance(float seconds);
  // How much of the swell shows now: 0 at rest, 1 at its height.
  float Height() const;

 private:
  float _amount;
  float _duration;
  // Starts over.
  float _age = _duration;
};

}  // namespace App::Scripts::UI
