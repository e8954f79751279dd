/*
 * Opens each clip in kClips with FfmpegVideoSource and checks its frame count, rate, duration and
 * upright size. It then reads frames in order, backward and by random seeks, and checks that each
 * read holds the number of the frame asked for. Further tests check that frames outside the clip
 * and files that are not video are refused with a message. A file cut to 60% of its size must read
 * exactly the frames it holds, and its count must come down to them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "digitizer/ffmpeg_video_source.h"
#include "video_test_clips.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using test::ClipRecipe;
using test::kClips;
using test::MakeClip;
using test::ReadFrameNumber;

// Takes the same rate text as ffmpeg: "30" gives 30, "30000/1001" gives about 29.97.
double RateOf(const char* rate) {
  const std::string r = rate;
  const auto slash = r.find('/');
  return slash == std::string::npos
             ? std::stod(r)
             : std::stod(r.substr(0, slash)) / std::stod(r.substr(slash + 1));
}

class VideoSourceClip : public ::testing::TestWithParam<ClipRecipe> {
 protected:
  void SetUp() override {
    auto opened = FfmpegVideoSource::Open(MakeClip(GetParam()).string());
    // Failing here ends the test before source_ is used.
    ASSERT_TRUE(opened.IsOk()) << opened.Message();
    source_ = std::move(opened).Value();
  }
  // The number frame n carries, or -1 when it cannot be read.
  int NumberOfFrame(int n) {
    // A failed read counts as a test failure, and the -1 returned makes the caller's ASSERT_EQ
    // stop the loop at that frame.
    const auto frame = source_->Read(n);
    if (!frame.IsOk()) {
      ADD_FAILURE() << frame.Message();
      return -1;
    }
    return ReadFrameNumber(frame.Value(), GetParam().quarterTurns);
  }
  std::unique_ptr<FfmpegVideoSource> source_;
};

TEST_P(VideoSourceClip, TellsFrameCountRateAndUprightSize) {
  const ClipRecipe& clip = GetParam();
  EXPECT_EQ(source_->FrameCount(), clip.frames);
  const double rate = RateOf(clip.rate);
  // The tolerance is relative: 1e-9 of the rate for evenly spaced clips, 1% for those of variable
  // rate.
  EXPECT_NEAR(source_->FramesPerSecond(), rate, clip.rateTolerance * rate);
  EXPECT_NEAR(source_->ClipSeconds(), clip.frames / rate, clip.rateTolerance * clip.frames / rate);
  // One or three quarter turns swap width and height, so a clip turned once reads as 144 × 256.
  const bool sideways = clip.quarterTurns % 2 == 1;
  EXPECT_EQ(source_->Width(), sideways ? test::kPatternHeight : test::kPatternWidth);
  EXPECT_EQ(source_->Height(), sideways ? test::kPatternWidth : test::kPatternHeight);
}

TEST_P(VideoSourceClip, EveryFrameIsExactReadInOrder) {
  for (int n = 0; n < source_->FrameCount(); ++n) ASSERT_EQ(NumberOfFrame(n), n);
}

// Each step back lands before the frame just read, so the source must seek back, often to an
// earlier key frame, and decode forward.
TEST_P(VideoSourceClip, EveryFrameIsExactSteppingBackwardFromTheEnd) {
  for (int n = source_->FrameCount() - 1; n >= 0; --n) ASSERT_EQ(NumberOfFrame(n), n);
}

TEST_P(VideoSourceClip, RandomSeeksGiveExactlyTheFrameAskedFor) {
  const int last = source_->FrameCount() - 1;
  // Jumps between the two ends come first, before the seeded random frames.
  std::vector<int> frames = {last, 0, last - 1, 1, last, 0};
  // The fixed seed gives the same 40 frames on every run.
  std::mt19937 random(12);
  std::uniform_int_distribution<int> any(0, last);
  for (int i = 0; i < 40; ++i) frames.push_back(any(random));
  for (int n : frames) ASSERT_EQ(NumberOfFrame(n), n) << "after a seek to " << n;
}

INSTANTIATE_TEST_SUITE_P(Containers, VideoSourceClip, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VideoSource, FramesOutsideTheClipAreRefusedWithAMessage) {
  auto source = FfmpegVideoSource::Open(MakeClip(kClips[0]).string());
  ASSERT_TRUE(source.IsOk());
  // One before the first frame, one past the last, and a very large number are each refused.
  for (int n : {-1, kClips[0].frames, 1 << 30}) {
    const auto frame = source.Value()->Read(n);
    EXPECT_FALSE(frame.IsOk()) << n;
    EXPECT_FALSE(frame.Message().empty());
  }
  // After the refusals, the last frame still reads correctly.
  EXPECT_EQ(ReadFrameNumber(source.Value()->Read(kClips[0].frames - 1).Value()),
            kClips[0].frames - 1);
}

TEST(VideoSource, AFileThatIsNoVideoIsRefusedWithAMessage) {
  const fs::path folder = fs::temp_directory_path() /
                          ("lumbatec-not-a-video-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path text = folder / "not-a-video.avi";
  std::ofstream(text) << "RIFF but nothing of a video\n";
  // A text file with a video extension, a missing file and a folder are each refused.
  for (const fs::path& path : {text, folder / "missing.mp4", folder}) {
    const auto source = FfmpegVideoSource::Open(path.string());
    EXPECT_FALSE(source.IsOk()) << path;
    EXPECT_FALSE(source.Message().empty());
  }
  fs::remove_all(folder);
}

// A recording cut off (a full card, a copy broken off) shows the frames it holds, exactly,
// and its frame count comes down to them once the end has been met.
TEST(VideoSource, ACutOffFileShowsTheFramesItHolds) {
  const ClipRecipe cases[] = {
      {"CutAviMjpeg", ".avi", "30", 90, "-c:v mjpeg -q:v 2"},
      {"CutMp4FastStart", ".mp4", "30", 300,
       "-c:v libx264 -preset veryfast -crf 10 -g 50 -bf 2 -pix_fmt yuv420p -movflags +faststart"},
  };
  for (const ClipRecipe& recipe : cases) {
    SCOPED_TRACE(recipe.name);
    const fs::path whole = MakeClip(recipe);
    // A copy of this process's own: the clip folder is shared by every test process.
    const fs::path cut = whole.parent_path() / ("cut-" + std::to_string(::getpid()) + "-" +
                                                whole.filename().string());
    fs::copy_file(whole, cut, fs::copy_options::overwrite_existing);
    // Integer arithmetic: the cut copy keeps 6/10 of the bytes, rounded down.
    fs::resize_file(cut, fs::file_size(whole) * 6 / 10);

    auto opened = FfmpegVideoSource::Open(cut.string());
    ASSERT_TRUE(opened.IsOk()) << opened.Message();
    VideoSource& source = *opened.Value();
    int readable = 0;
    // Reads forward until the first read that fails; the loop bound is re-read each time, since
    // the count may fall once the end is met.
    while (readable < source.FrameCount()) {
      const auto frame = source.Read(readable);
      if (!frame.IsOk()) break;
      ASSERT_EQ(ReadFrameNumber(frame.Value()), readable);
      ++readable;
    }
    // The cut must keep more than a third of the frames but lose some.
    EXPECT_GT(readable, recipe.frames / 3);
    EXPECT_LT(readable, recipe.frames);
    EXPECT_EQ(source.FrameCount(), readable);
    // After the end has been met, the last readable frame and frame 0 both still read correctly.
    EXPECT_EQ(ReadFrameNumber(source.Read(readable - 1).Value()), readable - 1);
    EXPECT_EQ(ReadFrameNumber(source.Read(0).Value()), 0);
    fs::remove(cut);
  }
}

}  // namespace
}  // namespace lumbatec
