// Two sets side by side for a report: their posture figures on one scale, the force bars
// and the joint charts of the main window on one common scale each, and the table of every
// input and result with the change from A to B. Pages of display lists, for the screen, the
// printer and PDF alike.
#pragma once

#include <string>
#include <vector>

#include "presentation/comparison_table.h"
#include "presentation/posture_figure.h"
#include "presentation/result_graphs.h"

namespace lumbatec {

struct ComparedSet {
  std::string name;       // the stored name, or what the working set is called
  ParameterSet set;       // inputs as the working set holds them (lengths in m) and results
  PostureFigure figure;   // as picPS shows it
};

struct ComparisonOptions {
  GraphMode mode = GraphMode::Acceptance;  // what the second joint chart shows
  int compressionCriterion = 1;
  double width = 1000;    // page units; A4 portrait is 1000 × 1414
  double height = 1414;
  double fontSize = 14;
};

// The common scales: the larger force scale W and the larger moment scale of the two.
double CommonForceScale(const Results& a, const Results& b);
double CommonMomentScale(const Results& a, const Results& b);

// The page of pictures: names, the two figures, the force bars and the joint charts.
DisplayList MakeComparisonGraphics(const ComparedSet& a, const ComparedSet& b,
                                   const ComparisonOptions& options);

// The picture page followed by the pages of the table.
std::vector<DisplayList> MakeComparisonPages(const ComparedSet& a, const ComparedSet& b,
                                             const ComparisonOptions& options);

}  // namespace lumbatec
