// The table of a comparison of two sets: every input and every result of set A and set B,
// the difference B - A and the change in per cent of A, improvements in green and
// worsenings in red, each also named by a word ("改善", "悪化") for readers without colour.
#pragma once

#include <string>
#include <vector>

#include "model/parameter_set.h"
#include "presentation/display_list.h"

namespace lumbatec {

// How B's value compares with A's for the worker: lower is better for forces, friction,
// moments and %MVC (by magnitude), higher for acceptance and holding time; the centre of
// gravity, the limits and the inputs are not judged. Values that show the same digits are
// unchanged.
enum class Change { None, Better, Worse };

struct ComparisonRow {
  std::string caption;
  std::string a;           // A's value as shown
  std::string b;
  std::string difference;  // B - A with its sign; empty when the values are not numbers
  std::string percent;     // the change in per cent of A; empty also when A shows zero
  Change change = Change::None;
  bool section = false;    // a heading row ("入力", "計算結果"): caption only
};

// Rows of the 18 inputs (lengths in cm, codes as words) and of the 59 results.
std::vector<ComparisonRow> MakeComparisonRows(const ParameterSet& a, const ParameterSet& b);

// Green (dark, readable as text) for better, light red for worse, black otherwise.
int ChangeColour(Change change);
// "改善", "悪化" or empty.
std::string ChangeWord(Change change);

// The table on pages of width × height page units, the header on every page; as many pages
// as the rows need.
std::vector<DisplayList> MakeComparisonTablePages(const std::vector<ComparisonRow>& rows,
                                                  const std::string& nameA,
                                                  const std::string& nameB, double width,
                                                  double height, double fontSize);

}  // namespace lumbatec
