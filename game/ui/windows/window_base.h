#pragma once

// The base of every window: a component on the root of the window's template. Each
// builder setting writes
//   "'<setting>' implementation is missing in the '<window object>'"
// unless the window overrides it.

#include <memory>
#include <string>
#include <string_view>

#include "framework/services/mono_kivo.h"
#include "game/ui/windows/i_window_builder.h"

namespace App::Scripts::Services::UI {
class IUIService;
}

namespace App::Scripts::UI {

class WindowBase : public Kivo::Services::MonoKivo, public virtual IWindowBuilder {
 public:
  // Destroys the window's object.
  virtual void Close();

  IWindowBuilder& SetTitle(const std::string& title) override;
  IWindowBuilder& SetDescription(const std::string& description) override;
  IWindowBuilder& SetCallbackConfirm(Engine::Action<> callback) override;
  IWindowBuilder& SetCallbackCancel(Engine::Action<> callback) override;
  IWindowBuilder& SetButtonNameConfirm(const std::string& buttonName) override;
  IWindowBuilder& SetButtonNameCancel(const std::string& buttonName) override;

 protected:
  WindowBase() = default;
  // Looks up the UI service.
  void Awake() override;

  std::shared_ptr<Services::UI::IUIService> _ui;

 private:
  IWindowBuilder& MissingImplementation(std::string_view setting);
};

}  // namespace App::Scripts::UI
