#pragma once

// Draws the simulated SDK's ads over everything else in the frame: banners as labelled
// strips at their positions, and a full-screen ad as a labelled test ad with its
// countdown and its close (or, for a rewarded ad still running, skip) button.

#include <limits>
#include <memory>

#include "engine/math/color.h"
#include "engine/render/render_pass.h"

namespace Platform::Ads {

class SimulatedAdSdk;

class AdOverlayPass final : public Engine::IRenderPass {
 public:
  // Over every canvas of the UI.
  static constexpr int kOrder = std::numeric_limits<int>::max();
  // Behind a full-screen ad's texts and button.
  static constexpr Engine::Color kBackdrop{0.08f, 0.09f, 0.14f, 1.0f};

  explicit AdOverlayPass(std::weak_ptr<const SimulatedAdSdk> sdk) : _sdk(std::move(sdk)) {}

  int GetOrder() const override { return kOrder; }
  void Render(Engine::IGraphics& graphics) override;

 private:
  std::weak_ptr<const SimulatedAdSdk> _sdk;
};

}  // namespace Platform::Ads
