#pragma once

// Images and a recording backend for the render tests.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/graphics.h"

namespace Engine::Testing {

// A PNG of one colour.
void WritePng(const std::filesystem::path& file, int width, int height, Color32 color);

// The distinct colours of a PNG, and the colour at a pixel (x from the left, y from
// the top as image files count).
struct PngPixels {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Rgba;
  std::uint32_t At(int x, int y) const { return Rgba[static_cast<std::size_t>(y * Width + x)]; }
  std::set<std::uint32_t> Distinct() const { return {Rgba.begin(), Rgba.end()}; }
};
PngPixels ReadPng(const std::filesystem::path& file);

constexpr std::uint32_t Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
}

// Keeps every call; draws nothing.
class RecordingGraphics final : public IGraphics {
 public:
  struct Quad {
    const Texture* QuadTexture;
    std::array<Vector2, 4> Corners;
    std::array<Vector2, 4> Uvs;
    Color Tint;
  };

  explicit RecordingGraphics(Vector2 screenSize) : _screenSize(screenSize) {}

  Vector2 GetScreenSize() const override { return _screenSize; }
  void BeginFrame(const Color& clear) override {
    Clears.push_back(clear);
    Quads.clear();
  }
  void DrawQuad(const Texture* texture, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
                const Color& tint) override {
    Quads.push_back({texture, corners, uvs, tint});
  }
  void DrawText(std::string_view, const TextStyle&, const ScreenRect&) override {}
  Vector2 MeasureText(std::string_view, const TextStyle&, float) override { return Vector2(0.0f); }
  void EndFrame() override { ++FramesEnded; }
  std::shared_ptr<Texture> LoadTexture(const std::filesystem::path&) override { return nullptr; }
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }

  std::vector<Color> Clears;
  std::vector<Quad> Quads;
  int FramesEnded = 0;

 private:
  Vector2 _screenSize;
};

}  // namespace Engine::Testing
