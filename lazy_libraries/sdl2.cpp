// SDL2: the functions the engine calls, opened at the first (see lazy_library.h).
#include <SDL.h>

#include "lazy_libraries/lazy_library.h"

LazyLibraries::Library& LazyLibraries::Sdl2() {
  // A static local is built when control first reaches it, which keeps the library closed until
  // then; an object at namespace scope would normally be built at the program's start and undo the
  // delay. The language lets one thread do the building while others that arrive wait, so two
  // threads making their first SDL calls together still share one Library. The name carries the
  // ABI number, so the loader looks for the runtime file and not the plain .so link that
  // development packages install.
  static Library library("libSDL2-2.0.so.0");
  return library;
}

// The parameters are listed twice, with types for the definition and as bare names for the
// forwarded call, and both must keep the header's order: swapping w and h in the second list would
// still compile. A function the engine starts to call needs its own line here, under the name the
// linker sees. SDL_BlitSurface and SDL_LoadWAV are macros in SDL's headers, for instance, so the
// lines below define SDL_UpperBlit and SDL_LoadWAV_RW. A void function needs no other form, since
// C++ lets it return the result of a void call.
KIVO_LAZY_FUNCTION(Sdl2, SDL_Surface*, SDL_ConvertSurfaceFormat, (SDL_Surface* src, Uint32 pixel_format, Uint32 flags), (src, pixel_format, flags))
KIVO_LAZY_FUNCTION(Sdl2, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat, (Uint32 flags, int width, int height, int depth, Uint32 format), (flags, width, height, depth, format))
KIVO_LAZY_FUNCTION(Sdl2, SDL_Thread*, SDL_CreateThread, (SDL_ThreadFunction fn, const char* name, void* data),
                   (fn, name, data))
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_WaitThread, (SDL_Thread* thread, int* status), (thread, status))
KIVO_LAZY_FUNCTION(Sdl2, SDL_Renderer*, SDL_CreateRenderer, (SDL_Window* window, int index, Uint32 flags), (window, index, flags))
KIVO_LAZY_FUNCTION(Sdl2, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface* surface), (surface))
KIVO_LAZY_FUNCTION(Sdl2, SDL_Texture*, SDL_CreateTexture, (SDL_Renderer* renderer, Uint32 format, int access, int w, int h), (renderer, format, access, w, h))
KIVO_LAZY_FUNCTION(Sdl2, SDL_Texture*, SDL_CreateTextureFromSurface, (SDL_Renderer* renderer, SDL_Surface* surface), (renderer, surface))
KIVO_LAZY_FUNCTION(Sdl2, SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_DestroyRenderer, (SDL_Renderer* renderer), (renderer))
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_DestroyTexture, (SDL_Texture* texture), (texture))
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_DestroyWindow, (SDL_Window* window), (window))
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_DisableScreenSaver, (), ())
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_EnableScreenSaver, (), ())
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_FreeSurface, (SDL_Surface* surface), (surface))
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_FreeWAV, (Uint8* audio_buf), (audio_buf))
KIVO_LAZY_FUNCTION(Sdl2, const char*, SDL_GetError, (), ())
KIVO_LAZY_FUNCTION(Sdl2, const char*, SDL_GetHint, (const char* name), (name))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_GetRendererInfo, (SDL_Renderer* renderer, SDL_RendererInfo* info), (renderer, info))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_GetRendererOutputSize, (SDL_Renderer* renderer, int* w, int* h), (renderer, w, h))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_GetTextureScaleMode, (SDL_Texture* texture, SDL_ScaleMode* scaleMode), (texture, scaleMode))
KIVO_LAZY_FUNCTION(Sdl2, Uint32, SDL_GetWindowFlags, (SDL_Window* window), (window))
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_GetWindowSize, (SDL_Window* window, int* w, int* h), (window, w, h))
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_GetWindowSizeInPixels, (SDL_Window* window, int* w, int* h), (window, w, h))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_InitSubSystem, (Uint32 flags), (flags))
KIVO_LAZY_FUNCTION(Sdl2, SDL_AudioSpec*, SDL_LoadWAV_RW, (SDL_RWops* src, int freesrc, SDL_AudioSpec* wave, Uint8** audio_buf, Uint32* audio_len), (src, freesrc, wave, audio_buf, audio_len))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_PollEvent, (SDL_Event* event), (event))
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_Quit, (), ())
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
KIVO_LAZY_FUNCTION(Sdl2, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_RenderClear, (SDL_Renderer* renderer), (renderer))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_RenderCopy, (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_Rect* dstrect), (renderer, texture, srcrect, dstrect))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_RenderGeometry, (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int num_vertices, const int* indices, int num_indices), (renderer, texture, vertices, num_vertices, indices, num_indices))
KIVO_LAZY_FUNCTION(Sdl2, void, SDL_RenderPresent, (SDL_Renderer* renderer), (renderer))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_RenderReadPixels, (SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch), (renderer, rect, format, pixels, pitch))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_RenderSetClipRect, (SDL_Renderer* renderer, const SDL_Rect* rect), (renderer, rect))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_RenderSetVSync, (SDL_Renderer* renderer, int vsync), (renderer, vsync))
KIVO_LAZY_FUNCTION(Sdl2, SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_SetRenderDrawBlendMode, (SDL_Renderer* renderer, SDL_BlendMode blendMode), (renderer, blendMode))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_SetRenderDrawColor, (SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_SetRenderTarget, (SDL_Renderer* renderer, SDL_Texture* texture), (renderer, texture))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_SetSurfaceBlendMode, (SDL_Surface* surface, SDL_BlendMode blendMode), (surface, blendMode))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_SetTextureBlendMode, (SDL_Texture* texture, SDL_BlendMode blendMode), (texture, blendMode))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_SetTextureScaleMode, (SDL_Texture* texture, SDL_ScaleMode scaleMode), (texture, scaleMode))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_SetWindowFullscreen, (SDL_Window* window, Uint32 flags), (window, flags))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_UpdateTexture, (SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch), (texture, rect, pixels, pitch))
KIVO_LAZY_FUNCTION(Sdl2, int, SDL_UpperBlit, (SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect), (src, srcrect, dst, dstrect))
KIVO_LAZY_FUNCTION(Sdl2, Uint32, SDL_WasInit, (Uint32 flags), (flags))
