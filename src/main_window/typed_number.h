// Numbers typed with the Japanese input method on: full-width digits, signs, point and
// blanks, the long-vowel mark and the ideographic full stop that the minus and point keys
// give, read as the ASCII forms the boxes hold.
#pragma once

#include <string>
#include <string_view>

namespace lumbatec {

// The text with those characters replaced, one for one; everything else kept (UTF-8).
std::string ToAsciiNumberText(std::string_view text);

}  // namespace lumbatec
