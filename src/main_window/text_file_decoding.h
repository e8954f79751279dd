// Text files the analyst may have saved either way: UTF-8 (with or without a byte order
// mark) or code page 932, as older copies of the program and Japanese editors write them.
#pragma once

#include <string>
#include <string_view>

#include "workbook/file_result.h"

namespace lumbatec {

// Whether bytes are well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// The text of a file as UTF-8. A byte order mark means UTF-8 (the mark is dropped); bytes
// that are valid UTF-8 are taken as they are; anything else is read as code page 932. Fails
// with the message of the decoding when the bytes are neither.
Result<std::string> DecodeTextFile(std::string_view bytes);

}  // namespace lumbatec
