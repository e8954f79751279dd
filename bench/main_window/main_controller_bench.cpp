// Speed of the main window's logic without a window: one spin click with its linkage,
// balance search and presentation, and recalculating every set of a full workbook.
#include <benchmark/benchmark.h>

#include "main_window_fixture.h"
#include "main_window/default_set.h"
#include "main_window/main_controller.h"

namespace lumbatec {
namespace {

// The load weight's arrow with the balance correction: the knee-and-ankle search, the
// model and the result text, graphs and figure.
void BM_SpinClickWithBalance(benchmark::State& state) {
  Window w;
  bool up = true;
  for (auto _ : state) {
    w.controller.OnSpin(Field::Lw, up ? SpinDirection::Up : SpinDirection::Down);
    up = !up;
  }
}
BENCHMARK(BM_SpinClickWithBalance)->Unit(benchmark::kMillisecond);

// The trunk's arrow: segments and posture for the linkage, then the balance search.
void BM_SpinClickTrunk(benchmark::State& state) {
  Window w;
  bool up = true;
  for (auto _ : state) {
    w.controller.OnSpin(Field::T, up ? SpinDirection::Up : SpinDirection::Down);
    up = !up;
  }
}
BENCHMARK(BM_SpinClickTrunk)->Unit(benchmark::kMillisecond);

// Height: linkage, trunk search, balance search, then the back-strength test.
void BM_SpinClickHeight(benchmark::State& state) {
  Window w;
  bool up = true;
  for (auto _ : state) {
    w.controller.OnSpin(Field::Ht, up ? SpinDirection::Up : SpinDirection::Down);
    up = !up;
  }
}
BENCHMARK(BM_SpinClickHeight)->Unit(benchmark::kMillisecond);

void BM_RecalculateAll2000Sets(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Window w;
    w.s.settings.SaveResults = 2;
    w.s.settings.SavePolicy = 2;
    StoredSet set = DefaultStoredSet();
    for (int i = 0; i < kListCapacity; ++i) {
      set.Name = std::to_string(i);
      set.Numbers[StoredSet::TrunkIncli] = i % 90;
      w.s.list.sets.push_back(set);
      w.s.cmbPName.entries.push_back(set.Name);
    }
    w.s.filePath.clear();  // the final save dialog is cancelled: nothing is written
    w.view.paintEvery = kListCapacity;  // headless: only the set shown at the end is presented
    state.ResumeTiming();
    w.controller.OnRecalculateAll();
  }
}
BENCHMARK(BM_RecalculateAll2000Sets)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace lumbatec
