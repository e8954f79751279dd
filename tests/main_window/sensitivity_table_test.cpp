/*
 * Checks how a sensitivity row becomes the text cells of a table, and that the drawn table keeps
 * the rows' order. A row's cells are the field caption, its value, and the signed Fc changes for a
 * click up and a click down to one decimal. The last cell is the better click, or "下がらない" when
 * neither lowers Fc visibly. The table test scans the display list's text items for captions and
 * for the green colour.
 */
#include "main_window/sensitivity_table.h"

#include <gtest/gtest.h>

#include "main_window_fixture.h"

namespace lumbatec {
namespace {

TEST(SensitivityCells, ChangesWithSignsAndTheHelpfulClick) {
  // -123.44 rounds to -123.4 and is the larger decrease, so the down arrow with a step of 1 is
  // named.
  SensitivityRow lw{Field::Lw, 20, 123.45, -123.44};
  EXPECT_EQ((std::array<std::string, kSensitivityColumns>{"荷物重量または力Lw(kg)", "20", "+123.5",
                                                          "-123.4", "▼ 1 下げる"}),
            SensitivityCells(lw));
  SensitivityRow age{Field::Age, 100, std::nullopt, 2.0};
  EXPECT_EQ("—", SensitivityCells(age)[2]);
  EXPECT_EQ("下がらない", SensitivityCells(age)[4]);
  SensitivityRow rh{Field::Rh, 100, 0.0, 0.0};
  EXPECT_EQ("0.0", SensitivityCells(rh)[2]);
  EXPECT_EQ("下がらない", SensitivityCells(rh)[4]);
  SensitivityRow t{Field::T, 40, -0.04, 0.3};
  EXPECT_EQ("下がらない", SensitivityCells(t)[4]);  // shows as 0.0: no decrease to speak of
}

// The rows appear top to bottom in the order CalcSensitivity sorted them, the helpful
// clicks in green.
TEST(SensitivityTable, RowsInTheirSortedOrder) {
  Window w;
  const std::vector<SensitivityRow> rows = CalcSensitivity({w.s.form, w.s.model});
  const DisplayList list = MakeSensitivityTable(rows, w.s.model.working.results.Fc, 600, 12);
  std::vector<std::pair<double, std::string>> captions;
  int green = 0, helpful = 0;
  for (const Primitive& p : list.items) {
    const auto* t = std::get_if<TextItem>(&p);
    if (!t) continue;
    for (const SensitivityRow& row : rows) {
      if (t->text == FieldCaption(row.field)) captions.push_back({t->anchor.y, t->text});
    }
    green += t->colour == kGreen;
  }
  // A row counts as helpful when its best change is -0.05 or lower, the first value that still
  // rounds to a visible decrease. The count of green texts must equal the count of such rows.
  for (const SensitivityRow& row : rows) helpful += *row.BestChange() <= -0.05;
  ASSERT_EQ(rows.size(), captions.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(FieldCaption(rows[i].field), captions[i].second);
    if (i > 0) {
      // Captions were gathered in display-list order, so rising y shows each row drawn below the
      // one before.
      EXPECT_GT(captions[i].first, captions[i - 1].first);
    }
  }
  EXPECT_GT(helpful, 0);
  EXPECT_EQ(helpful, green);
}

}  // namespace
}  // namespace lumbatec
