#pragma once

// Rendered text, kept for the frames that draw it again: one white texture per
// (font, size, text), tinted when drawn. The least recently used go beyond the
// capacity.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace Engine {

class TextTextureCache {
 public:
  struct Entry {
    // nullptr when the text could not be rendered (reported once).
    SDL_Texture* Texture = nullptr;
    int Width = 0;
    int Height = 0;
  };

  static constexpr std::size_t kDefaultCapacity = 512;

  explicit TextTextureCache(std::size_t capacity = kDefaultCapacity) : _capacity(capacity) {}
  ~TextTextureCache() { Clear(); }
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  // `fontKey` names the face (see FontFace).
  const Entry& Get(SDL_Renderer* renderer, TTF_Font* face, const std::string& fontKey, const std::string& text);
  std::size_t Size() const { return _entries.size(); }
  void Clear();

 private:
  using Item = std::pair<std::string, Entry>;

  std::size_t _capacity;
  // Most recently used first.
  std::list<Item> _entries;
  std::unordered_map<std::string, std::list<Item>::iterator> _index;
};

}  // namespace Engine
