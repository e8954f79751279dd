/*
 * Converts text between UTF-8 and code page 932 through ICU, by way of UTF-16. Pure ASCII is
 * returned unchanged in both directions without opening a converter. Other text shares one
 * per-thread converter that stops at the first input it cannot map, and each such stop becomes a
 * Japanese message naming the byte position or the character. Storable names add their own checks
 * before and after the encoding.
 */
#include "workbook/text_codec.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace lumbatec {
namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// One converter per thread, set to stop at the first character it cannot map in either
// direction (ICU's default would substitute one).
UConverter* Cp932Converter() {
  // Opened once per thread on first use; if opening it or setting the callbacks fails, this thread
  // keeps a null converter and every call reports kNoConverter.
  thread_local ConverterPtr converter = [] {
    UErrorCode error = U_ZERO_ERROR;
    ConverterPtr opened(ucnv_open("windows-31j", &error));
    if (U_FAILURE(error)) return ConverterPtr();
    ucnv_setToUCallBack(opened.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &error);
    ucnv_setFromUCallBack(opened.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &error);
    if (U_FAILURE(error)) return ConverterPtr();
    return opened;
  }();
  // Clears any state that an earlier, possibly stopped, conversion left in the converter.
  if (converter) ucnv_reset(converter.get());
  return converter.get();
}

constexpr const char* kNoConverter =
    "文字コード変換（Shift-JIS）を準備できませんでした。ICU のデータが見つかりません。";

bool IsAscii(std::string_view text) {
  // ASCII bytes are the same in UTF-8 and code page 932, so such text needs no conversion.
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

Result<std::string> Utf16ToUtf8(const std::u16string& text) {
  UErrorCode error = U_ZERO_ERROR;
  // Each UTF-16 unit takes at most three UTF-8 bytes, so this buffer is always large enough.
  std::string utf8(text.size() * 3, '\0');
  int32_t length = 0;
  u_strToUTF8(utf8.data(), static_cast<int32_t>(utf8.size()), &length, text.data(),
              static_cast<int32_t>(text.size()), &error);
  if (U_FAILURE(error)) return Result<std::string>::Failure("文字列を UTF-8 に変換できませんでした。");
  utf8.resize(static_cast<size_t>(length));
  return utf8;
}

char16_t LookAlikeInCp932(char16_t c) {
  // Swaps each listed character for the look-alike that is encoded in its place; for example, the
  // wave dash U+301C is written as U+FF5E.
  switch (c) {
    case u'\u301C': return u'\uFF5E';  // 〜 wave dash -> ～ full-width tilde
    case u'\u2212': return u'\uFF0D';  // − minus sign -> － full-width hyphen-minus
    case u'\u2016': return u'\u2225';  // ‖ double vertical line -> ∥ parallel to
    case u'\u2014': return u'\u2015';  // — em dash -> ― horizontal bar
    case u'\u00A2': return u'\uFFE0';  // ¢ -> ￠
    case u'\u00A3': return u'\uFFE1';  // £ -> ￡
    case u'\u00AC': return u'\uFFE2';  // ¬ -> ￢
    default: return c;
  }
}

std::string CodePointText(const char16_t* units, int32_t length) {
  UChar32 c = 0;
  int32_t i = 0;
  // Reads one whole code point, joining a surrogate pair, so the message shows U+1F600 rather than
  // half of it; %04X pads short codes, as in U+00E9.
  U16_NEXT(units, i, length, c);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  auto utf8 = Utf16ToUtf8(std::u16string(units, static_cast<size_t>(length)));
  return "「" + (utf8.IsOk() ? utf8.Value() : std::string()) + "」（" + code + "）";
}

}  // namespace

