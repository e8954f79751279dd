// The window "感度分析": results of the working set over the range of one input, the other
// inputs held, and the table of how much Fc one click of each input's spin arrows changes.
// It follows the working set; the curves export as PNG and PDF.
#pragma once

#include <QWidget>

#include <vector>

#include "main_window/what_if_sweep.h"

class QComboBox;
class QDoubleSpinBox;
class QListWidget;

namespace lumbatec {

class ChartWidget;
class MainWindow;

class WhatIfWindow : public QWidget {
  Q_OBJECT
 public:
  explicit WhatIfWindow(MainWindow& main);

  // The input to vary (its range becomes the control's) and the range and step.
  void ChooseInput(Field field);
  void SetRange(double from, double to, double step);
  // The results to plot, by their index in ChartQuantities().
  void ChooseResults(const std::vector<int>& quantities);

  const std::vector<WhatIfPoint>& Curve() const { return curve_; }
  const std::vector<SensitivityRow>& Sensitivity() const { return sensitivity_; }
  DisplayList ChartList(double width, double height) const;
  DisplayList TableList(double width) const;
  // The curves at 1000 × 600 as a picture, or the curves and the table on A4 pages.
  std::string ExportPng(const std::string& path) const;
  std::string ExportPdf(const std::string& path) const;

 private:
  void Follow();
  void Recalculate();
  void Export();

  MainWindow& main_;
  WhatIfBase base_;
  bool followed_ = false;
  Field field_ = Field::T;
  double from_ = 0, to_ = 0, step_ = 1;
  std::vector<int> quantities_;
  std::vector<WhatIfPoint> curve_;
  std::vector<SensitivityRow> sensitivity_;
  QComboBox* inputBox_;
  QDoubleSpinBox* fromBox_;
  QDoubleSpinBox* toBox_;
  QDoubleSpinBox* stepBox_;
  QListWidget* resultList_;
  ChartWidget* chart_;
  ChartWidget* table_;
};

}  // namespace lumbatec
