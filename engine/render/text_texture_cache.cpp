/*
 * Keeps rendered text as textures in a list ordered by last use, with an index from key to list
 * position. Get moves a hit to the front; on a miss Render draws the text, and MakeRoom evicts
 * from the back before the new entry goes in. The list, the index and the byte count must change
 * together, or evictions would work from wrong totals.
 */
#include "engine/render/text_texture_cache.h"

#include "engine/console/console.h"

namespace Engine {

namespace {

// What keeping a text costs besides its pixels: its key and its place in the lists.
constexpr std::size_t kEntryOverhead = 96;

std::size_t PixelBytes(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

// Depends only on the item, so eviction subtracts exactly what insertion added as long as a stored
// item stays unchanged.
std::size_t TextTextureCache::CostOf(const Item& item) {
  return item.first.size() + kEntryOverhead +
         (item.second.Texture ? PixelBytes(item.second.Width, item.second.Height) : 0);
}

// The caller takes over the returned texture. The loop also stops at an empty list, so a text
// costing more than the whole budget is still kept, alone.
SDL_Texture* TextTextureCache::MakeRoom(std::size_t cost, int width, int height) {
  SDL_Texture* reusable = nullptr;
  while (!_entries.empty() && (_entries.size() >= _capacity || _bytes + cost > _budgetBytes)) {
    Item& oldest = _entries.back();
    _bytes -= CostOf(oldest);
    const Entry& entry = oldest.second;
    // One matching texture is saved; further evicted ones, of the same size or not, are destroyed.
    if (reusable == nullptr && entry.Texture != nullptr && entry.Width == width && entry.Height == height) {
      reusable = entry.Texture;
    } else if (entry.Texture != nullptr) {
      SDL_DestroyTexture(entry.Texture);
    }
    // The index goes first, because the key it is erased by lives in the list item.
    _index.erase(oldest.first);
    _entries.pop_back();
  }
  return reusable;
}

TextTextureCache::Entry TextTextureCache::Render(SDL_Renderer* renderer, TTF_Font* face, const std::string& text,
                                                 std::size_t keyCost) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) {
    Console::LogError("Text: '" + text + "' could not be rendered: " + TTF_GetError());
    // A failed text is stored too, without a texture, so it needs room for its key.
    MakeRoom(keyCost, 0, 0);
    return {};
  }
  Entry entry{nullptr, surface->w, surface->h};
  // Room is made before a texture is created, so that an evicted one can be reused.
  SDL_Texture* texture = MakeRoom(keyCost + PixelBytes(surface->w, surface->h), surface->w, surface->h);
  if (texture == nullptr) {
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  // The texture takes pixels in its own format; TTF usually renders in it already.
  SDL_Surface* pixels = surface;
  if (texture != nullptr && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  }
  // Creation, conversion and upload failures all end up here: SDL_UpdateTexture reports an error
  // for a null texture.
  const bool uploaded = pixels != nullptr && SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) == 0;
  if (pixels != surface) SDL_FreeSurface(pixels);
  SDL_FreeSurface(surface);
  if (!uploaded) {
    Console::LogError("Text: '" + text + "' could not become a texture: " + SDL_GetError());
    if (texture != nullptr) SDL_DestroyTexture(texture);
    return {};
  }
  entry.Texture = texture;
  return entry;
}

const TextTextureCache::Entry& TextTextureCache::Get(SDL_Renderer* renderer, TTF_Font* face, const std::string& fontKey,
                                                     const std::string& text) {
  std::string key = fontKey;
  key.push_back('\n');
  key += text;
  if (const auto found = _index.find(key); found != _index.end()) {
    // splice moves the node without invalidating iterators, so the index needs no update.
    _entries.splice(_entries.begin(), _entries, found->second);
    return found->second->second;
  }
  const std::size_t keyCost = key.size() + kEntryOverhead;
  // Render's evictions finish before the new item is inserted, so it cannot evict itself.
  _entries.emplace_front(key, Render(renderer, face, text, keyCost));
  _bytes += CostOf(_entries.front());
  _index.emplace(std::move(key), _entries.begin());
  // The reference holds until this entry is evicted by a later Get or removed by Clear.
  return _entries.front().second;
}

// Must run before the renderer is destroyed, as SDL frees a renderer's textures along with it.
void TextTextureCache::Clear() {
  for (auto& [key, entry] : _entries) {
    if (entry.Texture != nullptr) SDL_DestroyTexture(entry.Texture);
  }
  _entries.clear();
  _index.clear();
  _bytes = 0;
}

}  // namespace Engine
