// Speed of the pose proposals: a still picture (two passes; the photograph itself and
// scaled into a 1920 x 1080 frame), a 1080p video frame whose region follows the previous
// frame (one pass), the model loaded beforehand; and the whole-video run of lumbatec-cli
// (model loading, decoding, proposals, measuring, storing, writing the workbook) on a
// 900-frame 1080p H.264 clip at every 15th frame. Real time; the CPU column counts every
// thread of the process.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sstream>

#include "app/cli/pose_video_command.h"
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

// 30 s at 30 frames per second: the photograph scaled to full height, panning slowly, with
// a little noise in every frame, key frames every 250 frames as phones record. Made with
// ffmpeg and kept in the temporary folder.
std::filesystem::path FullHdClip() {
  const std::filesystem::path clip =
      std::filesystem::temp_directory_path() / "pose-bench-1080p-900.mp4";
  if (!std::filesystem::exists(clip)) {
    const std::string command =
        "ffmpeg -v error -y -framerate 30 -loop 1 -i " + kMessi.string() +
        " -vf \"scale=1731:1080,pad=2400:1080:334:0,crop=1920:1080:'n/2':0,noise=alls=6:allf=t\""
        " -frames:v 900 -c:v libx264 -preset ultrafast -g 250 -pix_fmt yuv420p " +
        clip.string();
    if (std::system(command.c_str()) != 0) return {};
  }
  return clip;
}

void BM_WholeVideoRun(benchmark::State& state) {
  if (!Ready(state)) return;
  const std::filesystem::path clip = FullHdClip();
  if (clip.empty()) return state.SkipWithError("ffmpeg could not make the clip");
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "pose-bench.pdt";
  for (auto _ : state) {
    std::filesystem::remove(out);
    std::ostringstream lines, errors;
    const int status = RunPoseVideoCommand(
        {clip.string(), "-o", out.string(), "--every", "15", "--model", LUMBATEC_POSE_MODEL}, lines,
        errors);
    if (status != 0) state.SkipWithError(errors.str().c_str());
  }
  std::filesystem::remove(out);
  std::filesystem::remove(std::filesystem::path(out).replace_extension(".bak"));
}
BENCHMARK(BM_WholeVideoRun)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lumbatec

BENCHMARK_MAIN();
