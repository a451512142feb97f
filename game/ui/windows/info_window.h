#pragma once

#include "game/ui/windows/description_window.h"

namespace App::Scripts::UI {

// A message for the player; its button closes it.
class InfoWindow final : public DescriptionWindow {};

}  // namespace App::Scripts::UI
