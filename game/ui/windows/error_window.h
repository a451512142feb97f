#pragma once

#include "game/ui/windows/description_window.h"

namespace App::Scripts::UI {

// A problem the player should know about; its button closes it.
class ErrorWindow final : public DescriptionWindow {};

}  // namespace App::Scripts::UI
