#pragma once

// The full-screen curtain over scene loads, on the root of its template together with a
// CanvasGroup (the whole curtain's opacity) and, optionally, a slider showing the
// loader's progress. It survives scene changes.
//
//   {"$type": "LoadingCurtain", "_slider": {"$ref": "Curtain/Progress"}, "_fade": 0.05}
//
// Show and Hide take effect at once; SlowlyHide fades the curtain out.

#include <memory>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "framework/scene_loader/i_loading_curtain.h"
#include "framework/scene_loader/i_scene_loader_service.h"
#include "framework/services/mono_kivo.h"

namespace Kivo::Services::SceneLoader {

class LoadingCurtain final : public MonoKivo, public ILoadingCurtain {
 public:
  void Show() override;
  void Hide() override;
  void SlowlyHide() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnProgressUpdated(float progress);
  Engine::Routine FadeOut();
  // Ends a fade under way.
  void StopHiding();
  float GetOpacity() const;
  void SetOpacity(float opacity);

  Engine::Ref<Engine::Slider> _slider;
  float _fade = 0.05f;
  std::shared_ptr<ISceneLoaderService> _sceneLoader;
  Engine::Ref<Engine::CanvasGroup> _curtain;
  Engine::Coroutine _hiding;

  ENGINE_FIELDS(_slider, _fade)
};

}  // namespace Kivo::Services::SceneLoader
