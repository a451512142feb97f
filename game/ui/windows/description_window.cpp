/*
 * Puts the caller's text into labels, for this window's description and for the button names of
 * derived windows.
 */
#include "game/ui/windows/description_window.h"

namespace App::Scripts::UI {

IWindowBuilder& DescriptionWindow::SetDescription(const std::string& description) {
  SetLabel(_description, description);
  return *this;
}

void DescriptionWindow::SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  // A label that is unset or already gone is skipped silently.
  if (auto* live = label.Get()) live->SetText(text);
}

}  // namespace App::Scripts::UI
