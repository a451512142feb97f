#pragma once

// Small images share a few big textures ("pages"), so sprites drawn one after another
// rarely make the renderer switch textures, which software GL drivers pay dearly for.
// Each image sits on a shelf of a page inside a border of copies of its own edge
// pixels: filtering at its edges reads what it would read on a texture of its own.
//
//   if (auto region = atlas.Place(*image)) Draw(region->Page, region->Rect);

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

namespace Engine {

struct AtlasRegion {
  SDL_Texture* Page = nullptr;
  // The image's pixels on the page, border excluded.
  SDL_Rect Rect{0, 0, 0, 0};
  int PageSize = 0;
};

class TextureAtlas {
 public:
  static constexpr int kPageSize = 1024;
  // Larger images get a texture of their own.
  static constexpr int kLargestImage = 256;

  explicit TextureAtlas(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Copies `image` onto a page sampled the way textures made now are (the renderer's
  // scale quality hint); nothing when it is larger than kLargestImage or no page could
  // take it. The pages live as long as the atlas.
  std::optional<AtlasRegion> Place(SDL_Surface& image);

 private:
  struct Page {
    SDL_Texture* Texture = nullptr;
    int ShelfTop = 0;
    int ShelfHeight = 0;
    int NextLeft = 0;
  };

  // Where a block of the size fits on the newest page sampled `mode`, or on a new one.
  std::optional<std::pair<SDL_Texture*, SDL_Point>> Reserve(int width, int height, SDL_ScaleMode mode);

  SDL_Renderer* _renderer;
  std::vector<Page> _pages;
};

}  // namespace Engine
