/*
 * Validates UTF-8 sequence by sequence with SequenceLength, which checks the lead byte, the
 * allowed range of the second byte and the remaining continuation bytes. DecodeTextFile uses it to
 * choose between UTF-8 with a mark, plain UTF-8 and code page 932.
 */
#include "main_window/text_file_decoding.h"

#include "workbook/text_codec.h"

namespace lumbatec {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence that starts at bytes[i], 0 when none is well-formed.
size_t SequenceLength(std::string_view bytes, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = byte(i);
  // Lead bytes not matched below (continuation bytes, 0xC0, 0xC1 and 0xF5 upward) reach the final
  // branch and give 0.
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong below U+10000
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  // Checked before any following byte is read, so a sequence cut off by the end of the bytes is
  // invalid instead of read past the end.
  if (i + length > bytes.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = SequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

Result<std::string> DecodeTextFile(std::string_view bytes) {
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    const std::string_view text = bytes.substr(kUtf8Bom.size());
    // With the mark, invalid bytes fail instead of falling back to code page 932.
    if (IsValidUtf8(text)) return std::string(text);
    return Result<std::string>::Failure(
        "UTF-8の印が付いていますが、UTF-8として読めないバイトがあります。");
  }
  // Empty input counts as valid UTF-8 and gives an empty text. Code page 932 is tried only for
  // bytes that are not UTF-8.
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return DecodeCp932(bytes);
}

}  // namespace lumbatec
