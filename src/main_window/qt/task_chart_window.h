// The window "結果の推移": one result of every stored set over the task, following the
// workbook as sets are stored, deleted or recalculated; a click on a point shows that set in
// the main window. The chart exports as PNG and PDF.
#pragma once

#include <QWidget>

#include <optional>

#include "main_window/task_chart_source.h"

class QComboBox;
class QLabel;

namespace lumbatec {

class ChartWidget;
class MainWindow;

class TaskChartWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TaskChartWindow(MainWindow& main);

  void ChooseQuantity(int index);
  // The chart as the window shows it now (its mapping serves clicks).
  const TaskChart& Chart() const { return chart_; }
  // A click on the chart at a point in its pixels.
  void ClickAt(QPointF at);
  // The chart at 1000 × 500 as a picture or an A4 page; empty on success, else the message.
  std::string ExportPng(const std::string& path) const;
  std::string ExportPdf(const std::string& path) const;

 protected:
  // Coming to the front checks the digitizer's video again (it may have opened one).
  bool event(QEvent* event) override;

 private:
  void Follow();
  TaskChartOptions Options(double width, double height) const;
  void Export();

  MainWindow& main_;
  TaskChartSource source_;
  // The frame rate of the video the digitizer has loaded, if any: sets named by six-digit
  // frame numbers are then placed by frame and time, else in list order.
  std::optional<double> framesPerSecond_;
  int quantity_ = 0;
  int current_ = -1;
  TaskChart chart_;
  QComboBox* quantityBox_;
  ChartWidget* chartWidget_;
  QLabel* status_;
};

}  // namespace lumbatec
