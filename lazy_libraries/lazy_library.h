#pragma once

// An outside library opened at the first call into it instead of at the program's start.
// kivo-game's prefs commands and headless runs never call the window, image, font, sound
// or HTTP libraries, nor zlib unless compressed data is read or written, and loading
// them with their own dependencies (116 shared objects in all) took ten times as long as
// the rest of such a start. The engine calls them as
// usual: each function it calls has a stand-in here under the library's own name, which
// opens the library once and goes on to the real function. A library that cannot be
// opened ends the run with its name and the loader's reason, as the loader would have
// at the start.
//
//   KIVO_LAZY_FUNCTION(Sdl2, SDL_Window*, SDL_CreateWindow,
//                      (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))

namespace LazyLibraries {

class Library {
 public:
  explicit Library(const char* soname);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // The library's own definition of `symbol`; ends the run when there is none.
  template <class Function>
  Function Resolve(const char* symbol) const {
    return reinterpret_cast<Function>(Find(symbol));
  }

 private:
  void* Find(const char* symbol) const;

  const char* _soname;
  void* _handle;
};

Library& Sdl2();
Library& Sdl2Image();
Library& Sdl2Ttf();
Library& Sdl2Mixer();
Library& Curl();
Library& Fontconfig();
Library& Zlib();

}  // namespace LazyLibraries

// Defines `name` with the library's signature (the compiler checks it against the
// library's header); the real function is looked up at the first call.
#define KIVO_LAZY_FUNCTION(library, result, name, parameters, arguments)                 \
  extern "C" result name parameters {                                                    \
    static const auto real = LazyLibraries::library().Resolve<decltype(&name)>(#name); \
    return real arguments;                                                               \
  }
