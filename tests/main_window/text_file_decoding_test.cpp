// Text files read either as UTF-8 or as code page 932.
#include <gtest/gtest.h>

#include "main_window/text_file_decoding.h"
#include "workbook_test_support.h"

namespace lumbatec {
namespace {

TEST(TextFileDecoding, Utf8IsCheckedStrictly) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"readme", true},
      {"使い方～", true},
      {"\xF0\x9F\x98\x80", true},          // U+1F600, four bytes
      {"\xF4\x8F\xBF\xBF", true},          // U+10FFFF, the last code point
      {"\x80", false},                     // a continuation byte alone
      {"\xC0\xAF", false},                 // overlong "/"
      {"\xE0\x80\xAF", false},             // overlong, three bytes
      {"\xED\xA0\x80", false},             // a surrogate
      {"\xF4\x90\x80\x80", false},         // beyond U+10FFFF
      {"\xE4\xBD", false},                 // cut short at the end
      {"\xE4\x41\x81", false},             // a second byte that does not continue
  };
  for (const auto& [bytes, valid] : cases) EXPECT_EQ(valid, IsValidUtf8(bytes)) << bytes;
}

TEST(TextFileDecoding, BomOrValidUtf8IsUtf8AndTheRestCodePage932) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xEF\xBB\xBF使い方\r\n", "使い方\r\n"},  // the mark is dropped
      {"使い方\r\n～", "使い方\r\n～"},
      {test::Cp932("使い方\r\n～"), "使い方\r\n～"},
      {test::Cp932("ｶﾀｶﾅと漢字"), "ｶﾀｶﾅと漢字"},
      {"plain ASCII", "plain ASCII"},
  };
  for (const auto& [bytes, text] : cases) {
    const Result<std::string> decoded = DecodeTextFile(bytes);
    ASSERT_TRUE(decoded.IsOk()) << decoded.Message();
    EXPECT_EQ(text, decoded.Value());
  }
}

TEST(TextFileDecoding, BytesThatAreNeitherFailWithAMessage) {
  for (const std::string& bytes : {std::string("\xEF\xBB\xBF\x82\xA0"),  // marked, not UTF-8
                                  std::string("\x81\x7f", 2)}) {        // neither
    const Result<std::string> decoded = DecodeTextFile(bytes);
    EXPECT_FALSE(decoded.IsOk());
    EXPECT_FALSE(decoded.Message().empty());
  }
}

}  // namespace
}  // namespace lumbatec
