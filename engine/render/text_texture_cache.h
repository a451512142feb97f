#pragma once

// Rendered text, kept for the frames that draw it again: one white texture per
// (font, size, text), tinted when drawn. It holds at most `capacity` texts and about
// `budgetBytes` of textures (4 bytes a pixel, plus a little per text); past either the
// least recently used go. A text that replaces one of its own size takes over that
// one's texture, so a label whose number changes every frame keeps reusing a few
// textures instead of making new ones.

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
  static constexpr std::size_t kDefaultBudgetBytes = 8u << 20;

  explicit TextTextureCache(std::size_t capacity = kDefaultCapacity, std::size_t budgetBytes = kDefaultBudgetBytes)
      : _capacity(capacity), _budgetBytes(budgetBytes) {}
  ~TextTextureCache() { Clear(); }
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  // `fontKey` names the face (see FontFace).
  const Entry& Get(SDL_Renderer* renderer, TTF_Font* face, const std::string& fontKey, const std::string& text);
  std::size_t Size() const { return _entries.size(); }
  // What the kept texts cost, as counted against the budget.
  std::size_t Bytes() const { return _bytes; }
  void Clear();

 private:
  using Item = std::pair<std::string, Entry>;

  static std::size_t CostOf(const Item& item);
  // Makes room for a text of `width` x `height` costing `cost`; returns the texture of
  // an evicted text of that size for reuse, or nullptr.
  SDL_Texture* MakeRoom(std::size_t cost, int width, int height);
  Entry Render(SDL_Renderer* renderer, TTF_Font* face, const std::string& text, std::size_t keyCost);

  std::size_t _capacity;
  std::size_t _budgetBytes;
  std::size_t _bytes = 0;
  // Most recently used first.
  std::list<Item> _entries;
  std::unordered_map<std::string, std::list<Item>::iterator> _index;
};

}  // namespace Engine
