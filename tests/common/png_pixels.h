#pragma once

// PNG files for tests: one of a single colour, and the pixels of one read back.

#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/math/color.h"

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

}  // namespace Engine::Testing
