/*
 * Packs small images into shared page textures, row by row on shelves. Place frames an image with
 * copies of its edge pixels, Reserve finds the framed block a spot on a page with the wanted scale
 * mode or makes a new page, and Place uploads the pixels there. Space is handed out going forward
 * and not given back, so the atlas suits images that stay.
 */
#include "engine/render/texture_atlas.h"

#include <algorithm>
#include <string>

#include "engine/console/console.h"

namespace Engine {

namespace {

constexpr int kBorder = 1;

// Copies `from` of `source` to `to` of `target`, pixels as they are.
void CopyPixels(SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Rect to) {
  // The rectangles come by value because SDL_BlitSurface writes the clipped area back into the
  // target one.
  SDL_BlitSurface(&source, &from, &target, &to);
}

// The image on a surface a border wider all round, the border repeating its edges.
SDL_Surface* WithBorder(SDL_Surface& image) {
  // Converted to the pages' format, since SDL_UpdateTexture copies rows without converting them.
  SDL_Surface* source = SDL_ConvertSurfaceFormat(&image, SDL_PIXELFORMAT_ARGB8888, 0);
  if (source == nullptr) return nullptr;
  // Without this, translucent pixels would be blended onto the empty frame instead of copied with
  // their alpha.
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  const int w = source->w;
  const int h = source->h;
  SDL_Surface* framed =
      SDL_CreateRGBSurfaceWithFormat(0, w + 2 * kBorder, h + 2 * kBorder, 32, SDL_PIXELFORMAT_ARGB8888);
  if (framed != nullptr) {
    const int b = kBorder;
    CopyPixels(*source, {0, 0, w, h}, *framed, {b, b, w, h});
    // The strips are one pixel thick, matching a kBorder of 1; a wider border would need them
    // repeated. A 3 by 2 image gets a 5 by 4 frame, its bottom row 1 copied to row 3.
    CopyPixels(*source, {0, 0, w, 1}, *framed, {b, 0, w, 1});
    CopyPixels(*source, {0, h - 1, w, 1}, *framed, {b, h + b, w, 1});
    CopyPixels(*source, {0, 0, 1, h}, *framed, {0, b, 1, h});
    CopyPixels(*source, {w - 1, 0, 1, h}, *framed, {w + b, b, 1, h});
    CopyPixels(*source, {0, 0, 1, 1}, *framed, {0, 0, 1, 1});
    CopyPixels(*source, {w - 1, 0, 1, 1}, *framed, {w + b, 0, 1, 1});
    CopyPixels(*source, {0, h - 1, 1, 1}, *framed, {0, h + b, 1, 1});
    CopyPixels(*source, {w - 1, h - 1, 1, 1}, *framed, {w + b, h + b, 1, 1});
  }
  SDL_FreeSurface(source);
  return framed;
}

}  // namespace

// Images placed here hold bare page pointers, so they must not be drawn after this.
TextureAtlas::~TextureAtlas() {
  for (const Page& page : _pages) SDL_DestroyTexture(page.Texture);
}

std::optional<std::pair<SDL_Texture*, SDL_Point>> TextureAtlas::Reserve(int width, int height, SDL_ScaleMode mode) {
  // Asks the page for its present mode, so a page whose filtering was changed later is matched by
  // the new one.
  const auto sampled = [mode](const Page& page) {
    SDL_ScaleMode pageMode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(page.Texture, &pageMode);
    return pageMode == mode;
  };
  const auto newest = std::find_if(_pages.rbegin(), _pages.rend(), sampled);
  if (newest != _pages.rend()) {
    Page& page = *newest;
    // At NextLeft 900 a block 200 wide would reach 1100, past 1024, so a new shelf starts below
    // the tallest block of the current one.
    if (page.NextLeft + width > kPageSize) {
      page.ShelfTop += page.ShelfHeight;
      page.ShelfHeight = 0;
      page.NextLeft = 0;
    }
    if (page.ShelfTop + height <= kPageSize) {
      const SDL_Point at{page.NextLeft, page.ShelfTop};
      page.NextLeft += width;
      // A taller block may deepen the open shelf, as nothing lies below it yet.
      page.ShelfHeight = std::max(page.ShelfHeight, height);
      return std::pair{page.Texture, at};
    }
  }
  SDL_Texture* texture =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
  if (texture == nullptr) {
    Console::LogWarning(std::string("Graphics: no atlas page (") + SDL_GetError() +
                        "); images get textures of their own");
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, mode);
  // The new page starts with this block on its first shelf. It fits: the largest framed image is
  // 256 + 2 = 258 wide.
  _pages.push_back({texture, 0, height, width});
  return std::pair{texture, SDL_Point{0, 0}};
}

std::optional<AtlasRegion> TextureAtlas::Place(SDL_Surface& image) {
  if (image.w < 1 || image.h < 1 || image.w > kLargestImage || image.h > kLargestImage) return std::nullopt;
  SDL_Surface* framed = WithBorder(image);
  if (framed == nullptr) return std::nullopt;
  const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  // An unset hint counts as nearest, which is SDL's default.
  const bool nearest = quality == nullptr || std::string(quality) == "nearest" || std::string(quality) == "0";
  std::optional<AtlasRegion> region;
  if (const auto place = Reserve(framed->w, framed->h, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear)) {
    const auto& [page, at] = *place;
    const SDL_Rect block{at.x, at.y, framed->w, framed->h};
    if (SDL_UpdateTexture(page, &block, framed->pixels, framed->pitch) == 0) {
      // Skips the border: a block at (258, 0) holds its image from (259, 1). If the upload fails
      // the result stays empty, though the block remains reserved.
      region = AtlasRegion{page, {at.x + kBorder, at.y + kBorder, image.w, image.h}, kPageSize};
    }
  }
  SDL_FreeSurface(framed);
  return region;
}

}  // namespace Engine
