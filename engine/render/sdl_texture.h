#pragma once

// An image in an SDL renderer, as the SDL backend hands it out: a texture of its own, or
// a region of an atlas page it shares. It holds its renderer weakly: once the renderer
// is gone, the SDL texture went with it.

#include <SDL.h>

#include <memory>

#include "engine/render/graphics.h"

namespace Engine {

// Where an image lies on its SDL texture, in SDL's texture coordinates (y down).
struct TextureRegion {
  Vector2 Origin{0.0f};
  Vector2 Span{1.0f};
};

class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> owner, int width, int height)
      : _texture(texture), _owner(std::move(owner)), _width(width), _height(height) {}
  // An image on a shared page, which the atlas owns.
  SdlTexture(SDL_Texture* page, std::weak_ptr<SDL_Renderer> owner, int width, int height, const TextureRegion& region)
      : _texture(page),
        _owner(std::move(owner)),
        _width(width),
        _height(height),
        _ownsTexture(false),
        _region(region) {}
  ~SdlTexture() override {
    if (_ownsTexture && !_owner.expired()) SDL_DestroyTexture(_texture);
  }
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  int GetWidth() const override { return _width; }
  int GetHeight() const override { return _height; }
  SDL_Texture* GetHandle() const { return _texture; }
  bool BelongsTo(const std::shared_ptr<SDL_Renderer>& renderer) const { return _owner.lock() == renderer; }
  const TextureRegion& GetRegion() const { return _region; }

  // How the image is sampled when drawn scaled. On a shared page this is the page's,
  // and setting it sets it for every image there.
  TextureFiltering GetFiltering() const;
  void SetFiltering(TextureFiltering filtering);

 private:
  SDL_Texture* _texture;
  std::weak_ptr<SDL_Renderer> _owner;
  int _width;
  int _height;
  bool _ownsTexture = true;
  TextureRegion _region;
};

}  // namespace Engine
