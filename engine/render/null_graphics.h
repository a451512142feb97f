#pragma once

// The headless backend: draws nothing, but measures text with the real fonts and reads
// image sizes, so layout and sprites behave as they do in a window.

#include "engine/render/graphics.h"

namespace Engine {

class NullGraphics final : public IGraphics {
 public:
  explicit NullGraphics(Vector2 screenSize = {540.0f, 960.0f}) : _screenSize(screenSize) {}

  void SetScreenSize(Vector2 size) { _screenSize = size; }
  Vector2 GetScreenSize() const override { return _screenSize; }
  bool ShowsFrames() const override { return false; }

  void BeginFrame(const Color& clear) override { (void)clear; }
  void DrawQuad(const Texture* texture, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
                const Color& tint) override;
  void DrawText(std::string_view text, const TextStyle& style, const ScreenRect& box) override;
  Vector2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0) override;
  // Nothing is drawn, so nothing needs clipping.
  void PushClip(const ScreenRect&) override {}
  void PopClip() override {}
  void EndFrame() override {}

  std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;

 private:
  Vector2 _screenSize;
};

}  // namespace Engine
