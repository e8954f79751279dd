/*
 * Tests the code page 932 codec in both directions, using the Windows variant of the table. Each
 * round-trip case must decode to its UTF-8 text and encode back to the same bytes. Encoding also
 * maps several Unicode look-alikes onto those bytes, and refuses anything else with a message that
 * names the character and its code point. Decoding refuses bytes the code page lacks and gives the
 * 1-based byte position. CheckStorableName adds the refusal of double quotes and line breaks.
 */
#include "workbook/text_codec.h"

#include <gtest/gtest.h>

namespace lumbatec {
namespace {

// One pair of equivalent texts, as UTF-8 and as code page 932 bytes.
struct CodecCase {
  const char* utf8;
  const char* cp932;
};

// Windows' table: 0x8160 is the full-width tilde, 0x5C and 0x7E stay ASCII, a second byte may
// be 0x5C ("表", "ソ"), half-width katakana are single bytes.
const CodecCase kRoundTrips[] = {
    {"Lumbatec2.5", "Lumbatec2.5"},
    {"(0～1)", "(0\x81\x60" "1)"},
    {"表示ソ", "\x95\x5C\x8E\xA6\x83\x5C"},
    {"ﾃｽﾄ", "\xC3\xBD\xC4"},
    {"C:\\data~", "C:\\data~"},
    {"－∥―￠￡￢", "\x81\x7C\x81\x61\x81\x5C\x81\x91\x81\x92\x81\xCA"},
    {"", ""},
};

// Each case is checked both ways, so a table entry that decodes but encodes differently fails.
TEST(TextCodec, DecodesAndEncodesWithTheWindowsTable) {
  for (const CodecCase& c : kRoundTrips) {
    auto decoded = DecodeCp932(c.cp932);
    ASSERT_TRUE(decoded.IsOk()) << decoded.Message();
    EXPECT_EQ(decoded.Value(), c.utf8);
    auto encoded = EncodeCp932(c.utf8);
    ASSERT_TRUE(encoded.IsOk()) << encoded.Message();
    EXPECT_EQ(encoded.Value(), c.cp932);
  }
}

// These characters encode to the same bytes as the round-trip set above, so encoding is
// many-to-one. Decoding those bytes gives back the round-trip forms, not these.
TEST(TextCodec, EncodeMapsTheUsualLookAlikes) {
  auto encoded = EncodeCp932("〜−‖—¢£¬");
  ASSERT_TRUE(encoded.IsOk()) << encoded.Message();
  EXPECT_EQ(encoded.Value(), "\x81\x60\x81\x7C\x81\x61\x81\x5C\x81\x91\x81\x92\x81\xCA");
}

// The refusal names the character and its code point in at least four hex digits, using five when
// needed, as for U+1F600.
TEST(TextCodec, EncodeRefusesOtherCharactersAndNamesThem) {
  for (const char* text : {"caf\xC3\xA9", "¥100", "a😀b"}) {
    auto encoded = EncodeCp932(text);
    EXPECT_FALSE(encoded.IsOk()) << text;
  }
  auto encoded = EncodeCp932("caf\xC3\xA9");
  EXPECT_EQ(encoded.Message(), "「é」（U+00E9）は Shift-JIS（コードページ932）で保存できない文字です。");
  EXPECT_NE(EncodeCp932("a😀b").Message().find("U+1F600"), std::string::npos);
}

TEST(TextCodec, EncodeRefusesInvalidUtf8) {
  EXPECT_FALSE(EncodeCp932("\xFF\xFE").IsOk());
}

// The position counts bytes, not characters: after a two-byte character, a bad byte is still
// reported as the third.
TEST(TextCodec, DecodeRefusesBytesTheCodePageLacksAndSaysWhere) {
  const char* cases[] = {"ab\x80", "\xA0", "x\xFD", "abc\x81", "\x81\x20", "\xEF\x40"};
  for (const char* bytes : cases) EXPECT_FALSE(DecodeCp932(bytes).IsOk()) << bytes;
  EXPECT_EQ(DecodeCp932("ab\x80").Message(),
            "Shift-JIS（コードページ932）として読めないバイトがあります（3バイト目）。");
  EXPECT_NE(DecodeCp932("\x95\x5C\xFD").Message().find("3バイト目"), std::string::npos);
}

// A comma is allowed and the empty name is allowed. A wave dash passes because encoding maps it.
// Quotes and line breaks are refused because the field and line splitting in text_lines would cut
// the name there.
TEST(TextCodec, StorableNamesAreEncodableWithoutQuotesOrLineBreaks) {
  EXPECT_TRUE(CheckStorableName("箱の持ち上げ, 床から").IsOk());
  EXPECT_TRUE(CheckStorableName("波〜ダッシュ").IsOk());  // stored as ～
  EXPECT_TRUE(CheckStorableName("").IsOk());
  EXPECT_EQ(CheckStorableName("say \"hi\"").Message(),
            "名前に二重引用符（\"）は使えません。別の文字に置き換えてください。");
  EXPECT_EQ(CheckStorableName("two\nlines").Message(), "名前に改行は使えません。");
  EXPECT_EQ(CheckStorableName("café").Message(),
            "名前の「é」（U+00E9）は Shift-JIS（コードページ932）で保存できない文字です。"
            "別の文字に置き換えてください。");
}

}  // namespace
}  // namespace lumbatec
