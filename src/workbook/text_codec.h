// Code page 932 (Shift-JIS as Windows writes it) at the file edge: the program keeps UTF-8
// inside, its files hold code page 932. Conversions never substitute characters silently.
#pragma once

#include <string>
#include <string_view>

#include "workbook/file_result.h"

namespace lumbatec {

// Code page 932 bytes to UTF-8; fails on a byte sequence the code page does not define.
Result<std::string> DecodeCp932(std::string_view bytes);

// UTF-8 to code page 932 bytes. The usual look-alikes are first replaced by the characters
// the code page holds (〜 by ～, − by －, ‖ by ∥, — by ―, ¢ £ ¬ by ￠ ￡ ￢); any other
// character the code page lacks is refused with a message naming it.
Result<std::string> EncodeCp932(std::string_view utf8);

// The longest set name in code page 932 bytes, so that every set line stays far below the
// longest line the reader takes.
inline constexpr size_t kMaxNameBytes = 1024;

// A set name in code page 932, refused (with a message) when it could not be read back
// unchanged from a parameter file: a double quote, a line break, a character the code page
// lacks, or more than kMaxNameBytes bytes.
Result<std::string> EncodeStorableName(std::string_view name);

// Whether a set name can be written to a parameter file and read back unchanged: every
// character must be encodable, and neither a double quote nor a line break may occur.
Status CheckStorableName(std::string_view name);

}  // namespace lumbatec
