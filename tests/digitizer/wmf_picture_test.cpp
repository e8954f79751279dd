/*
 * Builds a placeable metafile with WmfTestFile and checks what ReadWmf makes of it. The drawing
 * creates a pen, a brush and a font, selects them by object index, then draws a rectangle, a line,
 * a polygon and a text. The tests check the picture's size at 96 dots per inch, each shape's
 * points and the pen, brush, font and colour current when it was drawn. They also check that
 * empty, foreign, cut-off and malformed input fails or is skipped without yielding extra shapes.
 */
#include "digitizer/wmf_picture.h"

#include <gtest/gtest.h>

#include "wmf_test_file.h"

namespace lumbatec {
namespace {

// "荷物" in code page 932, and the face "ＭＳ ゴシック".
const std::string kLoadText = "\x89\xd7\x95\xa8";
const std::string kGothic = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";

// Objects take table indexes in the order they are created, so the font, created third, is
// selected as 2.
std::string Drawing() {
  WmfTestFile f(1440, 720, 1440);  // one inch by half an inch
  std::string pen = std::string("\0\0\x1e\0\0\0", 6) + WmfTestFile::Colour(255, 0, 0);
  f.Raw(0x02FA, pen);  // red pen, width 30
  f.Raw(0x02FC, std::string("\0\0", 2) + WmfTestFile::Colour(0, 0, 255) + std::string("\0\0", 2));
  f.Record(0x012D, {0}).Record(0x012D, {1});              // select both
  f.Record(0x041B, {600, 700, 100, 200});                 // rectangle
  f.Record(0x0214, {50, 10}).Record(0x0213, {60, 1400});  // move, line
  f.Record(0x0324, {3, 0, 0, 100, 0, 50, 80});            // triangle
  f.Font(-120, 128, kGothic).Record(0x012D, {2});
  f.Raw(0x0209, WmfTestFile::Colour(0, 128, 0));
  f.ExtTextOut(300, 400, kLoadText);
  f.Record(0x01F0, {0});  // delete the pen
  return f.Bytes();
}

// 1440 × 720 units at 1440 units per inch is 1 × 0.5 inch, which is 96 × 48 pixels at 96 dots per
// inch.
TEST(ReadWmf, PlaceableBoundsGiveTheSizeAtNinetySixDotsPerInch) {
  const Result<WmfPicture> read = ReadWmf(Drawing());
  ASSERT_TRUE(read.IsOk()) << read.Message();
  const WmfPicture& p = read.Value();
  EXPECT_EQ(96, p.pixelWidth);
  EXPECT_EQ(48, p.pixelHeight);
  EXPECT_EQ(0, p.left);
  EXPECT_EQ(1440, p.width);
  EXPECT_EQ(720, p.height);
}

TEST(ReadWmf, ShapesCarryTheSelectedPenBrushAndFontWithJapaneseText) {
  const WmfPicture p = ReadWmf(Drawing()).Value();
  ASSERT_EQ(4u, p.shapes.size());
  const WmfShape& rect = p.shapes[0];
  EXPECT_EQ(WmfShapeKind::Rectangle, rect.kind);
  // The rectangle's parameters {600, 700, 100, 200} come out as corners (200, 100) and (700, 600),
  // so the record lists bottom, right, top, left.
  EXPECT_EQ(200, rect.points[0].x);
  EXPECT_EQ(100, rect.points[0].y);
  EXPECT_EQ(700, rect.points[1].x);
  EXPECT_EQ(600, rect.points[1].y);
  EXPECT_EQ((WmfColour{255, 0, 0}), rect.pen.colour);
  EXPECT_EQ(30, rect.pen.width);
  EXPECT_EQ((WmfColour{0, 0, 255}), rect.brush.colour);
  EXPECT_EQ(WmfShapeKind::Polyline, p.shapes[1].kind);
  EXPECT_EQ(1400, p.shapes[1].points[1].x);
  EXPECT_EQ(3u, p.shapes[2].points.size());
  const WmfShape& text = p.shapes[3];
  EXPECT_EQ(WmfShapeKind::Text, text.kind);
  EXPECT_EQ("荷物", text.text.utf8);
  EXPECT_EQ("ＭＳ ゴシック", text.text.font.face);
  // A font height of -120 is read as 120.
  EXPECT_EQ(120, text.text.font.height);
  EXPECT_EQ((WmfColour{0, 128, 0}), text.text.colour);
  EXPECT_EQ(300, text.points[0].x);
}

TEST(ReadWmf, NotAMetafileFailsAndCutFilesKeepWhatTheyHold) {
  EXPECT_FALSE(ReadWmf("").IsOk());
  EXPECT_FALSE(ReadWmf("BM this is a bitmap").IsOk());
  const std::string whole = Drawing();
  // Every prefix of the file either fails or holds no more than the four shapes of the whole.
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    const Result<WmfPicture> read = ReadWmf(whole.substr(0, cut));
    if (read.IsOk()) EXPECT_LE(read.Value().shapes.size(), 4u);
  }
  // Records that claim more words than the file holds, or an object index beyond the
  // table, are skipped.
  WmfTestFile f(100, 100, 96, 1);
  f.Record(0x012D, {7}).Record(0x01F0, {9});
  f.Raw(0x0324, std::string("\xff\x7f", 2));
  EXPECT_TRUE(ReadWmf(f.Bytes()).Value().shapes.empty());
}

}  // namespace
}  // namespace lumbatec
