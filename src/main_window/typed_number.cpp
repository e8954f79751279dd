#include "main_window/typed_number.h"

#include <utility>

namespace lumbatec {
namespace {

// UTF-8 of the characters and the ASCII they stand for in a numeric box.
constexpr std::pair<std::string_view, char> kForms[] = {
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
    {"７", '7'}, {"８", '8'}, {"９", '9'}, {"．", '.'}, {"。", '.'},  // full-width point,
                                                                      // ideographic full stop
    {"－", '-'}, {"−", '-'},  {"ー", '-'},  // full-width hyphen-minus, minus sign, long vowel
    {"＋", '+'}, {"ｅ", 'e'}, {"Ｅ", 'E'}, {"　", ' '},
};

}  // namespace

std::string ToAsciiNumberText(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    bool replaced = false;
    for (const auto& [form, c] : kForms) {
      if (text.compare(i, form.size(), form) == 0) {
        ascii += c;
        i += form.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) ascii += text[i++];
  }
  return ascii;
}

}  // namespace lumbatec
