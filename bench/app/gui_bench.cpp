// One click on a spin arrow as the analyst sees it: the handler with its linkage and
// balance search, the state copied into the widgets, and the whole main window painted
// (offscreen). It must fit in one screen frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolButton>

#include "main_window/qt/main_window.h"
#include "main_window/qt/spin_box_field.h"

namespace lumbatec {
namespace {

void ClickAndPaint(benchmark::State& state, Field field) {
  QTemporaryDir folder;
  MainWindow window({(folder.path() + QLatin1Char('/')).toStdString(), {}, 0});
  window.StartUp();
  SpinArrows* arrows = window.Widgets().FieldBox(field)->Arrows();
  bool up = true;
  for (auto _ : state) {
    (up ? arrows->UpButton() : arrows->DownButton())->click();
    up = !up;
    const QPixmap painted = window.grab();
    benchmark::DoNotOptimize(painted.cacheKey());
  }
}

void BM_SpinClickLoadWeight(benchmark::State& state) { ClickAndPaint(state, Field::Lw); }
BENCHMARK(BM_SpinClickLoadWeight)->Unit(benchmark::kMillisecond);

void BM_SpinClickTrunk(benchmark::State& state) { ClickAndPaint(state, Field::T); }
BENCHMARK(BM_SpinClickTrunk)->Unit(benchmark::kMillisecond);

void BM_SpinClickHeight(benchmark::State& state) { ClickAndPaint(state, Field::Ht); }
BENCHMARK(BM_SpinClickHeight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbatec

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
