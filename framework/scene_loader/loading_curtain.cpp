/*
 * Shows, hides and fades the curtain by setting its CanvasGroup's opacity and switching its object
 * on and off. Awake finds the loader and the group and subscribes to the progress, which moves the
 * slider; OnDestroy takes the subscription back. Show, Hide and SlowlyHide each end a running fade
 * first, or its next step would go on lowering the opacity and finally switch the object off.
 */
#include "framework/scene_loader/loading_curtain.h"

#include <algorithm>

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"

namespace Kivo::Services::SceneLoader {

ENGINE_COMPONENT(LoadingCurtain)

void LoadingCurtain::Awake() {
  Engine::DontDestroyOnLoad(GetGameObject());
  _sceneLoader = GetService<ISceneLoaderService>();
  _curtain = GetComponent<Engine::CanvasGroup>();
  if (!_curtain) Error("Loading curtain '" + GetName() + "' has no 'CanvasGroup': it cannot fade", true);
  if (_sceneLoader) _sceneLoader->SubscribeOnProgressUpdated(ENGINE_ACTION(&LoadingCurtain::OnProgressUpdated));
}

void LoadingCurtain::OnDestroy() {
  if (_sceneLoader) _sceneLoader->UnsubscribeOnProgressUpdated(ENGINE_ACTION(&LoadingCurtain::OnProgressUpdated));
}

void LoadingCurtain::OnProgressUpdated(float progress) {
  if (auto* slider = _slider.Get()) slider->SetValue(progress);
}

void LoadingCurtain::Show() {
  StopHiding();
  GetGameObject().SetActive(true);
  SetOpacity(1);
}

void LoadingCurtain::Hide() {
  StopHiding();
  SetOpacity(0);
  GetGameObject().SetActive(false);
}

void LoadingCurtain::SlowlyHide() {
  StopHiding();
  _hiding = StartCoroutine(FadeOut());
}

// _fade is both the step and the pause in seconds, so small steps take about one second in all:
// with 0.25 the opacity goes 1, 0.75, 0.5, 0.25, 0, with a wait of 0.25 seconds after each step.
// Without a CanvasGroup the opacity reads 0, so the object is switched off with no fade.
Engine::Routine LoadingCurtain::FadeOut() {
  // A step of zero or less would never get anywhere.
  while (GetOpacity() > 0 && _fade > 0) {
    // The last step may be larger than what is left, so the result is held at zero.
    SetOpacity(std::max(0.0f, GetOpacity() - _fade));
    co_await Engine::WaitForSeconds(_fade);
  }
  GetGameObject().SetActive(false);
}

void LoadingCurtain::StopHiding() {
  if (_hiding) StopCoroutine(_hiding);
  _hiding = {};
}

float LoadingCurtain::GetOpacity() const {
  const auto* curtain = _curtain.Get();
  return curtain != nullptr ? curtain->GetAlpha() : 0.0f;
}

void LoadingCurtain::SetOpacity(float opacity) {
  if (auto* curtain = _curtain.Get()) curtain->SetAlpha(opacity);
}

}  // namespace Kivo::Services::SceneLoader
