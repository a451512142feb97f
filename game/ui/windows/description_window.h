#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/ui/windows/window_base.h"

namespace App::Scripts::UI {

// A window that shows the caller's text in its _description label.
class DescriptionWindow : public WindowBase {
 public:
  IWindowBuilder& SetDescription(const std::string& description) override;

 protected:
  DescriptionWindow() = default;
  // Sets the label's text while the label exists.
  static void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text);

 private:
  Engine::Ref<Engine::Text> _description;

  ENGINE_FIELDS(_description)
};

}  // namespace App::Scripts::UI
