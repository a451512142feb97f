// SDL2_image: the functions the engine calls, opened at the first (see lazy_library.h).
#include <SDL_image.h>

#include "lazy_libraries/lazy_library.h"

LazyLibraries::Library& LazyLibraries::Sdl2Image() {
  static Library library("libSDL2_image-2.0.so.0");
  return library;
}

KIVO_LAZY_FUNCTION(Sdl2Image, SDL_Surface*, IMG_Load, (const char* file), (file))
KIVO_LAZY_FUNCTION(Sdl2Image, int, IMG_SavePNG, (SDL_Surface* surface, const char* file), (surface, file))
