#pragma once

// Where the simulated SDK's ads sit on the screen, in the engine's screen pixels (origin
// bottom left). Sizes are in density-independent units of a 360-unit-wide phone screen,
// scaled to the screen's width.

#include "engine/render/graphics.h"
#include "platform/ads/banner_position.h"
#include "platform/ads/banner_size.h"

namespace Platform::Ads {

// The strip a banner of that size takes at that position.
Engine::ScreenRect BannerRect(BannerSize size, BannerPosition position, Engine::Vector2 screenSize);

// The parts of a full-screen ad: the whole screen, the label and details in the middle,
// the countdown below them, and the close (or skip) button at the top right.
struct FullScreenAdLayout {
  Engine::ScreenRect Screen;
  Engine::ScreenRect Title;
  Engine::ScreenRect Details;
  Engine::ScreenRect Countdown;
  Engine::ScreenRect CloseButton;

  static FullScreenAdLayout For(Engine::Vector2 screenSize);
};

}  // namespace Platform::Ads
