/*
 * Tests the line and field splitting used for reading text files: lines end at CRLF, LF or a lone
 * CR, and fields are split at commas outside double quotes. Unquoted fields are trimmed of spaces,
 * while quoted fields keep their inner text exactly.
 */
#include "workbook/text_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace lumbatec {
namespace {

using Lines = std::vector<std::string_view>;

TEST(TextLines, LinesEndWithCrLfLfOrALoneCr) {
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb"), (Lines{"a", "b"}));
  // A CR followed by CRLF counts as two endings, which leaves one empty line. A final ending adds
  // no empty line after it.
  EXPECT_EQ(SplitLines("a\rb\r\n\r\n"), (Lines{"a", "b", ""}));
  EXPECT_EQ(SplitLines(""), Lines{});
  EXPECT_EQ(SplitLines("\r\n"), Lines{""});
}

// Renders each field as its text, prefixed with "q:" when it was quoted, so one comparison checks
// both.
std::vector<std::string> Texts(std::string_view line) {
  std::vector<CsvField> fields;
  SplitFields(line, fields);
  std::vector<std::string> texts;
  for (const CsvField& f : fields) texts.push_back((f.quoted ? "q:" : "") + std::string(f.text));
  return texts;
}

using Texts_ = std::vector<std::string>;

// An empty line still has one empty field, and each comma adds a field. An unclosed quote runs to
// the end of the line, commas included.
TEST(TextLines, FieldsAreSplitAtCommasOutsideQuotes) {
  EXPECT_EQ(Texts("\"A,B,C\", 2 ,-.25 ,L"), (Texts_{"q:A,B,C", "2", "-.25", "L"}));
  EXPECT_EQ(Texts(" \" padded \" ,x"), (Texts_{"q: padded ", "x"}));
  EXPECT_EQ(Texts("\"name\"junk,1"), (Texts_{"q:name", "1"}));  // text after the quote is dropped
  EXPECT_EQ(Texts("\"open, never closed"), (Texts_{"q:open, never closed"}));
  EXPECT_EQ(Texts(""), (Texts_{""}));
  EXPECT_EQ(Texts("a,"), (Texts_{"a", ""}));
  EXPECT_EQ(Texts(",,"), (Texts_{"", "", ""}));
  EXPECT_EQ(FirstField("\"Lumbatec2.5\",x").text, "Lumbatec2.5");
  EXPECT_EQ(FirstField("Lumbatec2.5").text, "Lumbatec2.5");
}

}  // namespace
}  // namespace lumbatec
