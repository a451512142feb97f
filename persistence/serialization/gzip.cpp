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

void CheckSize(std::size_t size) {
  if (size > std::numeric_limits<uInt>::max()) throw GzipError("data too large");
}

}  // namespace

std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> data) {
  CheckSize(data.size());
  Deflater deflater;
  auto& stream = deflater.Stream;
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  std::vector<std::uint8_t> out;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    const std::size_t used = out.size();
    out.resize(used + kChunk);
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(kChunk);
    status = deflate(&stream, Z_FINISH);
    if (status == Z_STREAM_ERROR) throw GzipError("compression failed");
    out.resize(used + kChunk - stream.avail_out);
  }
  return out;
}

std::vector<std::uint8_t> GzipDecompress(std::span<const std::uint8_t> bytes) {
  CheckSize(bytes.size());
  Inflater inflater;
  auto& stream = inflater.Stream;
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::vector<std::uint8_t> out;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    const std::size_t used = out.size();
    out.resize(used + kChunk);
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(kChunk);
    status = inflate(&stream, Z_NO_FLUSH);
    out.resize(used + kChunk - stream.avail_out);
    if (status == Z_STREAM_END) break;
    if (status != Z_OK) throw GzipError(std::string("not a GZip member: ") + (stream.msg ? stream.msg : "bad data"));
    if (stream.avail_in == 0 && stream.avail_out != 0) throw GzipError("not a GZip member: truncated");
  }
  if (stream.avail_in != 0) throw GzipError("bytes after the GZip member");
  return out;
}

}  // namespace Kivo::Extensions
