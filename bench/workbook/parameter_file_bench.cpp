// Speed of the parameter file with a full workbook: 2000 sets with results (targets: reading
// and writing at most 20 ms each).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "workbook/parameter_file.h"

namespace lumbatec {
namespace {

// 2000 sets with Japanese names, typed inputs, landmarks and single-precision results.
ParameterList FullList() {
  std::mt19937 random(2024);
  std::uniform_real_distribution<double> fraction(0, 1);
  ParameterList list;
  for (int i = 0; i < kListCapacity; ++i) {
    StoredSet set;
    set.Name = "姿勢パラメータ" + std::to_string(i + 1) + ", 持ち上げ";
    set.Numbers = {1, 30, 170.5, 65, 1, 0, 0, 40, 100, 130, 80, 25, 50, 70, 0, 100, 0, 0};
    set.Numbers[StoredSet::TrunkIncli] = static_cast<int>(fraction(random) * 900) / 10.0;
    for (double& value : set.Landmarks) value = static_cast<int>(fraction(random) * 1000) / 1000.0;
    for (int r = 0; r < kResultColumns; ++r)
      set.Results[r] = static_cast<float>(fraction(random) * 5000 - 1000);
    list.sets.push_back(std::move(set));
  }
  return list;
}

const ParameterFileOptions kWithResults{1, 2};

void WriteFullWorkbookBytes(benchmark::State& state) {
  const ParameterList list = FullList();
  for (auto _ : state) {
    auto bytes = WriteParameterFileBytes(list, kWithResults);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(WriteFullWorkbookBytes)->Unit(benchmark::kMillisecond);

// The whole save: the bytes, the temporary file flushed to the disk, backup and rename.
void WriteFullWorkbookFile(benchmark::State& state) {
  const ParameterList list = FullList();
  const auto folder = std::filesystem::temp_directory_path() / "lumbatec-workbook-bench";
  std::filesystem::create_directories(folder);
  for (auto _ : state) {
    const Status status = WriteParameterFile(folder / "full.pdt", list, kWithResults);
    if (!status.IsOk()) state.SkipWithError(status.Message().c_str());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(WriteFullWorkbookFile)->Unit(benchmark::kMillisecond);

void ReadFullWorkbook(benchmark::State& state) {
  const std::string bytes = WriteParameterFileBytes(FullList(), kWithResults).Value();
  for (auto _ : state) {
    auto contents = ReadParameterFile(bytes);
    if (!contents.IsOk()) state.SkipWithError(contents.Message().c_str());
    benchmark::DoNotOptimize(contents);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ReadFullWorkbook)->Unit(benchmark::kMillisecond);

// The window's read: the file in pieces, with the stamp of its bytes.
void ReadFullWorkbookFile(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "lumbatec-workbook-bench-read";
  std::filesystem::create_directories(folder);
  const auto path = folder / "full.pdt";
  if (!WriteParameterFile(path, FullList(), kWithResults).IsOk()) state.SkipWithError("not written");
  for (auto _ : state) {
    auto contents = ReadParameterFileAt(path);
    if (!contents.IsOk()) state.SkipWithError(contents.Message().c_str());
    benchmark::DoNotOptimize(contents);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(ReadFullWorkbookFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbatec
