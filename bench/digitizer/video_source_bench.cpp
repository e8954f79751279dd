// Speed of the video source on a phone-like clip: 1080p H.264 with a key frame every 250
// frames, 750 frames at 30 fps, made with the ffmpeg program on first use (targets: open
// 200 ms; next frame 33 ms; previous frame 100 times in a row 33 ms median and no step over
// 1 s; a seek to a random frame 1 s; decoded frames 300 MB).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "digitizer/ffmpeg_video_source.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 750;

const std::string& HdClip() {
  static const std::string path = [] {
    const fs::path clip = fs::temp_directory_path() / "lumbatec-bench-1080p-gop250.mp4";
    if (!fs::exists(clip)) {
      // Made under a name of this process and renamed into place in one step, so that
      // benchmarks or tests running at the same time never read half a clip.
      const fs::path partial = clip.string() + "." + std::to_string(::getpid()) + ".mp4";
      const std::string command =
          "ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc2=s=1920x1080:r=30 "
          "-frames:v " +
          std::to_string(kFrames) +
          " -c:v libx264 -preset veryfast -crf 18 -g 250 -keyint_min 250 -sc_threshold 0 -bf 3 "
          "-pix_fmt yuv420p '" +
          partial.string() + "'";
      if (std::system(command.c_str()) != 0) std::abort();
      fs::rename(partial, clip);
    }
    return clip.string();
  }();
  return path;
}

std::unique_ptr<FfmpegVideoSource> OpenHd() {
  auto opened = FfmpegVideoSource::Open(HdClip());
  if (!opened.IsOk()) std::abort();
  return std::move(opened).Value();
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Processor time of the whole process, decoding threads included, in milliseconds: on a
// machine shared with other work it tells more than the clock.
double ProcessCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Median and largest of a set of step times.
void ReportSteps(benchmark::State& state, const char* name, std::vector<double> steps) {
  std::sort(steps.begin(), steps.end());
  state.counters[std::string("median_") + name] = steps[steps.size() / 2];
  state.counters[std::string("max_") + name] = steps.back();
}

// Resident memory of the process in megabytes.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024;
    }
  }
  return 0;
}

void OpenClip(benchmark::State& state) {
  HdClip();
  for (auto _ : state) benchmark::DoNotOptimize(OpenHd());
}
BENCHMARK(OpenClip)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// "次フレーム" during play: the frame after the one shown.
void NextFrame(benchmark::State& state) {
  auto source = OpenHd();
  int n = 0;
  for (auto _ : state) {
    n = (n + 1) % kFrames;
    auto frame = source->Read(n);
    if (!frame.IsOk()) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(frame);
  }
}
BENCHMARK(NextFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// "前フレーム" 100 times in a row from the last frame of a 250-frame key-frame interval, the
// worst place: the cache must be refilled from the key frame 249 frames back. Reports the
// median and the longest step, and the memory the decoded frames take.
void PreviousFrame100Times(benchmark::State& state) {
  std::vector<double> steps;
  std::vector<double> cpuSteps;
  double memory = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const double before = ResidentMegabytes();
    auto source = OpenHd();
    int n = kFrames - 1;
    source->Read(n);
    state.ResumeTiming();
    for (int i = 0; i < 100; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ProcessCpuMilliseconds();
      auto frame = source->Read(--n);
      steps.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
      cpuSteps.push_back(ProcessCpuMilliseconds() - cpuStart);
      if (!frame.IsOk()) state.SkipWithError("read failed");
    }
    memory = std::max(memory, ResidentMegabytes() - before);
  }
  ReportSteps(state, "ms", steps);
  ReportSteps(state, "cpu_ms", cpuSteps);
  state.counters["decoded_MB"] = memory;
}
BENCHMARK(PreviousFrame100Times)->Unit(benchmark::kMillisecond)->Iterations(3);

// A seek to a random frame, as the frame scroll bar or a stored set asks for.
void SeekToRandomFrame(benchmark::State& state) {
  auto source = OpenHd();
  std::mt19937 random(7);
  std::uniform_int_distribution<int> any(0, kFrames - 1);
  std::vector<double> steps;
  std::vector<double> cpuSteps;
  for (auto _ : state) {
    const int n = any(random);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMilliseconds();
    auto frame = source->Read(n);
    steps.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    cpuSteps.push_back(ProcessCpuMilliseconds() - cpuStart);
    if (!frame.IsOk()) state.SkipWithError("read failed");
  }
  ReportSteps(state, "ms", steps);
  ReportSteps(state, "cpu_ms", cpuSteps);
}
BENCHMARK(SeekToRandomFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace lumbatec
