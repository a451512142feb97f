// SDL2_mixer: the functions the engine calls, opened at the first (see lazy_library.h).
#include <SDL_mixer.h>

#include "lazy_libraries/lazy_library.h"

// Kept apart from SDL2 itself, so a run that draws but calls no Mix_ function leaves this library
// closed.
LazyLibraries::Library& LazyLibraries::Sdl2Mixer() {
  static Library library("libSDL2_mixer-2.0.so.0");
  return library;
}

KIVO_LAZY_FUNCTION(Sdl2Mixer, int, Mix_AllocateChannels, (int numchans), (numchans))
KIVO_LAZY_FUNCTION(Sdl2Mixer, void, Mix_CloseAudio, (), ())
KIVO_LAZY_FUNCTION(Sdl2Mixer, void, Mix_FreeChunk, (Mix_Chunk* chunk), (chunk))
KIVO_LAZY_FUNCTION(Sdl2Mixer, int, Mix_HaltChannel, (int channel), (channel))
KIVO_LAZY_FUNCTION(Sdl2Mixer, int, Mix_Init, (int flags), (flags))
KIVO_LAZY_FUNCTION(Sdl2Mixer, Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops* src, int freesrc), (src, freesrc))
KIVO_LAZY_FUNCTION(Sdl2Mixer, int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize), (frequency, format, channels, chunksize))
KIVO_LAZY_FUNCTION(Sdl2Mixer, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops))
KIVO_LAZY_FUNCTION(Sdl2Mixer, int, Mix_Playing, (int channel), (channel))
KIVO_LAZY_FUNCTION(Sdl2Mixer, void, Mix_Quit, (), ())
KIVO_LAZY_FUNCTION(Sdl2Mixer, int, Mix_Volume, (int channel, int volume), (channel, volume))
