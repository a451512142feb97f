#pragma once

// An image in an SDL renderer, as the SDL backend hands it out. It holds its renderer
// weakly: once the renderer is gone, the SDL texture went with it.

#include <SDL.h>

#include <memory>

#include "engine/render/graphics.h"

namespace Engine {

class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> owner, int width, int height)
      : _texture(texture), _owner(std::move(owner)), _width(width), _height(height) {}
  ~SdlTexture() override {
    if (!_owner.expired()) SDL_DestroyTexture(_texture);
  }
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  int GetWidth() const override { return _width; }
  int GetHeight() const override { return _height; }
  SDL_Texture* GetHandle() const { return _texture; }
  bool BelongsTo(const std::shared_ptr<SDL_Renderer>& renderer) const { return _owner.lock() == renderer; }

  // How the image is sampled when drawn scaled.
  TextureFiltering GetFiltering() const;
  void SetFiltering(TextureFiltering filtering);

 private:
  SDL_Texture* _texture;
  std::weak_ptr<SDL_Renderer> _owner;
  int _width;
  int _height;
};

}  // namespace Engine
