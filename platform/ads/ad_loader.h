#pragma once

// The load cycle of one ad slot: a request loads for a fixed time, then has an ad or
// fails; a failure waits (longer after each failure in a row) and tries again by
// itself. Showing the ad empties the slot until the next request. Times are seconds on
// one clock that the owner passes in.
//
//   AdLoader loader({.LoadSeconds = 2, .FailRate = 0.1f, .RetrySeconds = 2, .MaxRetrySeconds = 60});
//   loader.Request(now);
//   if (auto outcome = loader.Update(now)) { ... outcome->Loaded or outcome->Error ... }

#include <optional>

#include "platform/ads/ad_error.h"

namespace Platform::Ads {

class AdLoader {
 public:
  struct Timing {
    double LoadSeconds = 1;
    float FailRate = 0;
    double RetrySeconds = 1;
    double MaxRetrySeconds = 60;
  };
  // How a load ended: an ad, or the error of a failure.
  struct Outcome {
    std::optional<AdError> Error;
    bool Loaded() const { return !Error; }
  };

  explicit AdLoader(const Timing& timing) : _timing(timing) {}

  // Starts loading unless the slot is loading, waiting to retry or holds an ad.
  void Request(double now);
  // The load that ended by `now`, if one did; a wait that ended starts the next try.
  std::optional<Outcome> Update(double now);
  bool IsReady() const { return _state == State::Ready; }
  bool IsLoading() const { return _state == State::Loading; }
  // The ad goes to the screen; the slot is empty until the next request.
  void Take();
  int FailuresInARow() const { return _failuresInARow; }

 private:
  enum class State { Empty, Loading, Ready, WaitingToRetry };

  double RetryWait() const;

  Timing _timing;
  State _state = State::Empty;
  double _until = 0;
  int _failuresInARow = 0;
};

}  // namespace Platform::Ads
