#pragma once

// How a caller configures a window it has just created; every setting returns the
// window, so settings chain:
//
//   if (auto* window = ui->CreateWindow(Data::WindowId::Confirmation)) {
//     window->SetDescription(text).SetButtonNameConfirm(yes).SetCallbackConfirm(onConfirm);
//   }
//
// A window that does not support a setting writes an error line and goes on.

#include <string>

namespace Engine {
template <class... Args>
class Action;
}  // namespace Engine

namespace App::Scripts::UI {

class IWindowBuilder {
 public:
  virtual ~IWindowBuilder() = default;
  virtual IWindowBuilder& SetTitle(const std::string& title) = 0;
  virtual IWindowBuilder& SetDescription(const std::string& description) = 0;
  virtual IWindowBuilder& SetCallbackConfirm(Engine::Action<> callback) = 0;
  virtual IWindowBuilder& SetCallbackCancel(Engine::Action<> callback) = 0;
  virtual IWindowBuilder& SetButtonNameConfirm(const std::string& buttonName) = 0;
  virtual IWindowBuilder& SetButtonNameCancel(const std::string& buttonName) = 0;
};

}  // namespace App::Scripts::UI
