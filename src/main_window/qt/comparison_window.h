// The window "比較": two sets side by side (the working set or stored sets), their figures,
// force bars and joint charts on common scales and the table of every input and result with
// the change from A to B. It follows the main window and prints or saves its pages as PDF.
#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "presentation/comparison.h"

class QComboBox;
class QLabel;
class QScrollArea;

namespace lumbatec {

class ChartWidget;
class MainWindow;

class ComparisonWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ComparisonWindow(MainWindow& main);

  // Choice 0 is the working set, k the stored set k.
  void Choose(int a, int b);
  // The pages for a page width in page units (A4 portrait); empty when a set cannot be
  // calculated.
  std::vector<DisplayList> Pages(double width) const;
  std::string ExportPdf(const std::string& path) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Follow();
  void Recalculate();
  void FitPages();
  void Print();
  void Export();

  MainWindow& main_;
  int a_ = 0;
  int b_ = 0;
  std::optional<ComparedSet> setA_;
  std::optional<ComparedSet> setB_;
  QComboBox* boxA_;
  QComboBox* boxB_;
  QLabel* status_;
  QScrollArea* scroll_;
  ChartWidget* pages_;
};

}  // namespace lumbatec