Result<std::string> DecodeCp932(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  UConverter* converter = Cp932Converter();
  if (!converter) return Result<std::string>::Failure(kNoConverter);
  std::u16string text(bytes.size() + 1, u'\0');
  char16_t* target = text.data();
  const char* source = bytes.data();
  UErrorCode error = U_ZERO_ERROR;
  ucnv_toUnicode(converter, &target, text.data() + text.size(), &source,
                 bytes.data() + bytes.size(), nullptr, true, &error);
  if (U_FAILURE(error)) {
    char invalid[8];
    int8_t invalidLength = sizeof invalid;
    UErrorCode ignored = U_ZERO_ERROR;
    ucnv_getInvalidChars(converter, invalid, &invalidLength, &ignored);
    // source has moved past the invalid bytes, so subtracting their count gives the 0-based offset
    // of the first one; stopping at offset 6 with two invalid bytes reports byte 5.
    const auto offset = (source - bytes.data()) - (U_SUCCESS(ignored) ? invalidLength : 0);
    return Result<std::string>::Failure(
        "Shift-JIS（コードページ932）として読めないバイトがあります（" +
        std::to_string(offset + 1) + "バイト目）。");
  }
  text.resize(static_cast<size_t>(target - text.data()));
  return Utf16ToUtf8(text);
}

Result<std::string> EncodeCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  UErrorCode error = U_ZERO_ERROR;
  // A UTF-8 sequence never yields more UTF-16 units than it has bytes, so utf8.size() units are
  // enough.
  std::u16string text(utf8.size(), u'\0');
  int32_t length = 0;
  u_strFromUTF8(text.data(), static_cast<int32_t>(text.size()), &length, utf8.data(),
                static_cast<int32_t>(utf8.size()), &error);
  if (U_FAILURE(error)) return Result<std::string>::Failure("文字列が正しい UTF-8 ではありません。");
  text.resize(static_cast<size_t>(length));
  std::transform(text.begin(), text.end(), text.begin(), LookAlikeInCp932);

  UConverter* converter = Cp932Converter();
  if (!converter) return Result<std::string>::Failure(kNoConverter);
  // Each UTF-16 unit becomes at most two code page 932 bytes.
  std::string bytes(text.size() * 2, '\0');
  char* target = bytes.data();
  const char16_t* source = text.data();
  ucnv_fromUnicode(converter, &target, bytes.data() + bytes.size(), &source,
                   text.data() + text.size(), nullptr, true, &error);
  if (U_FAILURE(error)) {
    UChar invalid[4];
    int8_t invalidLength = 4;
    UErrorCode ignored = U_ZERO_ERROR;
    ucnv_getInvalidUChars(converter, invalid, &invalidLength, &ignored);
    // Falls back to the plain word for "character" when ICU cannot report which units stopped it.
    const std::string what =
        U_SUCCESS(ignored) && invalidLength > 0 ? CodePointText(invalid, invalidLength) : "文字";
    return Result<std::string>::Failure(what +
                                        "は Shift-JIS（コードページ932）で保存できない文字です。");
  }
  bytes.resize(static_cast<size_t>(target - bytes.data()));
  return bytes;
}

Result<std::string> EncodeStorableName(std::string_view name) {
  // The checks run in this order, so a name with both a quote and a line break reports the quote.
  if (name.find('"') != std::string_view::npos)
    return Result<std::string>::Failure(
        "名前に二重引用符（\"）は使えません。別の文字に置き換えてください。");
  if (name.find_first_of("\r\n") != std::string_view::npos)
    return Result<std::string>::Failure("名前に改行は使えません。");
  auto encoded = EncodeCp932(name);
  if (!encoded.IsOk())
    return Result<std::string>::Failure("名前の" + encoded.Message() +
                                        "別の文字に置き換えてください。");
  // The limit counts encoded bytes: an ASCII character takes one and a double-byte character two,
  // which is why the message halves the figure.
  if (encoded.Value().size() > kMaxNameBytes)
    return Result<std::string>::Failure("名前が長すぎます（半角で" + std::to_string(kMaxNameBytes) +
                                        "文字、全角で" + std::to_string(kMaxNameBytes / 2) +
                                        "文字まで）。");
  return encoded;
}

Status CheckStorableName(std::string_view name) {
  auto encoded = EncodeStorableName(name);
  return encoded.IsOk() ? Status::Ok() : Status::Failure(encoded.Message());
}

}  // namespace lumbatec
