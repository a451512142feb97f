/*
 * Compresses and unpacks whole buffers in memory through one shared loop, Pump. Each direction
 * opens its zlib stream in a guard object and gives Pump a step that runs zlib once, throws
 * GzipError on failure and returns true at the stream's end.
 */
#include "persistence/serialization/gzip.h"

#include <zlib.h>

#include <limits>
#include <memory>
#include <string>

namespace Kivo::Extensions {

namespace {

// windowBits 15 + 16: a gzip wrapper instead of zlib's own.
constexpr int kGzipWindow = 15 + 16;
constexpr std::size_t kChunk = 16 * 1024;

// Every zlib stream is ended on every path, errors included.
struct Deflater {
  // Zeroed fields make zlib use its default allocators. Its internal state points back at this
  // struct, so it must not be copied or moved once started.
  z_stream Stream{};
  Deflater() {
    if (deflateInit2(&Stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
      throw GzipError("cannot start compression");
    }
  }
  ~Deflater() { deflateEnd(&Stream); }
};

struct Inflater {
  z_stream Stream{};
  Inflater() {
    if (inflateInit2(&Stream, kGzipWindow) != Z_OK) throw GzipError("cannot start decompression");
  }
  ~Inflater() { inflateEnd(&Stream); }
};

// zlib counts input in a uInt, so a larger size would be cut short by the cast in Pump.
void CheckSize(std::size_t size) {
  if (size > std::numeric_limits<uInt>::max()) throw GzipError("data too large");
}

// Feeds `input` through `stream` chunk by chunk; `step` runs zlib once and tells whether
// the stream has ended.
template <class Step>
std::vector<std::uint8_t> Pump(z_stream& stream, std::span<const std::uint8_t> input, Step&& step) {
  CheckSize(input.size());
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::vector<std::uint8_t> out;
  for (bool ended = false; !ended;) {
    const std::size_t used = out.size();
    out.resize(used + kChunk);
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(kChunk);
    ended = step();
    // Trims the unused tail. For 20000 bytes of output, the second step starts at 16384 and leaves
    // 12768 free, so the size becomes 20000.
    out.resize(used + kChunk - stream.avail_out);
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data) {
  Deflater deflater;
  auto& stream = deflater.Stream;
  return Pump(stream, data, [&stream] {
    const int status = deflate(&stream, Z_FINISH);
    if (status == Z_STREAM_ERROR) throw GzipError("compression failed");
    return status == Z_STREAM_END;
  });
}

std::vector<std::uint8_t> GzipDecompress(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
  Inflater inflater;
  auto& stream = inflater.Stream;
  auto out = Pump(stream, bytes, [&stream, maxBytes] {
    const int status = inflate(&stream, Z_NO_FLUSH);
    // Tested before the status, so the last chunk counts too and the output passes the limit by at
    // most one chunk.
    if (stream.total_out > maxBytes) {
      throw GzipError("the content has more than " + std::to_string(maxBytes) + " bytes");
    }
    if (status == Z_STREAM_END) return true;
    if (status != Z_OK) throw GzipError(std::string("not a GZip member: ") + (stream.msg ? stream.msg : "bad data"));
    // Input used up with output room to spare means the end marker never came. A full chunk
    // instead may leave output pending, so the loop goes on.
    if (stream.avail_in == 0 && stream.avail_out != 0) throw GzipError("not a GZip member: truncated");
    return false;
  });
  if (stream.avail_in != 0) throw GzipError("bytes after the GZip member");
  return out;
}

}  // namespace Kivo::Extensions
