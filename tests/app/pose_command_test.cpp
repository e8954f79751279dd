#include "app/cli/pose_command.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <sstream>

#include "app/cli/cli_args.h"
#include "app/cli/json_writer.h"
#include "digitizer/pose_estimator.h"
#include "digitizer/pose_landmarks.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

const fs::path kModel = LUMBATEC_POSE_MODEL;
const fs::path kMessi = "/usr/share/doc/opencv-doc/examples/data/messi5.jpg";

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun Pose(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunPoseCommand(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(CliPose, WrongArgumentsAreUsageErrors) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {"a.jpg", "b.jpg"}, {"a.jpg", "--every"}, {"a.jpg", "--model"}}) {
    const CliRun r = Pose(args);
    EXPECT_EQ(kExitUsage, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("lumbatec-cli pose --help")) << r.err;
  }
  EXPECT_EQ(kExitDone, Pose({"--help"}).status);
}

TEST(CliPose, UnreadablePictureOrMissingModelFails) {
  const CliRun picture = Pose({"/no/such/picture.jpg"});
  EXPECT_EQ(kExitFailed, picture.status);
  EXPECT_EQ("lumbatec-cli pose: 画像を読み込めません: /no/such/picture.jpg\n", picture.err);

  const fs::path png = fs::temp_directory_path() / "cli-pose-test.png";
  ASSERT_TRUE(QImage(32, 32, QImage::Format_RGB32).save(QString::fromStdString(png.string())));
  const CliRun model = Pose({png.string(), "--model", "/no/such/model.onnx"});
  EXPECT_EQ(kExitFailed, model.status);
  EXPECT_EQ("lumbatec-cli pose: 姿勢推定モデルのファイルがありません: /no/such/model.onnx\n",
            model.err);
  fs::remove(png);
}

// The printed points are the module's proposal, the pixels the fractions times the size.
TEST(CliPose, PrintsTheProposalOfThePoseModule) {
  if (!fs::exists(kModel)) GTEST_SKIP() << "the pose model " << kModel << " is not installed";
  if (!fs::exists(kMessi)) GTEST_SKIP() << kMessi << " is absent (Debian package opencv-doc)";
  const CliRun r = Pose({kMessi.string(), "--model", kModel.string()});
  ASSERT_EQ(kExitDone, r.status) << r.err;

  const QImage picture =
      QImage(QString::fromStdString(kMessi.string())).convertToFormat(QImage::Format_RGB888);
  Result<PoseModel> model = LoadPoseModel(kModel);
  ASSERT_TRUE(model.IsOk());
  const Result<PoseResult> pose =
      EstimatePose(model.Value(), {picture.constBits(), picture.width(), picture.height(),
                                   static_cast<int>(picture.bytesPerLine())});
  ASSERT_TRUE(pose.IsOk());
  const LandmarkProposal p = CalcLandmarkProposal(pose.Value(), 548, 342);
  EXPECT_EQ(0u, r.out.find("{\"image\":\"" + kMessi.string() +
                           "\",\"width\":548,\"height\":342,\"facing\":\"R\",\"landmarks\":{"));
  const char* const keys[] = {"Head", "Shoulder", "Troch", "Knee", "Foot", "Load"};
  for (int i = 0; i < kProposedLandmarkCount; ++i) {
    const std::string expected =
        "\"" + std::string(keys[i]) + "\":{\"fraction\":[" + JsonNumber(p.points[i].x) + "," +
        JsonNumber(p.points[i].y) + "],\"pixel\":[" + JsonNumber(p.points[i].x * 548) + "," +
        JsonNumber(p.points[i].y * 342) + "],\"confidence\":" + JsonNumber(p.confidence[i]) + "}";
    EXPECT_NE(std::string::npos, r.out.find(expected)) << expected << "\n" << r.out;
  }
}

}  // namespace
}  // namespace lumbatec
