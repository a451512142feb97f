#pragma once

namespace Kivo::Services::SceneLoader {

// The full-screen curtain a caller shows before a scene load and hides after it; its
// progress bar follows the scene loader's progress on its own.
class ILoadingCurtain {
 public:
  virtual ~ILoadingCurtain() = default;
  // Visible at full opacity at once.
  virtual void Show() = 0;
  // Gone at once, or once it has been visible for its minimum time.
  virtual void Hide() = 0;
  // Fades out step by step, then is gone.
  virtual void SlowlyHide() = 0;
};

}  // namespace Kivo::Services::SceneLoader
