#pragma once

// Fits its rectangle to the screen's safe area (see Screen) before every draw; put it
// on a full-screen panel directly under a canvas and lay the UI out inside it.

#include "engine/ui/layout_controller.h"

namespace Engine {

class SafeArea final : public LayoutController {
 public:
  void UpdateLayout() override;
};

}  // namespace Engine
