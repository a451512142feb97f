// fontconfig: the functions the engine calls, opened at the first (see lazy_library.h).
#include <fontconfig/fontconfig.h>

#include "lazy_libraries/lazy_library.h"

LazyLibraries::Library& LazyLibraries::Fontconfig() {
  // A function-local static is built on the first call, and just once even when threads race for
  // it. Its constructor opens the library and aborts the program if that fails, so a returned
  // reference stands for a loaded library.
  static Library library("libfontconfig.so.1");
  return library;
}

// The parameters are given twice, with types for the signature and as bare names for the call.
// Both lists must keep the same order, and the signature must match fontconfig's header.
KIVO_LAZY_FUNCTION(Fontconfig, void, FcConfigDestroy, (FcConfig* config), (config))
KIVO_LAZY_FUNCTION(Fontconfig, FcBool, FcConfigSubstitute, (FcConfig* config, FcPattern* p, FcMatchKind kind), (config, p, kind))
KIVO_LAZY_FUNCTION(Fontconfig, void, FcDefaultSubstitute, (FcPattern* pattern), (pattern))
KIVO_LAZY_FUNCTION(Fontconfig, FcPattern*, FcFontMatch, (FcConfig* config, FcPattern* p, FcResult* result), (config, p, result))
KIVO_LAZY_FUNCTION(Fontconfig, FcConfig*, FcInitLoadConfigAndFonts, (), ())
KIVO_LAZY_FUNCTION(Fontconfig, FcPattern*, FcNameParse, (const FcChar8* name), (name))
KIVO_LAZY_FUNCTION(Fontconfig, void, FcPatternDestroy, (FcPattern* p), (p))
KIVO_LAZY_FUNCTION(Fontconfig, FcResult, FcPatternGetString, (const FcPattern* p, const char* object, int n, FcChar8** s), (p, object, n, s))
