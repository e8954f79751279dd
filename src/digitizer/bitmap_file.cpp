/*
 * Builds a whole 24-bit BMP file in memory from a video frame. The file is the 14-byte file
 * header, the 40-byte info header and the pixel rows. The rows are stored bottom-up in
 * blue-green-red byte order, each padded to a multiple of 4 bytes. All header numbers are written
 * little-endian through PutLittleEndian.
 */
#include "digitizer/bitmap_file.h"

#include <cstdint>

namespace lumbatec {
namespace {

// Appends the low size bytes of value, least significant first. For example, 0x1234 with size 2
// appends 0x34 and then 0x12.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string BitmapFileBytes(const VideoFrame& frame) {
  constexpr std::uint32_t kHeaders = 14 + 40;
  // Rounds the row's byte count up to a multiple of 4. For example, width 5 gives 15 bytes, which
  // becomes 16.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(frame.width) * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(frame.height);
  std::string bytes = "BM";
  bytes.reserve(kHeaders + pixelBytes);
  PutLittleEndian(bytes, kHeaders + pixelBytes, 4);  // file size
  PutLittleEndian(bytes, 0, 4);                      // reserved
  PutLittleEndian(bytes, kHeaders, 4);               // offset of the pixels
  PutLittleEndian(bytes, 40, 4);                     // BITMAPINFOHEADER
  PutLittleEndian(bytes, static_cast<std::uint32_t>(frame.width), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(frame.height), 4);  // positive: bottom-up
  PutLittleEndian(bytes, 1, 2);                                         // planes
  PutLittleEndian(bytes, 24, 2);                                        // bits per pixel
  PutLittleEndian(bytes, 0, 4);                                         // no compression
  PutLittleEndian(bytes, pixelBytes, 4);
  PutLittleEndian(bytes, 3780, 4);  // 96 dots per inch, as pixels per metre
  PutLittleEndian(bytes, 3780, 4);
  PutLittleEndian(bytes, 0, 4);  // colours used
  PutLittleEndian(bytes, 0, 4);  // important colours
  // This is 1 byte for width 5 (16 - 15), and 0 when width * 3 is already a multiple of 4.
  const std::string padding(rowBytes - static_cast<std::uint32_t>(frame.width) * 3, '\0');
  // The last row of the frame is written first, matching the positive height in the header.
  for (int y = frame.height - 1; y >= 0; --y) {
    for (int x = 0; x < frame.width; ++x) {
      // The low byte of the packed pixel is written first, then bits 8-15 and then bits 16-23. Any
      // higher bits are dropped.
      const std::uint32_t p = frame.Pixel(x, y);
      bytes += static_cast<char>(p & 0xff);  // blue, green, red
      bytes += static_cast<char>((p >> 8) & 0xff);
      bytes += static_cast<char>((p >> 16) & 0xff);
    }
    bytes += padding;
  }
  return bytes;
}

}  // namespace lumbatec
