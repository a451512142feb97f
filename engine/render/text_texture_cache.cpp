#include "engine/render/text_texture_cache.h"

#include "engine/console/console.h"

namespace Engine {

namespace {

TextTextureCache::Entry Render(SDL_Renderer* renderer, TTF_Font* face, const std::string& text) {
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) {
    Console::LogError("Text: '" + text + "' could not be rendered: " + TTF_GetError());
    return {};
  }
  TextTextureCache::Entry entry{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (entry.Texture == nullptr) {
    Console::LogError("Text: '" + text + "' could not become a texture: " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(entry.Texture, SDL_BLENDMODE_BLEND);
  return entry;
}

}  // namespace

const TextTextureCache::Entry& TextTextureCache::Get(SDL_Renderer* renderer, TTF_Font* face, const std::string& fontKey,
                                                     const std::string& text) {
  std::string key = fontKey;
  key.push_back('\n');
  key += text;
  if (const auto found = _index.find(key); found != _index.end()) {
    _entries.splice(_entries.begin(), _entries, found->second);
    return found->second->second;
  }
  while (!_entries.empty() && _entries.size() >= _capacity) {
    if (_entries.back().second.Texture != nullptr) SDL_DestroyTexture(_entries.back().second.Texture);
    _index.erase(_entries.back().first);
    _entries.pop_back();
  }
  _entries.emplace_front(key, Render(renderer, face, text));
  _index.emplace(std::move(key), _entries.begin());
  return _entries.front().second;
}

void TextTextureCache::Clear() {
  for (auto& [key, entry] : _entries) {
    if (entry.Texture != nullptr) SDL_DestroyTexture(entry.Texture);
  }
  _entries.clear();
  _index.clear();
}

}  // namespace Engine
