// Redrawing the charts of the task chart and what-if windows: the display list made from
// the results and painted onto an image of the window's size. A redraw must fit in one
// screen frame (16 ms) for 2000 sets and for a curve of 1,000 points.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "main_window/what_if_sweep.h"
#include "model/read_inputs.h"
#include "model/run_model.h"
#include "presentation/qt/display_list_painter.h"
#include "presentation/task_chart.h"

namespace lumbatec {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 500;

// 2000 sets of a lifting task: the trunk bending and straightening, the load changing.
std::vector<TaskChartSet> TaskOf2000Sets() {
  std::vector<TaskChartSet> sets;
  InputForm form;
  ModelState m;
  m.FmLim = 3470;
  for (int i = 0; i < 2000; ++i) {
    form.Text(Field::T) = std::to_string(10 + (i * 7) % 80);
    form.Text(Field::Lw) = std::to_string(5 + (i * 3) % 30);
    ReadInputs(form, m);
    RunModel(m);
    sets.push_back({std::to_string(100000 + i), m.working.results,
                    SupportRange{-m.segments.FootRear, m.segments.FootFront}});
  }
  return sets;
}

std::vector<WhatIfPoint> CurveOf1001Points() {
  WhatIfBase base;
  base.model.FmLim = 3470;
  return CalcWhatIfCurve(base, Field::Lw, 0, 500, 0.5);
}

void Paint(const DisplayList& list, QImage& image) {
  QPainter painter(&image);
  PaintDisplayList(painter, list, QRectF(0, 0, kWidth, kHeight));
}

TaskChartOptions TaskOptions() {
  TaskChartOptions o;
  o.quantity = *FindChartQuantity("Fc");
  o.current = 1000;
  o.width = kWidth;
  o.height = kHeight;
  return o;
}

WhatIfChartOptions WhatIfOptions() {
  WhatIfChartOptions o;
  o.field = Field::Lw;
  o.current = 20;
  o.quantities = {*FindChartQuantity("Fc")};
  o.width = kWidth;
  o.height = kHeight;
  return o;
}

void BM_TaskChartMake2000Sets(benchmark::State& state) {
  const std::vector<TaskChartSet> sets = TaskOf2000Sets();
  const TaskChartOptions o = TaskOptions();
  for (auto _ : state) benchmark::DoNotOptimize(MakeTaskChart(sets, o));
}
BENCHMARK(BM_TaskChartMake2000Sets)->Unit(benchmark::kMillisecond);

void BM_TaskChartRedraw2000Sets(benchmark::State& state) {
  const std::vector<TaskChartSet> sets = TaskOf2000Sets();
  const TaskChartOptions o = TaskOptions();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) Paint(MakeTaskChart(sets, o).list, image);
}
BENCHMARK(BM_TaskChartRedraw2000Sets)->Unit(benchmark::kMillisecond);

void BM_WhatIfRedraw1001Points(benchmark::State& state) {
  const std::vector<WhatIfPoint> curve = CurveOf1001Points();
  const WhatIfChartOptions o = WhatIfOptions();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) Paint(MakeWhatIfChart(curve, o), image);
}
BENCHMARK(BM_WhatIfRedraw1001Points)->Unit(benchmark::kMillisecond);

// Evaluating the curve itself happens once when the input or the results are chosen.
void BM_WhatIfCurve1001Points(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CurveOf1001Points());
}
BENCHMARK(BM_WhatIfCurve1001Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbatec

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
