/*
 * Exercises pose model loading and estimation from start to finish. Loading must report a missing
 * file and a damaged file with different messages. Estimation must refuse a blank picture and
 * malformed image views, reproduce recorded landmarks on a reference photograph, and give
 * identical keypoints whether pixels arrive as RGB bytes or 32-bit words. The tracker must reuse
 * the previous frame's body square. Tests that need the model file skip when it is absent, and
 * those that also need the photograph skip without it. Every test that uses the model shares one
 * instance through SharedModel, so the model is loaded at most once per run.
 */
#include "digitizer/pose_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "digitizer/pose_estimator.h"
#include "digitizer/pose_landmarks.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

// The path comes from the LUMBATEC_POSE_MODEL macro, which must be defined when this file is
// compiled.
const fs::path kModel = LUMBATEC_POSE_MODEL;
// A full-body photograph shipped with Debian's opencv-doc package (548 x 342).
const fs::path kMessi = "/usr/share/doc/opencv-doc/examples/data/messi5.jpg";

// One model for all tests: loading takes a while.
PoseModel* SharedModel() {
  // A function-local static, so LoadPoseModel runs on the first call only. A failed load stays
  // failed, and every later call returns nullptr without retrying.
  static Result<PoseModel> loaded = LoadPoseModel(kModel);
  // The pointer refers to static storage and stays valid until the program ends.
  return loaded.IsOk() ? &loaded.Value() : nullptr;
}

// Expands to an if statement whose body streams into GTEST_SKIP, which returns from the test. It
// must therefore stand as a whole statement at the start of a test body.
#define SKIP_WITHOUT_MODEL()                  \
  if (!fs::exists(kModel))                    \
  GTEST_SKIP() << "the pose model " << kModel \
               << " is not installed (scripts/setup could not fetch it: no network?)"

// Owns the decoded pixels, so the PoseImage returned by View, which only points into them, stays
// valid as long as the picture lives.
struct RgbPicture {
  cv::Mat pixels;
  // The fourth value is the row step in bytes, taken from the Mat rather than computed from the
  // width.
  PoseImage View() const { return {pixels.data, pixels.cols, pixels.rows, int(pixels.step)}; }
};

RgbPicture ReadRgb(const fs::path& path) {
  RgbPicture picture;
  // imread decodes to BGR order, and the conversion gives RGB byte order for View. cvtColor throws
  // on the empty Mat that imread returns for an unreadable file, which is why the callers check
  // that the file exists first.
  cv::cvtColor(cv::imread(path.string()), picture.pixels, cv::COLOR_BGR2RGB);
  return picture;
}

