#include "engine/render/sdl_texture.h"

namespace Engine {

TextureFiltering SdlTexture::GetFiltering() const {
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(_texture, &mode);
  return mode == SDL_ScaleModeNearest ? TextureFiltering::Nearest : TextureFiltering::Linear;
}

void SdlTexture::SetFiltering(TextureFiltering filtering) {
  SDL_SetTextureScaleMode(_texture,
                          filtering == TextureFiltering::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

}  // namespace Engine
