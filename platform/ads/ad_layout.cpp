/*
 * Computes ad rectangles from the screen size alone and keeps no state. A banner is sized in
 * reference units, scaled to pixels, cut to the screen and then placed by a horizontal and a
 * vertical side. The full-screen parts are fractions of the screen, except the close button, which
 * is sized from the shorter side.
 */
#include "platform/ads/ad_layout.h"

#include <algorithm>

namespace Platform::Ads {

namespace {

constexpr float kReferenceWidth = 360.0f;

// The banner's size in units; widths past the screen's are cut to it.
Engine::Vector2 BannerUnits(BannerSize size, float screenUnits) {
  // BannerRect passes the reference width of 360, so this is 360 / 6.4 = 56.25 units, inside the
  // limits.
  const float adaptiveHeight = std::clamp(screenUnits / 6.4f, 50.0f, 90.0f);
  switch (size) {
    case BannerSize::AdaptiveBanner:
      return {std::min(screenUnits, 728.0f), adaptiveHeight};
    case BannerSize::SmartBanner:
      return {screenUnits, 50.0f};
    case BannerSize::Leaderboard:
      return {728.0f, 90.0f};
    case BannerSize::MediumRectangle:
      return {300.0f, 250.0f};
    case BannerSize::AdaptiveFullWidth:
      return {screenUnits, adaptiveHeight};
    case BannerSize::ThinBanner:
      return {320.0f, 32.0f};
    case BannerSize::Banner:
      break;
  }
  return {320.0f, 50.0f};
}

enum class Side { Low, Middle, High };

// Gives the low edge of the extent along one axis: 320 units in 360 start at 0, 20 or 40 for Low,
// Middle and High.
float Place(Side side, float extent, float screenExtent) {
  switch (side) {
    case Side::Low:
      return 0.0f;
    case Side::Middle:
      return (screenExtent - extent) / 2.0f;
    case Side::High:
      break;
  }
  return screenExtent - extent;
}

// Horizontal and vertical side of each position (y grows upwards).
std::pair<Side, Side> SidesOf(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopLeft:
      return {Side::Low, Side::High};
    case BannerPosition::TopRight:
      return {Side::High, Side::High};
    case BannerPosition::BottomCenter:
      return {Side::Middle, Side::Low};
    case BannerPosition::BottomLeft:
      return {Side::Low, Side::Low};
    case BannerPosition::BottomRight:
      return {Side::High, Side::Low};
    case BannerPosition::MiddleCenter:
      return {Side::Middle, Side::Middle};
    case BannerPosition::MiddleLeft:
      return {Side::Low, Side::Middle};
    case BannerPosition::MiddleRight:
      return {Side::High, Side::Middle};
    case BannerPosition::TopCenter:
    case BannerPosition::Undefined:
      break;
  }
  return {Side::Middle, Side::High};
}

}  // namespace

Engine::ScreenRect BannerRect(BannerSize size, BannerPosition position, Engine::Vector2 screenSize) {
  const float scale = screenSize.x / kReferenceWidth;
  // The cut works on each axis separately and must come before placing, or an oversized banner
  // would get a negative origin. On a screen 1080 wide the scale is 3, so a leaderboard of 2184 by
  // 270 pixels becomes 1080 by 270.
  const Engine::Vector2 extent = glm::min(BannerUnits(size, kReferenceWidth) * scale, screenSize);
  const auto [horizontal, vertical] = SidesOf(position);
  return {{Place(horizontal, extent.x, screenSize.x), Place(vertical, extent.y, screenSize.y)}, extent};
}

FullScreenAdLayout FullScreenAdLayout::For(Engine::Vector2 screenSize) {
  const float width = screenSize.x;
  const float height = screenSize.y;
  // The shorter side keeps the button the same size in portrait and landscape: 1080 by 1920 gives
  // 129.6 pixels either way, with 44 as the floor on small screens.
  const float button = std::max(44.0f, 0.12f * std::min(width, height));
  const float margin = 0.03f * std::min(width, height);
  FullScreenAdLayout layout;
  layout.Screen = {{0.0f, 0.0f}, screenSize};
  layout.Title = {{0.1f * width, 0.55f * height}, {0.8f * width, 0.15f * height}};
  layout.Details = {{0.1f * width, 0.45f * height}, {0.8f * width, 0.1f * height}};
  layout.Countdown = {{0.1f * width, 0.25f * height}, {0.8f * width, 0.1f * height}};
  // The rectangle starts at its lower left corner, so the margin and the button's own size are
  // both taken off the top right: x is 1080 - 32.4 - 324 = 723.6 for that screen.
  layout.CloseButton = {{width - margin - 2.5f * button, height - margin - button}, {2.5f * button, button}};
  return layout;
}

}  // namespace Platform::Ads