fs::path TempFile(const std::string& name, const std::string& bytes) {
  const fs::path path = fs::temp_directory_path() / name;
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before LoadPoseModel reads it; an empty string gives a zero-byte file.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(PoseModel, MissingOrDamagedFileGivesAJapaneseMessage) {
  const fs::path missing = fs::temp_directory_path() / "no-such-pose-model.onnx";
  const Result<PoseModel> none = LoadPoseModel(missing);
  ASSERT_FALSE(none.IsOk());
  // A path that does not exist must give the "file not found" message with the path appended.
  EXPECT_EQ("姿勢推定モデルのファイルがありません: " + missing.string(), none.Message());

  std::string truncated = "not a model";
  // Half of the real model exercises a truncated file; without the model this input falls back to
  // the plain text and that case simply runs twice.
  if (fs::exists(kModel)) {
    std::ifstream in(kModel, std::ios::binary);
    truncated.assign(std::istreambuf_iterator<char>(in), {});
    truncated.resize(truncated.size() / 2);
  }
  // Each input exists as a file but cannot be loaded, so it must give the "damaged" message rather
  // than the "missing" one; the same temporary path is rewritten and removed on each pass.
  for (const std::string& bytes : {std::string(), std::string("not a model"), truncated}) {
    const fs::path damaged = TempFile("damaged-pose-model.onnx", bytes);
    const Result<PoseModel> loaded = LoadPoseModel(damaged);
    ASSERT_FALSE(loaded.IsOk());
    EXPECT_EQ("姿勢推定モデルのファイルが壊れています: " + damaged.string(), loaded.Message());
    fs::remove(damaged);
  }
}

TEST(PoseModel, PictureWithoutAPersonOrWithoutPixelsIsRefused) {
  SKIP_WITHOUT_MODEL();
  ASSERT_NE(nullptr, SharedModel());
  // A uniform mid-grey 320 x 240 picture holds no person, so EstimatePose must fail with
  // kNoPersonMessage.
  const cv::Mat grey(240, 320, CV_8UC3, cv::Scalar(128, 128, 128));
  const PoseImage image{grey.data, grey.cols, grey.rows, int(grey.step)};
  const Result<PoseResult> none = EstimatePose(*SharedModel(), image);
  ASSERT_FALSE(none.IsOk());
  EXPECT_EQ(kNoPersonMessage, none.Message());
  // Run is called directly with the letterbox region of a 320 x 240 picture; an empty PoseImage
  // must fail there.
  EXPECT_FALSE(SharedModel()->Run(PoseImage{}, CalcLetterboxRegion(320, 240)).IsOk());
  // Three bytes per pixel need a row step of at least 3 * 320 = 960 bytes, so a step of 320
  // describes rows too short for the data and must be refused.
  const PoseImage shortRows{grey.data, grey.cols, grey.rows, grey.cols};
  EXPECT_FALSE(SharedModel()->Run(shortRows, CalcLetterboxRegion(320, 240)).IsOk());
}

// The six landmarks found on the photograph in pixels: head top, shoulder, trochanter,
// knee, ankle, hands. Recorded from this module; within 0.5 px on any machine.
TEST(PoseModel, ReferencePhotographGivesTheRecordedLandmarks) {
  SKIP_WITHOUT_MODEL();
  if (!fs::exists(kMessi)) GTEST_SKIP() << kMessi << " is absent (Debian package opencv-doc)";
  ASSERT_NE(nullptr, SharedModel());
  const RgbPicture picture = ReadRgb(kMessi);
  const Result<PoseResult> pose = EstimatePose(*SharedModel(), picture.View());
  ASSERT_TRUE(pose.IsOk()) << pose.Message();
  // The proposal holds fractions of the picture, so multiplying by 548 and 342 turns them back
  // into pixels.
  const LandmarkProposal p = CalcLandmarkProposal(pose.Value(), 548, 342);
  const Point expected[] = {{259.59, 76.17},  {197.52, 134.89}, {250.47, 249.54},
                            {238.27, 293.90}, {284.38, 322.48}, {226.97, 138.19}};
  for (int i = 0; i < kProposedLandmarkCount; ++i) {
    EXPECT_NEAR(expected[i].x, p.points[i].x * 548, 0.5) << "landmark " << i;
    EXPECT_NEAR(expected[i].y, p.points[i].y * 342, 0.5) << "landmark " << i;
  }
  // The proposal must also report the figure as facing right.
  EXPECT_EQ('R', p.facing);
}

TEST(PoseModel, PixelsAsThirtyTwoBitWordsGiveTheSameKeypoints) {
  SKIP_WITHOUT_MODEL();
  if (!fs::exists(kMessi)) GTEST_SKIP() << kMessi << " is absent (Debian package opencv-doc)";
  ASSERT_NE(nullptr, SharedModel());
  const RgbPicture rgb = ReadRgb(kMessi);
  cv::Mat words;  // B, G, R, 0xff in memory: 0xffRRGGBB on a little-endian machine
  // BGR2BGRA adds an alpha byte of 0xff after each B, G, R triple, giving four bytes per pixel.
  cv::cvtColor(cv::imread(kMessi.string()), words, cv::COLOR_BGR2BGRA);
  // kXrgb32 tells the estimator to read each pixel as one 32-bit word instead of three RGB bytes.
  const PoseImage wordImage{words.data, words.cols, words.rows, int(words.step),
                            PixelLayout::kXrgb32};
  const Result<PoseResult> fromBytes = EstimatePose(*SharedModel(), rgb.View());
  const Result<PoseResult> fromWords = EstimatePose(*SharedModel(), wordImage);
  ASSERT_TRUE(fromBytes.IsOk()) << fromBytes.Message();
  ASSERT_TRUE(fromWords.IsOk()) << fromWords.Message();
  // Exact equality is required: both layouts must decode to the same network input, so the
  // keypoints must match bit for bit.
  for (int i = 0; i < kPoseKeypointCount; ++i) {
    EXPECT_EQ(fromBytes.Value().keypoints[i].at.x, fromWords.Value().keypoints[i].at.x) << i;
    EXPECT_EQ(fromBytes.Value().keypoints[i].at.y, fromWords.Value().keypoints[i].at.y) << i;
  }
}

// The tracker's first frame takes the two passes; each later frame one pass on the body's
// square of the frame before; after Reset it starts over.
TEST(PoseModel, TrackerFollowsTheBodyFromFrameToFrame) {
  SKIP_WITHOUT_MODEL();
  if (!fs::exists(kMessi)) GTEST_SKIP() << kMessi << " is absent (Debian package opencv-doc)";
  ASSERT_NE(nullptr, SharedModel());
  const RgbPicture picture = ReadRgb(kMessi);
  // The still-picture result is the reference for the first tracker frame and for the first frame
  // after Reset.
  const Result<PoseResult> still = EstimatePose(*SharedModel(), picture.View());
  ASSERT_TRUE(still.IsOk());
  PoseTracker tracker(*SharedModel());
  const auto expectRegion = [](const PoseRegion& expected, const PoseRegion& actual) {
    EXPECT_EQ(expected.centre.x, actual.centre.x);
    EXPECT_EQ(expected.centre.y, actual.centre.y);
    EXPECT_EQ(expected.side, actual.side);
    EXPECT_EQ(expected.angle, actual.angle);
  };
  Result<PoseResult> frame = tracker.Next(picture.View());
  ASSERT_TRUE(frame.IsOk());
  // The first frame has no previous body, so its region must equal EstimatePose's exactly.
  expectRegion(still.Value().region, frame.Value().region);
  for (int i = 0; i < 2; ++i) {
    // Copied before frame is reassigned, because the next expected region is derived from this
    // frame's body centre and extent.
    const PoseResult previous = frame.Value();
    frame = tracker.Next(picture.View());
    ASSERT_TRUE(frame.IsOk());
    // Each later region must be exactly CalcBodyRegion of the previous frame's bodyCentre and
    // bodyExtent.
    expectRegion(CalcBodyRegion(previous.bodyCentre, previous.bodyExtent), frame.Value().region);
  }
  // After Reset the previous body is forgotten, so the next frame must again match the still
  // picture.
  tracker.Reset();
  frame = tracker.Next(picture.View());
  ASSERT_TRUE(frame.IsOk());
  expectRegion(still.Value().region, frame.Value().region);
}

}  // namespace
}  // namespace lumbatec
