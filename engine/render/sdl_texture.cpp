/*
 * Reads and sets an SDL texture's scale mode, touching the texture only while its renderer is
 * alive; otherwise reads report Linear and writes do nothing.
 */
#include "engine/render/sdl_texture.h"

namespace Engine {

TextureFiltering SdlTexture::GetFiltering() const {
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  if (!_owner.expired()) SDL_GetTextureScaleMode(_texture, &mode);
  return mode == SDL_ScaleModeNearest ? TextureFiltering::Nearest : TextureFiltering::Linear;
}

void SdlTexture::SetFiltering(TextureFiltering filtering) {
  if (_owner.expired()) return;
  SDL_SetTextureScaleMode(_texture,
                          filtering == TextureFiltering::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

}  // namespace Engine
