/*
 * Checks the helpers for proposing landmarks across a video: the default frame step, the number of
 * frames in a range, six-digit set names, and PoseVideoRun. PoseVideoRun reads every n-th frame of
 * a range from a VideoSource, runs the pose model on it and yields one ProposedVideoFrame for each
 * frame read. PhotoClip is an in-memory VideoSource that repeats one photograph and can mark
 * frames as person-less or unreadable, so the run's handling of failures is checked without a real
 * video file.
 */
#include "digitizer/pose_video.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <set>

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

TEST(PoseVideo, DefaultStepTakesAboutTwoFramesASecond) {
  const struct {
    double fps;
    int step;
  } cases[] = {{30, 15}, {29.97, 15}, {25, 13}, {60, 30}, {2, 1},
               {1, 1},   {0, 1},      {-5, 1},  {NAN, 1}, {INFINITY, 1}};
  for (const auto& c : cases) EXPECT_EQ(c.step, DefaultPoseFrameStep(c.fps)) << c.fps;
}

TEST(PoseVideo, FrameCountOfARange) {
  const struct {
    PoseFrameRange range;
    int count;
  } cases[] = {{{0, 899, 15}, 60}, {{0, 900, 15}, 61}, {{10, 10, 5}, 1}, {{3, 2, 1}, 0},
               {{0, 10, 0}, 0},    {{-1, 10, 1}, 0},   {{0, 0, 1}, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.count, PoseFrameCount(c.range))
        << c.range.first << ".." << c.range.last << " every " << c.range.every;
  }
}

TEST(PoseVideo, FrameSetNamesHaveSixDigits) {
  EXPECT_EQ("000000", FrameSetName(0));
  EXPECT_EQ("000150", FrameSetName(150));
  EXPECT_EQ("123456", FrameSetName(123456));
}

// A clip of `count` frames, each the photograph, except the frames listed as grey (no
// person) or broken (cannot be read); it records which frames were read.
class PhotoClip : public VideoSource {
 public:
  // Converting to BGRA gives four bytes per pixel, which are then copied as one 32-bit word each.
  PhotoClip(const cv::Mat& bgr, int count) : count_(count) {
    cv::Mat words;
    cv::cvtColor(bgr, words, cv::COLOR_BGR2BGRA);
    frame_.width = words.cols;
    frame_.height = words.rows;
    // total() is the pixel count, one word per pixel, which relies on the converted Mat being
    // contiguous.
    frame_.pixels.assign(reinterpret_cast<const std::uint32_t*>(words.data),
                         reinterpret_cast<const std::uint32_t*>(words.data) + words.total());
  }
  std::set<int> grey, broken;
  std::vector<int> reads;

  int FrameCount() const override { return count_; }
  double FramesPerSecond() const override { return 30; }
  int Width() const override { return frame_.width; }
  int Height() const override { return frame_.height; }
  Result<VideoFrame> Read(int n) override {
    // Every requested frame is recorded before the broken check, so failed reads appear in reads
    // too.
    reads.push_back(n);
    if (broken.count(n)) return Result<VideoFrame>::Failure("フレームを読めません");
    if (!grey.count(n)) return frame_;
    VideoFrame g = frame_;
    // A grey frame keeps the photograph's size but fills every pixel with the same grey word,
    // leaving no person to find.
    std::fill(g.pixels.begin(), g.pixels.end(), 0xff808080u);
    return g;
  }

 private:
  int count_;
  VideoFrame frame_;
};

TEST(PoseVideo, RunProposesEveryNthFrameOfTheRangeAndGoesOnPastFailures) {
  const fs::path model = LUMBATEC_POSE_MODEL;
  const fs::path photo = "/usr/share/doc/opencv-doc/examples/data/messi5.jpg";
  if (!fs::exists(model)) GTEST_SKIP() << "the pose model " << model << " is not installed";
  if (!fs::exists(photo)) GTEST_SKIP() << photo << " is absent (Debian package opencv-doc)";
  Result<PoseModel> loaded = LoadPoseModel(model);
  ASSERT_TRUE(loaded.IsOk());
  PhotoClip clip(cv::imread(photo.string()), 100);
  clip.grey = {40};
  clip.broken = {50};
  // The range 10..120 every 10 would ask for 12 frames, but a 100-frame clip ends at 99. Frames
  // 100, 110 and 120 are dropped, which leaves 9.
  PoseVideoRun run(clip, loaded.Value(), {10, 120, 10});  // the clip ends at frame 99
  EXPECT_EQ(9, run.Total());
  std::vector<ProposedVideoFrame> frames;
  while (!run.Finished()) frames.push_back(run.Next());
  EXPECT_EQ(9, run.Done());
  // No frame past 90 is requested, and the failures at 40 and 50 do not stop the run.
  EXPECT_EQ((std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}), clip.reads);
  for (const ProposedVideoFrame& f : frames) {
    SCOPED_TRACE(f.frame);
    // Exactly the grey and broken frames come back without a proposal, each carrying its own
    // message.
    EXPECT_EQ(f.frame != 40 && f.frame != 50, f.found);
    if (f.frame == 40) EXPECT_EQ(kNoPersonMessage, f.message);
    if (f.frame == 50) EXPECT_EQ("フレームを読めません", f.message);
    if (!f.found) continue;
    // The hands (which side faces the camera may change in this front view).
    EXPECT_NEAR(227.0 / 548, f.proposal.points[5].x, 10.0 / 548);
    EXPECT_NEAR(138.2 / 342, f.proposal.points[5].y, 10.0 / 342);
  }
}

}  // namespace
}  // namespace lumbatec
