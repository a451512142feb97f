/*
 * Fills an SDL surface with one colour and saves it as a PNG, or loads a PNG and packs its pixels
 * row by row from the top; writing reports failure by an exception, reading by an empty result.
 */
#include "tests/common/png_pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace Engine::Testing {

void WritePng(const std::filesystem::path& file, int width, int height, Color32 color) {
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (image == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, color.r, color.g, color.b, color.a));
  std::filesystem::create_directories(file.parent_path());
  // The result is kept so that the surface is freed before a failure throws.
  const int result = IMG_SavePNG(image, file.c_str());
  SDL_FreeSurface(image);
  if (result != 0) throw std::runtime_error(IMG_GetError());
}

PngPixels ReadPng(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) return {};
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (image == nullptr) return {};
  PngPixels pixels{image->w, image->h, {}};
  SDL_LockSurface(image);
  for (int y = 0; y < image->h; ++y) {
    // Rows start pitch bytes apart, which may be more than width * 4, so the row address comes
    // from the pitch.
    const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
    for (int x = 0; x < image->w; ++x) {
      const std::uint8_t* p = row + x * 4;
      pixels.Rgba.push_back(Rgba(p[0], p[1], p[2], p[3]));
    }
  }
  SDL_UnlockSurface(image);
  SDL_FreeSurface(image);
  return pixels;
}

}  // namespace Engine::Testing
