/*
 * Reads the simulated SDK's state afresh in each Render and draws it, changing nothing there.
 * Banners come first and the full-screen ad after them, so its opaque backdrop covers them.
 * Rectangles come from the shared layout functions, while the small text helpers derive the
 * countdown and button wording from the shown ad; an empty text means that the part is left out.
 */
#include "platform/ads/ad_overlay_pass.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/render/graphics.h"
#include "platform/ads/ad_layout.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "platform/ads/simulated_banner_view.h"

namespace Platform::Ads {

namespace {

constexpr Engine::Color kBanner{0.93f, 0.93f, 0.95f, 1.0f};
constexpr Engine::Color kBannerText{0.15f, 0.15f, 0.2f, 1.0f};
constexpr Engine::Color kButton{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Engine::Color kButtonText{0.1f, 0.1f, 0.15f, 1.0f};
constexpr Engine::Color kAccent{1.0f, 0.78f, 0.2f, 1.0f};

void FillRect(Engine::IGraphics& graphics, const Engine::ScreenRect& rect, const Engine::Color& color) {
  const Engine::Vector2 low = rect.Min;
  const Engine::Vector2 high = rect.Max();
  // Corners run from lower left through lower right and upper right to upper left, and the texture
  // coordinates must follow the same order.
  graphics.DrawQuad(nullptr, {low, {high.x, low.y}, high, {low.x, high.y}},
                    {Engine::Vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}}, color);
}

void Label(Engine::IGraphics& graphics, std::string_view text, const Engine::ScreenRect& box, float size,
           const Engine::Color& color) {
  if (text.empty()) return;
  Engine::TextStyle style;
  style.Size = size;
  style.Tint = color;
  graphics.DrawText(text, style, box);
}

// Rounding up keeps the display from reaching 0 early: 4.2 seconds left reads as 5, and 0.2 as 1.
int WholeSecondsLeft(const ShownAd& ad) { return static_cast<int>(std::ceil(ad.RemainingSeconds())); }

std::string CountdownText(const ShownAd& ad) {
  // A rewarded ad goes by the granted flag and not by the clock, so the text claims a reward only
  // once it is recorded.
  if (ad.IsRewarded()) {
    return ad.RewardGranted ? "Reward earned" : fmt::format("Reward in {} s", WholeSecondsLeft(ad));
  }
  return ad.CountdownEnded() ? "" : fmt::format("Close in {} s", WholeSecondsLeft(ad));
}

std::string CloseText(const ShownAd& ad) {
  if (!ad.CanClose()) return "";
  // Closing a rewarded ad before the grant is offered as a skip.
  return ad.IsRewarded() && !ad.RewardGranted ? "Skip" : "Close";
}

void DrawBanner(Engine::IGraphics& graphics, const SimulatedBannerView& banner, Engine::Vector2 screen) {
  const Engine::ScreenRect rect = BannerRect(banner.GetSize(), banner.GetPosition(), screen);
  FillRect(graphics, rect, kBanner);
  // The two escaped bytes are the UTF-8 form of a middle dot.
  Label(graphics, "Test Ad \xC2\xB7 " + Engine::ToString(banner.GetNetwork()), rect,
        std::min(24.0f, rect.Size.y * 0.45f), kBannerText);
}

void DrawFullScreen(Engine::IGraphics& graphics, const ShownAd& ad, Engine::Vector2 screen) {
  const FullScreenAdLayout layout = FullScreenAdLayout::For(screen);
  // Text sizes use the same 360-unit width as the banners, so the title is 132 pixels on a screen
  // 1080 wide.
  const float unit = screen.x / 360.0f;
  FillRect(graphics, layout.Screen, AdOverlayPass::kBackdrop);
  Label(graphics, "TEST AD", layout.Title, 44.0f * unit, kAccent);
  Label(graphics, Engine::ToString(ad.Show.Format) + " \xC2\xB7 " + Engine::ToString(ad.Network), layout.Details,
        20.0f * unit, Engine::Color::White());
  Label(graphics, CountdownText(ad), layout.Countdown, 24.0f * unit, Engine::Color::White());
  const std::string close = CloseText(ad);
  if (close.empty()) return;
  FillRect(graphics, layout.CloseButton, kButton);
  Label(graphics, close, layout.CloseButton, 18.0f * unit, kButtonText);
}

}  // namespace

void AdOverlayPass::Render(Engine::IGraphics& graphics) {
  // The lock holds the SDK until drawing ends, which the raw banner and ad pointers below rely on.
  // Once the SDK is gone, the pass draws nothing.
  const auto sdk = _sdk.lock();
  if (!sdk) return;
  const Engine::Vector2 screen = graphics.GetScreenSize();
  for (const SimulatedBannerView* banner : sdk->VisibleBanners()) DrawBanner(graphics, *banner, screen);
  if (const ShownAd* ad = sdk->GetShownAd()) DrawFullScreen(graphics, *ad, screen);
}

}  // namespace Platform::Ads
