// Speed of building the result text, which is rebuilt after every calculation (every
// click of a spin control). Budget: 100 microseconds for a whole report.
#include <benchmark/benchmark.h>

#include "model/read_inputs.h"
#include "model/run_model.h"
#include "presentation/number_format.h"
#include "presentation/result_text.h"

namespace lumbatec {
namespace {

ModelState CalculatedState(int secondContact) {
  InputForm form;
  form.cmbGP2.index = secondContact;
  ModelState m;
  m.FmLim = 3470;
  ReadInputs(form, m);
  RunModel(m);
  return m;
}

void BM_ResultTextDefault(benchmark::State& state) {
  const ModelState m = CalculatedState(0);
  for (auto _ : state) benchmark::DoNotOptimize(MakeResultText(m));
}
BENCHMARK(BM_ResultTextDefault)->Unit(benchmark::kMicrosecond);

// One hand on a support: the longest report (load and contact sides in every joint list).
void BM_ResultTextOneHand(benchmark::State& state) {
  const ModelState m = CalculatedState(1);
  for (auto _ : state) benchmark::DoNotOptimize(MakeResultText(m));
}
BENCHMARK(BM_ResultTextOneHand)->Unit(benchmark::kMicrosecond);

void BM_FormatFixed(benchmark::State& state) {
  double v = 1234.56789;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatFixed(v, 3));
    v += 0.001;
  }
}
BENCHMARK(BM_FormatFixed);

}  // namespace
}  // namespace lumbatec
