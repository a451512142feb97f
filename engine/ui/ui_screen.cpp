/*
 * Both answers rest on one size, so without graphics the safe area is empty too.
 */
#include "engine/ui/ui_screen.h"

namespace Engine {

Vector2 UiScreen::GetSize() { return IGraphics::Exists() ? IGraphics::Current().GetScreenSize() : Vector2(0.0f); }

ScreenRect UiScreen::GetSafeArea() { return {Vector2(0.0f), GetSize()}; }

}  // namespace Engine
