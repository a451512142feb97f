/*
 * Runs the slot as a state machine on the caller's clock, where _until is the end of the current
 * load or wait. Nothing moves between calls, so the owner has to keep calling Update, which
 * reports at most one outcome per call.
 */
#include "platform/ads/ad_loader.h"

#include <algorithm>
#include <cmath>

#include "engine/os/random.h"

namespace Platform::Ads {

namespace {

// Most failed loads find no ad to fill the slot; some lose the network.
AdError DrawLoadError() {
  const int draw = Engine::Random::Range(0, 10);
  if (draw < 7) return {AdErrorCode::NoFill, "No Fill"};
  if (draw < 9) return {AdErrorCode::Timeout, "Request timed out"};
  return {AdErrorCode::NoConnection, "No internet connection"};
}

bool DrawFailure(float failRate) { return failRate >= 1.0f || Engine::Random::Value() < failRate; }

}  // namespace

void AdLoader::Request(double now) {
  if (_state != State::Empty) return;
  _state = State::Loading;
  _until = now + _timing.LoadSeconds;
}

std::optional<AdLoader::Outcome> AdLoader::Update(double now) {
  if (_state == State::WaitingToRetry && now >= _until) {
    _state = State::Loading;
    // Counting from the old deadline instead of now keeps late frames from stretching the cycle; a
    // load that is already over ends in this same call.
    _until += _timing.LoadSeconds;
  }
  if (_state != State::Loading || now < _until) return std::nullopt;
  if (DrawFailure(_timing.FailRate)) {
    // Counted before RetryWait, whose exponent is the count minus one.
    ++_failuresInARow;
    _state = State::WaitingToRetry;
    _until += RetryWait();
    return Outcome{DrawLoadError()};
  }
  _failuresInARow = 0;
  _state = State::Ready;
  return Outcome{};
}

void AdLoader::Take() {
  if (_state == State::Ready) _state = State::Empty;
}

double AdLoader::RetryWait() const {
  // With 2 and 60 seconds the waits are 2, 4, 8, 16, 32, then 60. The exponent stops at 30 to keep
  // the power bounded, and a maximum below RetrySeconds gives way to RetrySeconds.
  const double doubled = _timing.RetrySeconds * std::pow(2.0, std::min(_failuresInARow - 1, 30));
  return std::min(doubled, std::max(_timing.MaxRetrySeconds, _timing.RetrySeconds));
}

}  // namespace Platform::Ads
