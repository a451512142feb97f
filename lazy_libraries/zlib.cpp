// zlib: the functions the engine calls, opened at the first (see lazy_library.h).
#include <zlib.h>

#include "lazy_libraries/lazy_library.h"

// Opened by the first checksum or stream call, so even a lone crc32 loads zlib.
LazyLibraries::Library& LazyLibraries::Zlib() {
  static Library library("libz.so.1");
  return library;
}

// The two init functions bear a trailing underscore because zlib.h makes deflateInit2 and
// inflateInit2 macros that add the header's version text and sizeof(z_stream). Passing both on
// unchanged lets the loaded library refuse a header it does not match.
KIVO_LAZY_FUNCTION(Zlib, uLong, crc32, (uLong crc, const Bytef* buf, uInt len), (crc, buf, len))
KIVO_LAZY_FUNCTION(Zlib, uLong, crc32_z, (uLong crc, const Bytef* buf, z_size_t len), (crc, buf, len))
KIVO_LAZY_FUNCTION(Zlib, int, deflate, (z_streamp strm, int flush), (strm, flush))
KIVO_LAZY_FUNCTION(Zlib, int, deflateEnd, (z_streamp strm), (strm))
KIVO_LAZY_FUNCTION(Zlib, int, deflateInit2_, (z_streamp strm, int level, int method, int windowBits, int memLevel, int strategy, const char* version, int stream_size), (strm, level, method, windowBits, memLevel, strategy, version, stream_size))
KIVO_LAZY_FUNCTION(Zlib, int, inflate, (z_streamp strm, int flush), (strm, flush))
KIVO_LAZY_FUNCTION(Zlib, int, inflateEnd, (z_streamp strm), (strm))
KIVO_LAZY_FUNCTION(Zlib, int, inflateInit2_, (z_streamp strm, int windowBits, const char* version, int stream_size), (strm, windowBits, version, stream_size))
