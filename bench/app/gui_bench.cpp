// The main window as the analyst sees it (offscreen): one click on a spin arrow with its
// linkage and balance search, the state copied into the widgets and the whole window
// painted, which must fit in one screen frame, the first click after start-up too; and
// recalculating a full workbook.
#include <benchmark/benchmark.h>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolButton>

#include "main_window/default_set.h"
#include "main_window/qt/main_window.h"
#include "main_window/qt/spin_box_field.h"

namespace lumbatec {
namespace {

MainWindowOptions OptionsIn(const QTemporaryDir& folder) {
  return {(folder.path() + QLatin1Char('/')).toStdString(), {}, 0};
}

void Click(MainWindow& window, Field field, bool up) {
  SpinArrows* arrows = window.Widgets().FieldBox(field)->Arrows();
  (up ? arrows->UpButton() : arrows->DownButton())->click();
  const QPixmap painted = window.grab();
  benchmark::DoNotOptimize(painted.cacheKey());
}

void ClickAndPaint(benchmark::State& state, Field field) {
  QTemporaryDir folder;
  MainWindow window(OptionsIn(folder));
  window.StartUp();
  bool up = true;
  for (auto _ : state) {
    Click(window, field, up);
    up = !up;
  }
}

// The first click of a run, right after the window has started up and been painted once.
void FirstClickAfterStartUp(benchmark::State& state, Field field,
                            void (*prepare)(MainWindow&) = nullptr) {
  QTemporaryDir folder;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<MainWindow>(OptionsIn(folder));
    window->StartUp();
    if (prepare) prepare(*window);
    benchmark::DoNotOptimize(window->grab().cacheKey());
    state.ResumeTiming();
    Click(*window, field, true);
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}

// The slowest click there is: the load distance's arrow after the trunk and ankle angles
// were typed but not yet taken (the analyst clicks the arrow instead of pressing Enter).
// The shoulder's reach from the load is kept by stepping the trunk from -45 degrees all
// the 1,501 steps to 105.1, and the centre of gravity by stepping the straight legs' ankle
// from 135 degrees 1,351 steps down to about 0 (there it reaches its farthest).
void PrepareWorstClick(MainWindow& window) {
  MainController& c = window.Controller();
  InputForm& form = c.MutableState().form;
  form.Text(Field::T) = "90";
  form.Text(Field::K) = "180";
  form.Text(Field::V) = "-5";
  form.Text(Field::Rh) = "185";  // 90 - T + K - V
  form.Text(Field::Ld) = "299";
  form.Text(Field::Lh) = "-50";
  c.RecalculateFromInputs();
  c.OnFieldEdited(Field::T, "-45");
  c.OnFieldEdited(Field::V, "135");
}

void BM_SpinClickLoadWeight(benchmark::State& state) { ClickAndPaint(state, Field::Lw); }
BENCHMARK(BM_SpinClickLoadWeight)->Unit(benchmark::kMillisecond);

void BM_SpinClickTrunk(benchmark::State& state) { ClickAndPaint(state, Field::T); }
BENCHMARK(BM_SpinClickTrunk)->Unit(benchmark::kMillisecond);

void BM_SpinClickHeight(benchmark::State& state) { ClickAndPaint(state, Field::Ht); }
BENCHMARK(BM_SpinClickHeight)->Unit(benchmark::kMillisecond);

void BM_FirstSpinClickLoadWeightAfterStartUp(benchmark::State& state) {
  FirstClickAfterStartUp(state, Field::Lw);
}
BENCHMARK(BM_FirstSpinClickLoadWeightAfterStartUp)->Unit(benchmark::kMillisecond);

void BM_WorstSpinClick(benchmark::State& state) {
  QTemporaryDir folder;
  MainWindow window(OptionsIn(folder));
  window.StartUp();
  for (auto _ : state) {
    state.PauseTiming();
    PrepareWorstClick(window);
    state.ResumeTiming();
    Click(window, Field::Ld, true);
  }
  const ParameterSet& w = window.Controller().State().model.working;
  state.counters["T"] = w.T;
  state.counters["V"] = w.V;
}
BENCHMARK(BM_WorstSpinClick)->Unit(benchmark::kMillisecond);

void BM_WorstSpinClickAfterStartUp(benchmark::State& state) {
  FirstClickAfterStartUp(state, Field::Ld, PrepareWorstClick);
}
BENCHMARK(BM_WorstSpinClickAfterStartUp)->Unit(benchmark::kMillisecond);

// "全パラメータ再計算" over a full workbook of 2000 sets in the window: every set shown and
// calculated, the progress dialog and the window repainted at most ten times a second, the
// workbook written at the end. Target: at most 2 s.
class AnsweringWindow : public MainWindow {
 public:
  using MainWindow::MainWindow;

 protected:
  QMessageBox::StandardButton ExecMessageBox(QMessageBox&) override { return QMessageBox::Yes; }
};

void BM_RecalculateAll2000SetsInWindow(benchmark::State& state) {
  QTemporaryDir folder;
  AnsweringWindow window({(folder.path() + QLatin1Char('/')).toStdString(), {}, 0});
  window.StartUp();
  for (auto _ : state) {
    state.PauseTiming();
    MainState& s = window.Controller().MutableState();
    s.settings.SaveResults = 2;
    s.list.sets.clear();
    s.cmbPName.entries.clear();
    StoredSet set = DefaultStoredSet();
    for (int i = 0; i < kListCapacity; ++i) {
      set.Name = std::to_string(i);
      set.Numbers[StoredSet::TrunkIncli] = i % 90;
      s.list.sets.push_back(set);
      s.cmbPName.entries.push_back(set.Name);
    }
    s.filePath = folder.filePath(QStringLiteral("all.pdt")).toStdString();
    window.findChild<QAction*>(QStringLiteral("AllReCalc"))->setEnabled(true);
    state.ResumeTiming();
    window.findChild<QAction*>(QStringLiteral("AllReCalc"))->trigger();
  }
}
BENCHMARK(BM_RecalculateAll2000SetsInWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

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
