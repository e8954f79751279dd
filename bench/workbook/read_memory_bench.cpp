// Peak memory of reading hostile parameter files, against reading a full workbook: a 200 MB
// file of one line, a 200 MB file of valid sets, the largest file the reader takes and a
// file of one line just below that size (refused at its first line). The
// files are made at run time in the temporary folder and removed afterwards. Each read runs
// in a child process (Linux): its peak resident memory is reset before the read, and the
// growth of the peak over the memory it had before is reported.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "workbook/parameter_file.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t k200MB = 200ull << 20;

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in kilobytes.
long StatusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  }
  return -1;
}

// How far fn, run in a child process, raises the child's resident memory at its peak (kB).
long ChildPeakGrowthKb(const std::function<void()>& fn) {
  int pipe[2];
  if (::pipe(pipe) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak becomes the present size
    const long before = StatusKb("VmRSS:");
    fn();
    const long growth = StatusKb("VmHWM:") - before;
    [[maybe_unused]] const auto written = ::write(pipe[1], &growth, sizeof growth);
    ::_exit(0);
  }
  long growth = -1;
  [[maybe_unused]] const auto got = ::read(pipe[0], &growth, sizeof growth);
  ::waitpid(child, nullptr, 0);
  ::close(pipe[0]);
  ::close(pipe[1]);
  return growth;
}

std::string SetsBytes(int count) {
  ParameterList list;
  StoredSet set;
  set.Name = "姿勢パラメータ, 持ち上げ";
  set.Numbers = {1, 30, 170.5, 65, 1, 0, 0, 40.5, 100, 130, 80, 25, 50, 70, 0, 100, 0, 0};
  set.Landmarks.fill(0.123);
  for (int r = 0; r < kResultColumns; ++r) set.Results[r] = 1234.567f + static_cast<float>(r);
  list.sets.assign(static_cast<size_t>(count), set);
  return WriteParameterFileBytes(list, {1, 2}).Value();
}

// A header and then set lines repeated up to the size, written a piece at a time.
void WriteSets(const fs::path& path, std::uintmax_t size) {
  const std::string sets = SetsBytes(kListCapacity);
  const size_t header = sets.find("\r\n", sets.find("\r\n", sets.find("\r\n") + 2) + 2) + 2;
  const size_t keyHeader = sets.find("\r\n", header) + 2;
  const std::string_view lines = std::string_view(sets).substr(keyHeader);
  std::ofstream out(path, std::ios::binary);
  out << sets.substr(0, keyHeader);
  std::uintmax_t written = keyHeader;
  while (written + lines.size() <= size) {
    out << lines;
    written += lines.size();
  }
}

void WriteOneLine(const fs::path& path, std::uintmax_t size) {
  std::ofstream out(path, std::ios::binary);
  const std::string piece(1 << 20, 'x');
  for (std::uintmax_t written = 0; written < size; written += piece.size()) out << piece;
}

void PeakMemoryOfReading(benchmark::State& state,
                         const std::function<void(const fs::path&)>& make) {
  const fs::path path =
      fs::temp_directory_path() / ("lumbatec-read-memory-" + std::to_string(::getpid()) + ".pdt");
  ChildPeakGrowthKb([&] { make(path); });  // made apart: the reading child starts lean
  long peak = 0;
  bool ok = false;
  for (auto _ : state) {
    peak = ChildPeakGrowthKb([&] { benchmark::DoNotOptimize(ReadParameterFileAt(path)); });
    ok = ReadParameterFileAt(path).IsOk();
  }
  state.counters["file_MB"] = static_cast<double>(fs::file_size(path)) / (1 << 20);
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
  state.counters["read"] = ok ? 1 : 0;  // 0: refused with a message
  fs::remove(path);
}

BENCHMARK_CAPTURE(PeakMemoryOfReading, Full2000Sets,
                  [](const fs::path& p) { std::ofstream(p, std::ios::binary) << SetsBytes(kListCapacity); })
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemoryOfReading, LargestFileTaken,
                  [](const fs::path& p) { WriteSets(p, kMaxFileBytes); })
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemoryOfReading, ValidSets200MB, [](const fs::path& p) { WriteSets(p, k200MB); })
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemoryOfReading, OneLineOfTheLargestSize,
                  [](const fs::path& p) { WriteOneLine(p, kMaxFileBytes - (1 << 20)); })
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemoryOfReading, OneLine200MB, [](const fs::path& p) { WriteOneLine(p, k200MB); })
    ->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbatec
