#include "samples/window_gallery/window_gallery.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "framework/scene_loader/i_scene_loader_service.h"
#include "game/ui/i_ui_service.h"
#include "game/ui/windows/window_base.h"

namespace Samples::WindowGallery {

ENGINE_COMPONENT(WindowGallery)

using App::Scripts::Data::WindowId;

namespace {

constexpr WindowId kWindows[] = {WindowId::Confirmation, WindowId::Info,           WindowId::Error, WindowId::RateUs,
                                 WindowId::RateUsStars,  WindowId::RateUsFeedback, WindowId::Menu};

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
  for (std::size_t next = 0;; next = (next + 1) % std::size(kWindows)) {
    Open(kWindows[next]);
    co_await Engine::WaitForSeconds(_secondsPerWindow);
    CloseAll();
  }
}

void WindowGallery::Open(WindowId id) {
  auto ui = GetService<App::Scripts::Services::UI::IUIService>();
  App::Scripts::UI::IWindowBuilder* window = ui ? ui->CreateWindow(id) : nullptr;
  if (window == nullptr) return;
  switch (id) {
    case WindowId::Confirmation:
      window->SetDescription("Start over from zero? Your bombs and all skill levels will be reset.")
          .SetButtonNameConfirm("Play again")
          .SetButtonNameCancel("Continue playing");
      break;
    case WindowId::Info:
      window->SetDescription("Your progress is saved on this device every 30 seconds.");
      break;
    case WindowId::Error:
      window->SetDescription("The store page could not be opened. Please try again later.");
      break;
    case WindowId::RateUs:
    case WindowId::RateUsStars:
    case WindowId::RateUsFeedback:
      window->SetCallbackConfirm({});
      break;
    default:
      break;
  }
}

}  // namespace Samples::WindowGallery
