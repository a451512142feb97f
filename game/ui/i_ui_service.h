#pragma once

// The UI of each scene: a UI camera and canvas made from the UISettings templates, and
// the windows of the window catalogue, created by id under that canvas.
//
//   ui->UISceneSetup();                                  // once per scene, when it is ready
//   ui->CreateWindow(Data::WindowId::GameHUD);           // an IWindow: constructed at once
//   if (auto* window = ui->CreateWindow(Data::WindowId::Confirmation)) window->SetDescription(text);
//
// CreateWindow gives nullptr when the window cannot be made (no record, no canvas in
// this scene); the reason is in an error line.

#include <functional>
#include <string_view>

#include "engine/core/type_name.h"
#include "framework/services/i_service.h"
#include "game/data/window_id.h"
#include "game/ui/windows/i_window.h"

namespace App::Scripts::UI {
class WindowBase;
}

namespace App::Scripts::Services::UI {

class IUIService : public virtual Kivo::Services::IProjectService {
 public:
  // Creates this scene's UI camera and canvas.
  virtual void UISceneSetup() = 0;
  virtual Scripts::UI::IWindowBuilder* CreateWindow(Data::WindowId id) = 0;

  // Creates the window and, when it is an IPayloadWindow<TPayload>, constructs it with
  // `payload`.
  template <class TPayload>
  Scripts::UI::IWindowBuilder* CreateWindow(Data::WindowId id, TPayload payload) {
    return CreateWindowWithPayload(id, Engine::TypeName<TPayload>(), [&payload](Scripts::UI::WindowBase& window) {
      auto* built = dynamic_cast<Scripts::UI::IPayloadWindow<TPayload>*>(&window);
      if (built != nullptr) built->Construct(std::move(payload));
      return built != nullptr;
    });
  }

 protected:
  // `construct` constructs the window and says whether it could. The lines name the
  // payload's type, never its value.
  virtual Scripts::UI::IWindowBuilder* CreateWindowWithPayload(
      Data::WindowId id, std::string_view payloadType,
      const std::function<bool(Scripts::UI::WindowBase&)>& construct) = 0;
};

}  // namespace App::Scripts::Services::UI
