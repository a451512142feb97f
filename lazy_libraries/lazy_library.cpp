#include "lazy_libraries/lazy_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace LazyLibraries {

namespace {

[[noreturn]] void Fail(const char* soname, const char* what) {
  const char* reason = dlerror();
  std::fprintf(stderr, "kivo-game: %s %s (%s)\n", soname, what, reason != nullptr ? reason : "no reason given");
  std::abort();
}

}  // namespace

// Opened into the global scope and looked up there, as a library linked at the start would
// be: what was preloaded ahead of it (LD_PRELOAD, a tracer, a probe) still comes first.
// The program's own stand-ins are not exported, so the look-up never finds them.
Library::Library(const char* soname) : _soname(soname), _handle(dlopen(soname, RTLD_NOW | RTLD_GLOBAL)) {
  if (_handle == nullptr) Fail(_soname, "could not be loaded");
}

void* Library::Find(const char* symbol) const {
  void* found = dlsym(RTLD_DEFAULT, symbol);
  if (found == nullptr) Fail(_soname, symbol);
  return found;
}

}  // namespace LazyLibraries
