/*
 * Opens the windows of a fixed list one at a time, keeps each for a set number of seconds, then
 * closes what is open and goes on. PostAwake hides the loading curtain and sets up the UI scene
 * before it starts the coroutine that runs this loop. A missing scene loader or UI service is
 * passed over, so the loop runs without them.
 */
#include "samples/window_gallery/window_gallery.h"

#include "engine/core/action.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "framework/scene_loader/i_scene_loader_service.h"
#include "game/data/localization_constants.h"
#include "game/ui/i_ui_service.h"
#include "game/ui/windows/window_base.h"
#include "persistence/translations/localization_extensions.h"

namespace Samples::WindowGallery {

ENGINE_COMPONENT(WindowGallery)

using App::Scripts::Data::WindowId;

namespace {

constexpr WindowId kWindows[] = {WindowId::Confirmation, WindowId::Info,           WindowId::Error, WindowId::RateUs,
                                 WindowId::RateUsStars,  WindowId::RateUsFeedback, WindowId::Menu,  WindowId::Settings};

// Searches again after each Close instead of going through a list, so it also takes windows that
// Open did not create.
void CloseAll() {
  using App::Scripts::UI::WindowBase;
  // A closed window is gone at the end of the frame; the search passes over it already.
  while (auto* window = Engine::FindFirstObjectByType<WindowBase>()) window->Close();
}

}  // namespace

void WindowGallery::PostAwake() {
  HideCurtain();
  if (auto ui = GetService<App::Scripts::Services::UI::IUIService>()) ui->UISceneSetup();
  StartCoroutine(ShowWindows());
}

void WindowGallery::HideCurtain() {
  if (!GetSettings().SceneLoader) return;
  auto loader = GetService<Kivo::Services::SceneLoader::ISceneLoaderService>();
  if (auto* curtain = loader ? loader->LoadingCurtain().Get() : nullptr) curtain->SlowlyHide();
}

Engine::Routine WindowGallery::ShowWindows() {
  // The remainder brings the index back to the start: with eight windows, 7 is followed by (7 + 1)
  // % 8 = 0. The loop has no end of its own and gives up control at the wait.
  for (std::size_t next = 0;; next = (next + 1) % std::size(kWindows)) {
    Open(kWindows[next]);
    co_await Engine::WaitForSeconds(_secondsPerWindow);
    CloseAll();
  }
}

void WindowGallery::Open(WindowId id) {
  auto ui = GetService<App::Scripts::Services::UI::IUIService>();
  App::Scripts::UI::IWindowBuilder* window = ui ? ui->CreateWindow(id) : nullptr;
  // Without a UI service or a builder for this id the turn stays empty; ShowWindows still waits
  // its seconds before the next one.
  if (window == nullptr) return;
  using App::Scripts::Data::LocalizationConstants;
  using Kivo::Extensions::LocalizationExtensions;
  switch (id) {
    case WindowId::Confirmation:
      window->SetDescription(LocalizationExtensions::ToLocalization(LocalizationConstants::Skill20Confirmation))
          .SetButtonNameConfirm(LocalizationExtensions::ToLocalization(LocalizationConstants::PlayAgain))
          .SetButtonNameCancel(LocalizationExtensions::ToLocalization(LocalizationConstants::ContinuePlaying));
      break;
    case WindowId::Info:
      window->SetDescription(LocalizationExtensions::ToLocalization(LocalizationConstants::InDeveloping));
      break;
    case WindowId::Error:
      window->SetDescription(LocalizationExtensions::ToLocalization("ErrorTryLater"));
      break;
    case WindowId::RateUs:
    case WindowId::RateUsStars:
    case WindowId::RateUsFeedback:
      window->SetCallbackConfirm({});
      break;
    // Menu and Settings come here and are shown just as CreateWindow made them.
    default:
      break;
  }
}

}  // namespace Samples::WindowGallery
