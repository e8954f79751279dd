/*
 * Turns sensitivity rows into a table drawn as a display list. SensitivityCells formats one row's
 * five texts. Change and Lowers judge a change by its one-decimal text, so the sign shown, the
 * arrow chosen and the green colour all agree. MakeSensitivityTable lays out a caption, a header,
 * a rule and one line per row, in the order the rows are given.
 */
#include "main_window/sensitivity_table.h"

#include "model/number_text.h"
#include "presentation/number_format.h"
#include "presentation/what_if_chart.h"

namespace lumbatec {
namespace {

constexpr char kNoClick[] = "—";

// Fc's change as shown: one decimal, with "+" before a rise only when it does not round to "0.0".
// So 12.34 gives "+12.3" and 0.04 gives "0.0".
std::string Change(const std::optional<double>& change) {
  if (!change) return kNoClick;
  const std::string text = FormatFixed(*change, 1);
  return *change > 0 && text != "0.0" ? "+" + text : text;
}

// A change that shows as a decrease of at least 0.1 N.
bool Lowers(const std::optional<double>& change) {
  return change && FormatFixed(*change, 1) != "0.0" && *change < 0;
}

}  // namespace

std::array<std::string, kSensitivityColumns> SensitivityCells(const SensitivityRow& row) {
  // No direction means neither click is possible. A direction whose change does not lower Fc by a
  // shown 0.1 N gets "下がらない" rather than an arrow.
  std::string best = kNoClick;
  if (const std::optional<SpinDirection> d = row.BestDirection()) {
    const std::optional<double> change = *d == SpinDirection::Up ? row.upFc : row.downFc;
    if (Lowers(change)) {
      best = *d == SpinDirection::Up ? "▲ 1 上げる" : "▼ 1 下げる";
    } else {
      best = "下がらない";
    }
  }
  return {FieldCaption(row.field), FormatShortest(row.value), Change(row.upFc),
          Change(row.downFc), best};
}

DisplayList MakeSensitivityTable(const std::vector<SensitivityRow>& rows, double fcNow,
                                 double width, double fontSize) {
  const double line = fontSize * 1.4;
  // The height holds the caption, the header, one line per row and one spare line, each 1.4 font
  // sizes high: eight rows make 11 lines.
  DisplayList list = MakeBlankBox({0, 0, width, line * (rows.size() + 3)});
  // Column anchors as fractions of the width. The three numeric columns are right-aligned at their
  // x, and the last text column starts just after the down column.
  const double x[kSensitivityColumns] = {fontSize, width * 0.42, width * 0.58, width * 0.74,
                                         width * 0.78};
  const HAlign align[kSensitivityColumns] = {HAlign::Left, HAlign::Right, HAlign::Right,
                                             HAlign::Right, HAlign::Left};
  double y = fontSize * 0.4;
  list.AddText({{fontSize, y},
                "スピンボタン 1 回で Fc (現在 " + FormatFixed(fcNow, 1) +
                    " N) がどれだけ変わるか: Fc を下げる操作の効果が大きい順",
                HAlign::Left, 0, fontSize, ""});
  y += line;
  const std::array<std::string, kSensitivityColumns> header = {"入力", "現在値", "1 上げる (N)",
                                                              "1 下げる (N)", "効果のある操作"};
  for (int c = 0; c < kSensitivityColumns; ++c) {
    list.AddText({{x[c], y}, header[c], align[c], 0, fontSize, ""});
  }
  y += line;
  // The rule sits 0.15 line above the first row's baseline, under the header.
  list.AddLine({fontSize, y - line * 0.15}, {width - fontSize, y - line * 0.15});
  for (const SensitivityRow& row : rows) {
    const std::array<std::string, kSensitivityColumns> cells = SensitivityCells(row);
    // BestChange is the change of BestDirection's click, so the green falls exactly on the rows
    // whose last cell shows an arrow.
    const bool helps = Lowers(row.BestChange());
    for (int c = 0; c < kSensitivityColumns; ++c) {
      const bool green = helps && c == kSensitivityColumns - 1;
      list.AddText({{x[c], y}, cells[c], align[c], 0, fontSize, "", green ? kGreen : kBlack});
    }
    y += line;
  }
  return list;
}

}  // namespace lumbatec
