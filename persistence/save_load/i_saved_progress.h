#pragma once

namespace Kivo::Services::SaveLoad {

// A service that owns part of the progress record: at every save it writes its current
// values into the record in place.
template <class TProgressData>
class ISavedProgress {
 public:
  virtual ~ISavedProgress() = default;
  virtual void UpdateProgress(TProgressData& data) = 0;
};

}  // namespace Kivo::Services::SaveLoad
