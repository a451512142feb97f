// SDL2_ttf: the functions the engine calls, opened at the first (see lazy_library.h).
#include <SDL_ttf.h>

#include "lazy_libraries/lazy_library.h"

LazyLibraries::Library& LazyLibraries::Sdl2Ttf() {
  static Library library("libSDL2_ttf-2.0.so.0");
  return library;
}

KIVO_LAZY_FUNCTION(Sdl2Ttf, void, TTF_CloseFont, (TTF_Font* font), (font))
KIVO_LAZY_FUNCTION(Sdl2Ttf, int, TTF_FontHeight, (const TTF_Font* font), (font))
KIVO_LAZY_FUNCTION(Sdl2Ttf, int, TTF_FontLineSkip, (const TTF_Font* font), (font))
KIVO_LAZY_FUNCTION(Sdl2Ttf, int, TTF_Init, (), ())
KIVO_LAZY_FUNCTION(Sdl2Ttf, int, TTF_MeasureUTF8, (TTF_Font* font, const char* text, int measure_width, int* extent, int* count), (font, text, measure_width, extent, count))
KIVO_LAZY_FUNCTION(Sdl2Ttf, TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize))
KIVO_LAZY_FUNCTION(Sdl2Ttf, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font* font, const char* text, SDL_Color fg), (font, text, fg))
KIVO_LAZY_FUNCTION(Sdl2Ttf, int, TTF_SizeUTF8, (TTF_Font* font, const char* text, int* w, int* h), (font, text, w, h))
