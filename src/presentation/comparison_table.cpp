/*
 * Builds the rows of a two-set comparison and lays them out on pages. MakeComparisonRows adds a
 * heading, the inputs as numbers or words, another heading and one row per result. NumberRow
 * formats both values, the signed difference and the per-cent change, and judges the change
 * through BetterOf. It compares the digits as shown rather than the raw values.
 * MakeComparisonTablePages flows the rows down the pages, repeating the header whenever the next
 * row would cross the bottom margin, and colours the judged columns.
 */
#include "presentation/comparison_table.h"

#include <cmath>

#include "model/input_form.h"
#include "presentation/chart_quantity.h"
#include "presentation/number_format.h"

namespace lumbatec {
namespace {

enum class Better { Neither, Lower, Higher };

// Result groups by index: the first eleven, then moments, acceptance, %MVC and holding time.
Better BetterOf(int result) {
  // The boundaries 22, 34 and 46 are the last indices of the groups starting at 11, 23 and 35.
  if (result <= 6) return Better::Lower;      // Fc, Fs, Fm, Fmab, Fcnk, Fmnk, Frc
  if (result <= 10) return Better::Neither;   // ACGx, ACGWy, FcLim, FmLim
  if (result <= 22) return Better::Lower;     // moments
  if (result <= 34) return Better::Higher;    // acceptance
  if (result <= 46) return Better::Lower;     // %MVC
  return Better::Higher;                      // holding time
}

int DecimalsOf(int result) {
  if (result == 6 || result == 7) return 3;   // Frc, ACGx
  if (result >= 23 && result <= 34) return 3; // acceptance 0..1
  // Every other result shows one decimal; inputs pass -1 instead and are trimmed.
  return 1;
}

// The number without trailing zeros (170, 97.5), rounded to two decimals.
std::string Trimmed(double v) {
  // The value is formatted with two decimals, then trailing zeros and a bare point are stripped:
  // 170.00 becomes "170" and 97.50 becomes "97.5".
  std::string text = FormatFixed(v, 2);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// With a plus sign when positive and not shown as zero; decimals < 0: trimmed.
std::string Signed(double v, int decimals) {
  const std::string text = decimals < 0 ? Trimmed(v) : FormatFixed(v, decimals);
  // There is no plus when every character is a minus, zero or point, that is when the value shows
  // as zero. Negatives carry their own minus. At one decimal, 2.5 gives "+2.5" and 0.04 gives
  // "0.0".
  return text.find_first_not_of("-0.") == std::string::npos || v < 0 ? text : "+" + text;
}

ComparisonRow CaptionRow(std::string caption, bool section = false) {
  ComparisonRow row;
  row.caption = std::move(caption);
  row.section = section;
  return row;
}

ComparisonRow NumberRow(std::string caption, double a, double b, int decimals, Better better) {
  ComparisonRow row = CaptionRow(std::move(caption));
  // decimals < 0 (the inputs) trims the values and the difference. The per-cent test and the
  // magnitude comparison then use two decimals.
  row.a = decimals < 0 ? Trimmed(a) : FormatFixed(a, decimals);
  row.b = decimals < 0 ? Trimmed(b) : FormatFixed(b, decimals);
  const int shown = decimals < 0 ? 2 : decimals;
  row.difference = decimals < 0 ? Signed(b - a, -1) : Signed(b - a, shown);
  // Per cent is given only when A does not print as zero and both values are finite: A 200, B 150
  // gives "-25.0%".
  if (FormatFixed(a, shown) != FormatFixed(0, shown) && std::isfinite(a) && std::isfinite(b)) {
    row.percent = Signed((b - a) / std::abs(a) * 100, 1) + "%";
  }
  // Equal shown strings mean no change, whatever the raw difference.
  if (row.a == row.b || better == Better::Neither) return row;
  if (better == Better::Lower && FormatFixed(std::abs(a), shown) == FormatFixed(std::abs(b), shown)) {
    return row;  // the same magnitude the other way round
  }
  // Lower-is-better compares magnitudes, so a moment going from −30 to 20 counts as better.
  // Higher-is-better compares signed values.
  const bool lower = std::abs(b) < std::abs(a);
  const bool higher = b > a;
  row.change = (better == Better::Lower ? lower : higher) ? Change::Better : Change::Worse;
  return row;
}

ComparisonRow WordRow(std::string caption, std::string a, std::string b) {
  ComparisonRow row = CaptionRow(std::move(caption));
  row.a = std::move(a);
  row.b = std::move(b);
  return row;
}

std::string EntryOf(const std::vector<std::string>& entries, double code) {
  // Codes are held as doubles and rounded to the nearest index. An index outside the list prints
  // the code itself.
  const long i = std::lround(code);
  return i >= 0 && i < static_cast<long>(entries.size()) ? entries[i] : FormatFixed(code, 0);
}

void AddInputRows(std::vector<ComparisonRow>& rows, const ParameterSet& a, const ParameterSet& b) {
  // Each input is read from both sets through a pointer to member. A factor of 100 turns lengths
  // in m into cm, and inputs are never judged.
  const auto number = [&](const char* caption, double ParameterSet::*f, double factor = 1) {
    rows.push_back(NumberRow(caption, a.*f * factor, b.*f * factor, -1, Better::Neither));
  };
  // Any Sex other than 1 shows the second word; Stnd and BackRest work the same way.
  rows.push_back(WordRow("性別", a.Sex == 1 ? "男性" : "女性", b.Sex == 1 ? "男性" : "女性"));
  number("年齢(歳)", &ParameterSet::Age);
  number("身長Ht(cm)", &ParameterSet::Ht, 100);
  number("体重Bw(kg)", &ParameterSet::Bw);
  rows.push_back(WordRow("立位・座位", a.Stnd == 1 ? "立位" : "座位", b.Stnd == 1 ? "立位" : "座位"));
  rows.push_back(WordRow("背もたれ", a.BackRest == 1 ? "使用" : "未使用",
                         b.BackRest == 1 ? "使用" : "未使用"));
  number("頸前傾角Nk(度)", &ParameterSet::Nk);
  number("体幹前傾角T(度)", &ParameterSet::T);
  number("腰屈曲角Rh(度)", &ParameterSet::Rh);
  number("膝屈曲角K(度)", &ParameterSet::K);
  number("足屈曲角V(度)", &ParameterSet::V);
  number("荷物重量または力Lw(kg)", &ParameterSet::Lw);
  number("荷物との水平距離Ld(cm)", &ParameterSet::Ld, 100);
  number("荷物の高さLh(cm)", &ParameterSet::Lh, 100);
  number("力の向きLa(度)", &ParameterSet::La);
  number("背筋力Lmax(kg)", &ParameterSet::Lmax);
  rows.push_back(WordRow("第１接地点", EntryOf(FirstContactEntries(), a.GPoint1),
                         EntryOf(FirstContactEntries(), b.GPoint1)));
  rows.push_back(WordRow("第２接地点", EntryOf(SecondContactEntries(), a.GPoint2),
                         EntryOf(SecondContactEntries(), b.GPoint2)));
}

}  // namespace

std::vector<ComparisonRow> MakeComparisonRows(const ParameterSet& a, const ParameterSet& b) {
  std::vector<ComparisonRow> rows;
  rows.push_back(CaptionRow("入力", true));
  AddInputRows(rows, a, b);
  rows.push_back(CaptionRow("計算結果", true));
  for (int i = 0; i < kResultCount; ++i) {
    rows.push_back(NumberRow(ResultCaption(i), ResultValue(a.results, i), ResultValue(b.results, i),
                             DecimalsOf(i), BetterOf(i)));
  }
  return rows;
}

int ChangeColour(Change change) {
  switch (change) {
    case Change::Better: return kGreen;
    case Change::Worse: return kLightRed;
    case Change::None: break;
  }
  return kBlack;
}

std::string ChangeWord(Change change) {
  switch (change) {
    case Change::Better: return "改善";
    case Change::Worse: return "悪化";
    case Change::None: break;
  }
  return "";
}

std::vector<DisplayList> MakeComparisonTablePages(const std::vector<ComparisonRow>& rows,
                                                  const std::string& nameA,
                                                  const std::string& nameB, double width,
                                                  double height, double fontSize) {
  // Rows are 1.35 font sizes apart. With fontSize 11.2 (the comparison's 14 × 0.8), line is 15.12
  // and margin 22.4.
  const double line = fontSize * 1.35;
  const double margin = fontSize * 2;
  // Right edges of the number columns and the left edge of the word column.
  const double colA = width * 0.56, colB = width * 0.67, colDiff = width * 0.78,
               colPct = width * 0.88, colWord = width * 0.9;
  std::vector<DisplayList> pages;
  // Starting at the full height forces a new page before the first row, so pages.back() exists
  // whenever text is added.
  double y = height;
  const auto text = [&](double x, const std::string& s, HAlign align, int colour = kBlack) {
    pages.back().AddText({{x, y}, s, align, 0, fontSize, "", colour});
  };
  for (const ComparisonRow& row : rows) {
    // A row goes on the current page while its bottom stays above height − margin. At 1414 high
    // the header ends at y 60.2, leaving room for about 88 rows.
    if (y + line > height - margin) {
      pages.push_back(MakeBlankBox({0, 0, width, height}));
      y = margin;
      text(margin, "比較表  A: " + nameA + "  →  B: " + nameB, HAlign::Left);
      y += line * 1.5;
      text(margin, "項目", HAlign::Left);
      text(colA, "A", HAlign::Right);
      text(colB, "B", HAlign::Right);
      text(colDiff, "差 (B−A)", HAlign::Right);
      text(colPct, "変化率", HAlign::Right);
      text(colWord, "判定", HAlign::Left);
      y += line;
      // The rule is drawn under the column headings, spanning the page between the margins.
      pages.back().AddLine({margin, y - line * 0.1}, {width - margin, y - line * 0.1});
    }
    if (row.section) {
      // Headings get an extra 0.3 line of space above them.
      y += line * 0.3;
      text(margin, "【" + row.caption + "】", HAlign::Left);
    } else {
      // Only the difference, per cent and word carry the judgement's colour; caption and values
      // use the default black.
      const int colour = ChangeColour(row.change);
      text(margin, row.caption, HAlign::Left);
      text(colA, row.a, HAlign::Right);
      text(colB, row.b, HAlign::Right);
      text(colDiff, row.difference, HAlign::Right, colour);
      text(colPct, row.percent, HAlign::Right, colour);
      text(colWord, ChangeWord(row.change), HAlign::Left, colour);
    }
    y += line;
  }
  return pages;
}

}  // namespace lumbatec
