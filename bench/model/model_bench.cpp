// Speed of the model: one run, each search at its worst case (every step used), and the
// back-muscle limit.
#include <benchmark/benchmark.h>

#include "model/read_inputs.h"
#include "model/refresh_fm_lim.h"
#include "model/run_model.h"
#include "model/searches.h"

namespace lumbatec {
namespace {

ModelState DefaultState() {
  InputForm form;
  ModelState m;
  ReadInputs(form, m);
  RunModel(m);
  CopyInputFields(m.working, m.previous);
  return m;
}

// A posture whose pelvis iteration never settles: from pass 33 on it runs around a cycle
// of three states up to the cap of passes.
ModelState UnsettledPelvisState() {
  InputForm form;
  form.Text(Field::T) = "135";
  form.Text(Field::K) = "150";
  form.Text(Field::V) = "135";
  ModelState m;
  ReadInputs(form, m);
  RunModel(m);
  CopyInputFields(m.working, m.previous);
  return m;
}

void BM_RunModel(benchmark::State& state) {
  ModelState m = DefaultState();
  for (auto _ : state) {
    RunModel(m);
    benchmark::DoNotOptimize(m.working.results.Fc);
  }
}
BENCHMARK(BM_RunModel);

void BM_RunModelUnsettledPelvis(benchmark::State& state) {
  ModelState m = UnsettledPelvisState();
  for (auto _ : state) {
    RunModel(m);
    benchmark::DoNotOptimize(m.working.results.Fc);
  }
}
BENCHMARK(BM_RunModelUnsettledPelvis)->Unit(benchmark::kMicrosecond);

// A target far ahead that the centre of gravity never reaches: lowering the ankle angle
// from its upper bound moves the body forward step by step, so every step is used.
void BalanceByAnkleAllSteps(benchmark::State& state, const ModelState& start) {
  double v = 0;
  for (auto _ : state) {
    ModelState m = start;
    m.working.V = 135;
    BalanceByAnkle(m, 100);
    v = m.working.V;
  }
  state.counters["V"] = v;  // 135 - 150.1 when every step was used
}

void BM_BalanceByAnkleAllSteps(benchmark::State& state) {
  BalanceByAnkleAllSteps(state, DefaultState());
}
BENCHMARK(BM_BalanceByAnkleAllSteps)->Unit(benchmark::kMillisecond);

// From the unsettled posture: the candidates near it leave the pelvis iteration
// unsettled too, and their errors jump about, so the search stops after a few steps.
void BM_BalanceByAnkleFromUnsettledPelvis(benchmark::State& state) {
  BalanceByAnkleAllSteps(state, UnsettledPelvisState());
}
BENCHMARK(BM_BalanceByAnkleFromUnsettledPelvis)->Unit(benchmark::kMillisecond);

// Upward from the lower bound with a target far behind, in a posture whose pelvis
// iteration takes more passes than the default one's (T 15, K 50): every step is used.
void BM_BalanceByAnkleAllStepsUpward(benchmark::State& state) {
  ModelState start = DefaultState();
  start.working.T = 15;
  start.working.K = 50;
  double v = 0;
  for (auto _ : state) {
    ModelState m = start;
    m.working.V = -45;
    BalanceByAnkle(m, -100);
    v = m.working.V;
  }
  state.counters["V"] = v;  // -45 + 150.1 when every step was used
}
BENCHMARK(BM_BalanceByAnkleAllStepsUpward)->Unit(benchmark::kMillisecond);

void BM_BalanceByKneeAndAnkleAllSteps(benchmark::State& state) {
  const ModelState start = DefaultState();
  for (auto _ : state) {
    ModelState m = start;
    m.working.V = 135;
    BalanceByKneeAndAnkle(m, 100);
    benchmark::DoNotOptimize(m.working.V);
  }
}
BENCHMARK(BM_BalanceByKneeAndAnkleAllSteps)->Unit(benchmark::kMillisecond);

void TrunkForReachAllSteps(benchmark::State& state, const ModelState& start) {
  double t = 0;
  for (auto _ : state) {
    ModelState m = start;
    // A load far ahead and below at 45 degrees: straightening up from 135 degrees moves
    // the shoulder away from it all the way, so every step is used.
    m.working.T = 135;
    m.working.Ld = 100;
    m.working.Lh = -100;
    TrunkForReach(m, 1000);
    t = m.working.T;
  }
  state.counters["T"] = t;  // 135 - 150.1 when every step was used
}

void BM_TrunkForReachAllSteps(benchmark::State& state) {
  TrunkForReachAllSteps(state, DefaultState());
}
BENCHMARK(BM_TrunkForReachAllSteps)->Unit(benchmark::kMillisecond);


// |cos T - 1| falls all the way from 180 to its root at 0: more than 1,501 steps.
void BM_TrunkForHeightAllSteps(benchmark::State& state) {
  ModelState m = DefaultState();
  for (auto _ : state) {
    m.working.T = 180;
    TrunkForHeight(m, 0, 1, -1);
    benchmark::DoNotOptimize(m.working.T);
  }
}
BENCHMARK(BM_TrunkForHeightAllSteps)->Unit(benchmark::kMillisecond);

void BM_RefreshFmLim(benchmark::State& state) {
  InputForm form;
  ModelState m = DefaultState();
  for (auto _ : state) {
    RefreshFmLim(form, m);
    benchmark::DoNotOptimize(m.FmLim);
  }
}
BENCHMARK(BM_RefreshFmLim)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumbatec
