"""The pixels of an 8-bit RGB or RGBA PNG (what a browser's screenshot is), as rows of
(red, green, blue) tuples."""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


class PngImage:
    """`every` > 1 keeps every so many rows and pixels of a row: a big screenshot looked
    at in fractions of its size needs no more."""

    def __init__(self, data, every=1):
        if not data.startswith(SIGNATURE):
            raise ValueError("not a PNG file")
        chunks = _chunks(data[len(SIGNATURE):])
        header = chunks[b"IHDR"][0]
        self.width, self.height, depth, color_type, _, _, interlace = struct.unpack(">IIBBBBB", header)
        if depth != 8 or color_type not in (2, 6) or interlace != 0:
            raise ValueError(f"unsupported PNG: depth {depth}, colour type {color_type}, interlace {interlace}")
        channels = 4 if color_type == 6 else 3
        raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
        self.rows = _unfilter(raw, self.width, self.height, channels, every)
        self.width, self.height = len(self.rows[0]) if self.rows else 0, len(self.rows)

    def pixel(self, x, y):
        return self.rows[y][x]

    def region(self, left, top, right, bottom):
        """The pixels of the rectangle given in fractions of the width and height."""
        x0, x1 = int(left * self.width), int(right * self.width)
        y0, y1 = int(top * self.height), int(bottom * self.height)
        return [pixel for row in self.rows[y0:y1] for pixel in row[x0:x1]]


def _chunks(data):
    chunks = {}
    offset = 0
    while offset + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        chunks.setdefault(kind, []).append(data[offset + 8:offset + 8 + length])
        offset += 12 + length
    return chunks


def _paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    if distances[0] <= distances[1] and distances[0] <= distances[2]:
        return left
    return up if distances[1] <= distances[2] else up_left


def _unfilter(raw, width, height, channels, every):
    stride = width * channels
    previous = bytearray(stride)
    rows = []
    offset = 0
    for y in range(height):
        kind = raw[offset]
        line = bytearray(raw[offset + 1:offset + 1 + stride])
        offset += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + _paeth(left, up, up_left)) & 0xFF
        if y % every == 0:
            rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(0, width, every)])
        previous = line
    return rows
