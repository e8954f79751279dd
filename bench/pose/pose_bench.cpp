// Speed of the pose proposals: a still picture (two passes; the photograph itself and
// scaled into a 1920 x 1080 frame), a 1080p video frame whose region follows the previous
// frame (one pass); the model loaded beforehand. Real time; the CPU column counts every
// thread of the process.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "digitizer/pose_estimator.h"
#include "digitizer/pose_landmarks.h"

namespace lumbatec {
namespace {

const std::filesystem::path kMessi = "/usr/share/doc/opencv-doc/examples/data/messi5.jpg";

PoseModel* Model() {
  static Result<PoseModel> loaded = LoadPoseModel(LUMBATEC_POSE_MODEL);
  return loaded.IsOk() ? &loaded.Value() : nullptr;
}

// The photograph (548 x 342) in RGB, or scaled into a black 1920 x 1080 frame.
cv::Mat Picture(bool fullHd) {
  cv::Mat rgb;
  cv::cvtColor(cv::imread(kMessi.string()), rgb, cv::COLOR_BGR2RGB);
  if (!fullHd) return rgb;
  cv::Mat frame(1080, 1920, CV_8UC3, cv::Scalar(0, 0, 0));
  cv::Mat scaled;
  cv::resize(rgb, scaled, cv::Size(1731, 1080), 0, 0, cv::INTER_CUBIC);
  scaled.copyTo(frame(cv::Rect(94, 0, 1731, 1080)));
  return frame;
}

PoseImage View(const cv::Mat& m) { return {m.data, m.cols, m.rows, static_cast<int>(m.step)}; }

bool Ready(benchmark::State& state) {
  if (Model() == nullptr)
    state.SkipWithError("the pose model is not installed");
  else if (!std::filesystem::exists(kMessi))
    state.SkipWithError("opencv-doc is not installed");
  else
    return true;
  return false;
}

void BM_ProposeStillPicture(benchmark::State& state) {
  if (!Ready(state)) return;
  const cv::Mat picture = Picture(state.range(0) != 0);
  for (auto _ : state) {
    const Result<PoseResult> pose = EstimatePose(*Model(), View(picture));
    benchmark::DoNotOptimize(CalcLandmarkProposal(pose.Value(), picture.cols, picture.rows));
  }
}
BENCHMARK(BM_ProposeStillPicture)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_ProposeTrackedVideoFrame(benchmark::State& state) {
  if (!Ready(state)) return;
  const cv::Mat frame = Picture(true);
  PoseTracker tracker(*Model());
  tracker.Next(View(frame));
  for (auto _ : state) {
    const Result<PoseResult> pose = tracker.Next(View(frame));
    benchmark::DoNotOptimize(CalcLandmarkProposal(pose.Value(), frame.cols, frame.rows));
  }
}
BENCHMARK(BM_ProposeTrackedVideoFrame)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbatec

BENCHMARK_MAIN();
