/*
 * Checks DisplayList: the palette behind colour indices 0 to 15, AddBar's solid fill with a black
 * outline, and DumpDisplayList's text form. The dump writes the box, the background colour and the
 * hatch period, then each item in insertion order with four decimals. A list built without
 * MakeBlankBox has no background, and its dump says so.
 */
#include "presentation/display_list.h"

#include <gtest/gtest.h>

namespace lumbatec {
namespace {

TEST(DisplayList, PaletteHoldsTheClassicColours) {
  struct Case {
    int index;
    Rgb rgb;
  };
  // Only the indices with fixed classic values are listed; the others are not checked here.
  const Case cases[] = {
      {0, {0, 0, 0}},      {2, {0, 128, 0}},    {3, {0, 128, 128}},  {4, {128, 0, 0}},
      {6, {128, 128, 0}},  {9, {0, 0, 255}},    {10, {0, 255, 0}},   {11, {0, 255, 255}},
      {12, {255, 0, 0}},   {14, {255, 255, 0}}, {15, {255, 255, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(PaletteColour(c.index), c.rgb) << "index " << c.index;
}

TEST(DisplayList, PaletteIndexOutsideTheTableIsBlack) {
  // Indices outside 0 to 15 fall back to black rather than failing.
  EXPECT_EQ(PaletteColour(-1), (Rgb{0, 0, 0}));
  EXPECT_EQ(PaletteColour(16), (Rgb{0, 0, 0}));
}

TEST(DisplayList, BarIsFilledWithItsColourAndOutlinedInBlack) {
  DisplayList list;
  list.AddBar({0, 5}, {120, 40}, kLightRed);
  ASSERT_EQ(list.items.size(), 1u);
  const RectItem& bar = std::get<RectItem>(list.items[0]);
  EXPECT_EQ(bar.fill, FillMode::Solid);
  EXPECT_EQ(bar.fillColour, kLightRed);
  EXPECT_EQ(bar.outline, kBlack);
}

TEST(DisplayList, DumpWritesEveryItemInOrderWithFourDecimals) {
  // MakeBlankBox sets the scale box and a white background, which dumps as index 15.
  DisplayList list = MakeBlankBox({-1, -2, 7000, 100});
  list.hatchPeriod = 80;
  list.AddLine({0, 50}, {7000, 50});
  list.AddBar({0, 5}, {1234.56789, 40}, kLightGreen);
  list.AddRect(RectItem{{-0.00001, 1}, {2, 3}, FillMode::DiagCross, kBlack, std::nullopt});
  list.AddRect(RectItem{{1, 1}, {2, 2}});
  list.AddCircle({1.4, 2.6}, 0.05, kLightBlue);
  list.AddText(
      TextItem{{2000, 150}, "腰部椎間板圧迫力Fc ", HAlign::Right, -0.5, 200, "IPAGothic"});
  // 1234.56789 rounds to 1234.5679 and -0.00001 prints as 0.0000 with no sign; a rect without a
  // fill reads fill none, and one with a nullopt outline reads outline none.
  EXPECT_EQ(DumpDisplayList(list),
            "box -1.0000 -2.0000 7000.0000 100.0000\n"
            "background 15\n"
            "hatch 80.0000\n"
            "line 0.0000 50.0000 7000.0000 50.0000 colour 0\n"
            "rect 0.0000 5.0000 1234.5679 40.0000 fill solid 10 outline 0\n"
            "rect 0.0000 1.0000 2.0000 3.0000 fill diagcross 0 outline none\n"
            "rect 1.0000 1.0000 2.0000 2.0000 fill none outline 0\n"
            "circle 1.4000 2.6000 r 0.0500 colour 9\n"
            "text 2000.0000 150.0000 align right vshift -0.5000 size 200.0000 font \"IPAGothic\" "
            "colour 0 \"腰部椎間板圧迫力Fc \"\n");
}

TEST(DisplayList, DumpOfAListWithoutBackgroundSaysSo) {
  DisplayList list;
  // Setting only the scale leaves the list with no background.
  list.scale = {0, 0, 2.8, 2.8};
  EXPECT_EQ(DumpDisplayList(list), "box 0.0000 0.0000 2.8000 2.8000\nbackground none\n");
}

}  // namespace
}  // namespace lumbatec
