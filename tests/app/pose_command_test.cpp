/*
 * Tests the pose subcommand, which runs in two modes: a picture mode that prints the landmark
 * proposal as JSON, and a video mode that stores frames as sets in a workbook given by "-o".
 * Argument and file errors are checked first. The picture run's output is then compared with a
 * proposal computed here directly through LoadPoseModel, EstimatePose and CalcLandmarkProposal.
 * The video runs use PhotoClip, a clip built once with ffmpeg from the same photograph, and read
 * the workbook back with ReadParameterFileAt. Tests that need the pose model or the photograph
 * skip when either file is absent.
 */
#include "app/cli/pose_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "app/cli/cli_args.h"
#include "app/cli/json_writer.h"
#include "digitizer/pose_estimator.h"
#include "digitizer/pose_landmarks.h"
#include "workbook/file_access.h"
#include "workbook/parameter_file.h"
#include "cli_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

// The path comes from the LUMBATEC_POSE_MODEL macro. Tests that need the model skip when no file
// is there.
const fs::path kModel = LUMBATEC_POSE_MODEL;
const fs::path kMessi = "/usr/share/doc/opencv-doc/examples/data/messi5.jpg";

using test::CliRun;

CliRun Pose(const std::vector<std::string>& args) { return test::RunCli(RunPoseCommand, args); }

TEST(CliPose, WrongArgumentsAreUsageErrors) {
  // The lists cover two pictures, an option left without its value, "-o" with no input, two
  // videos, "--every 0", a negative "--first", a non-numeric "Height=" value, and "-o" at the end
  // with nothing after it.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{},
                                             {"a.jpg", "b.jpg"},
                                             {"a.jpg", "--every"},
                                             {"a.jpg", "--model"},
                                             {"-o", "out.pdt"},
                                             {"a.avi", "b.avi", "-o", "out.pdt"},
                                             {"a.avi", "-o", "out.pdt", "--every", "0"},
                                             {"a.avi", "-o", "out.pdt", "--first", "-1"},
                                             {"a.avi", "-o", "out.pdt", "Height=abc"},
                                             {"a.avi", "-o"}}) {
    const CliRun r = Pose(args);
    EXPECT_EQ(kExitUsage, r.status) << r.err;
    // Every usage error points the user to the help command.
    EXPECT_NE(std::string::npos, r.err.find("lumbatec-cli pose --help")) << r.err;
  }
  // "--help" on its own is not an error.
  EXPECT_EQ(kExitDone, Pose({"--help"}).status);
}

TEST(CliPose, UnreadablePictureOrMissingModelFails) {
  const CliRun picture = Pose({"/no/such/picture.jpg"});
  EXPECT_EQ(kExitFailed, picture.status);
  EXPECT_EQ("lumbatec-cli pose: 「/no/such/picture.jpg」というファイルはありません。\n", picture.err);

  // Scratch files carry the process id: test processes of other build trees share the folder.
  const fs::path png =
      fs::temp_directory_path() / ("cli-pose-test-" + std::to_string(::getpid()) + ".png");
  // The saved picture only has to be readable, so that the failure that follows comes from the
  // missing model file.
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

  // RGB888 holds three bytes per pixel. The row stride is passed separately as bytesPerLine,
  // because Qt rows may be longer than width * 3.
  const QImage picture =
      QImage(QString::fromStdString(kMessi.string())).convertToFormat(QImage::Format_RGB888);
  Result<PoseModel> model = LoadPoseModel(kModel);
  ASSERT_TRUE(model.IsOk());
  const Result<PoseResult> pose =
      EstimatePose(model.Value(), {picture.constBits(), picture.width(), picture.height(),
                                   static_cast<int>(picture.bytesPerLine())});
  ASSERT_TRUE(pose.IsOk());
  // 548 x 342 is the photograph's size, the same size the command's output header states.
  const LandmarkProposal p = CalcLandmarkProposal(pose.Value(), 548, 342);
  // A find result of 0 means the output opens with this header, including "R" as the facing
  // proposed for the photograph.
  EXPECT_EQ(0u, r.out.find("{\"image\":\"" + kMessi.string() +
                           "\",\"width\":548,\"height\":342,\"facing\":\"R\",\"landmarks\":{"));
  // keys[i] names proposal point i in the output's "landmarks" object.
  const char* const keys[] = {"Head", "Shoulder", "Troch", "Knee", "Foot", "Load"};
  for (int i = 0; i < kProposedLandmarkCount; ++i) {
    // Each pixel value is the fraction times the picture size. For example, a fraction of 0.5
    // across gives 274 and 0.5 down gives 171.
    const std::string expected =
        "\"" + std::string(keys[i]) + "\":{\"fraction\":[" + JsonNumber(p.points[i].x) + "," +
        JsonNumber(p.points[i].y) + "],\"pixel\":[" + JsonNumber(p.points[i].x * 548) + "," +
        JsonNumber(p.points[i].y * 342) + "],\"confidence\":" + JsonNumber(p.confidence[i]) + "}";
    EXPECT_NE(std::string::npos, r.out.find(expected)) << expected << "\n" << r.out;
  }
}

// A 30-frame clip of the photograph (MJPEG in AVI), made with ffmpeg and kept in the
// temporary folder.
fs::path PhotoClip() {
  // The clip is kept under a fixed name across test runs and is made only when it is absent.
  const fs::path clip = fs::temp_directory_path() / "cli-pose-photo-30f.avi";
  if (!fs::exists(clip)) {
    // Made under a name of this process and renamed into place, so that test processes
    // running at the same time never read half a clip.
    const fs::path partial = clip.string() + "." + std::to_string(::getpid()) + ".avi";
    const std::string command = "ffmpeg -v error -y -framerate 30 -loop 1 -i " + kMessi.string() +
                                " -frames:v 30 -c:v mjpeg -q:v 3 " + partial.string();
    EXPECT_EQ(0, std::system(command.c_str())) << command;
    std::error_code renamed;
    // The error_code overload keeps a failed rename from throwing. The clip path is returned
    // either way.
    fs::rename(partial, clip, renamed);
  }
  return clip;
}

// Returns the first set with that name, or nullptr when there is none. The pointer points into
// list.sets, so it is valid only while that vector is left unchanged.
const StoredSet* Find(const ParameterList& list, const std::string& name) {
  for (const StoredSet& set : list.sets) {
    if (set.Name == name) return &set;
  }
  return nullptr;
}

// The output workbook is looked at before the long run: one of more than 2000 sets is never
// shortened, a folder is named as such; after "--" even "-o" is a picture.
TEST(CliPose, AVideoRunLeavesAWorkbookOfMoreThan2000SetsAlone) {
  // The workbook holds one more set than kListCapacity.
  const test::ScratchWorkbook workbook("big.pdt",
                                       std::vector<StoredSet>(kListCapacity + 1, StoredSet{}));
  const fs::path& folder = workbook.folder.Path();
  const fs::path clip = folder / "clip.avi", big = workbook.path;
  // The file holds no video, so failing with the workbook message shows that the workbook was
  // looked at before the clip.
  std::ofstream(clip) << "not looked at";
  const auto before = fs::last_write_time(big);

  const CliRun run = Pose({clip.string(), "-o", big.string()});
  EXPECT_EQ(kExitFailed, run.status);
  EXPECT_EQ(0u, run.err.find("lumbatec-cli pose: ")) << run.err;
  EXPECT_NE(std::string::npos, run.err.find("2001件目からは読み込まれていません")) << run.err;
  EXPECT_NE(std::string::npos, run.err.find("ファイルは書き込まれていません")) << run.err;
  // An unchanged write time shows that the oversized workbook was not rewritten.
  EXPECT_EQ(before, fs::last_write_time(big));

  const CliRun intoFolder = Pose({clip.string(), "-o", folder.string()});
  EXPECT_EQ(kExitFailed, intoFolder.status);
  EXPECT_NE(std::string::npos, intoFolder.err.find("はフォルダーです")) << intoFolder.err;

  // After "--", "-o" is the name of a picture, and since no such file exists the full missing-file
  // message is expected.
  const CliRun dashed = Pose({"--", "-o"});
  EXPECT_EQ(kExitFailed, dashed.status);
  EXPECT_EQ("lumbatec-cli pose: 「-o」というファイルはありません。\n", dashed.err);
}

// Frames 0, 10 and 20 become sets 000000, 000010, 000020 with the given height, added to
// the sets the workbook holds; a set of the same name is replaced, or kept with --keep.
TEST(CliPose, VideoRunStoresEveryNthFrameAsASetNamedByItsNumber) {
  if (!fs::exists(kModel)) GTEST_SKIP() << "the pose model " << kModel << " is not installed";
  if (!fs::exists(kMessi)) GTEST_SKIP() << kMessi << " is absent (Debian package opencv-doc)";
  const fs::path clip = PhotoClip();
  // The process id keeps the workbooks of concurrent test processes apart.
  const fs::path out =
      fs::temp_directory_path() / ("cli-pose-video-" + std::to_string(::getpid()) + ".pdt");
  fs::remove(out);
  const std::vector<std::string> run = {clip.string(), "-o",  out.string(), "--every",      "10",
                                        "--height",    "181", "--model",    kModel.string()};
  const CliRun first = Pose(run);
  ASSERT_EQ(kExitDone, first.status) << first.err;
  // The first output line reports frame 0, stored as set "000000".
  EXPECT_EQ(0u, first.out.find("{\"frame\":0,\"set\":\"000000\",\"stored\":\"yes\",\"facing\":"))
      << first.out;
  Result<ParameterFileContents> read = ReadParameterFileAt(out);
  ASSERT_TRUE(read.IsOk()) << read.Message();
  ParameterList& list = read.Value().list;
  // Thirty frames taken every tenth frame gives frames 0, 10 and 20, which makes three sets.
  ASSERT_EQ(3, list.Count());
  for (const char* name : {"000000", "000010", "000020"}) {
    const StoredSet* set = Find(list, name);
    ASSERT_NE(nullptr, set) << name;
    EXPECT_EQ(181, set->Numbers[StoredSet::Height]);
    // A sum other than zero means a head top position was proposed and stored.
    EXPECT_NE(0, set->Landmarks[0] + set->Landmarks[1]);  // the proposed head top
  }

  // Set 000010 changed by hand: --keep leaves it, a run without replaces it.
  list.sets[1].Numbers[StoredSet::Height] = 150;
  // The copied set under a new name was not made by the run, so it has to survive both following
  // runs.
  list.sets.push_back(list.sets[0]);
  list.sets.back().Name = "手で置いた";
  ASSERT_TRUE(WriteParameterFile(out, list, {}).IsOk());
  std::vector<std::string> keep = run;
  keep.push_back("--keep");
  ASSERT_EQ(kExitDone, Pose(keep).status);
  read = ReadParameterFileAt(out);
  ASSERT_TRUE(read.IsOk());
  EXPECT_EQ(150, Find(read.Value().list, "000010")->Numbers[StoredSet::Height]);
  // Without --keep, the rerun stores 181 over the hand-made 150.
  ASSERT_EQ(kExitDone, Pose(run).status);
  read = ReadParameterFileAt(out);
  ASSERT_TRUE(read.IsOk());
  EXPECT_EQ(181, Find(read.Value().list, "000010")->Numbers[StoredSet::Height]);
  EXPECT_NE(nullptr, Find(read.Value().list, "手で置いた"));
  // The three frame sets plus the hand-placed one make four, so a rerun adds no duplicates.
  EXPECT_EQ(4, read.Value().list.Count());
  fs::remove(out);
  // The workbook's backup is named with ".bak" in place of ".pdt".
  fs::remove(fs::path(out).replace_extension(".bak"));
}

TEST(CliPose, VideoThatCannotBeOpenedFails) {
  const CliRun r = Pose({"/no/such/clip.avi", "-o", "/tmp/never-written.pdt"});
  EXPECT_EQ(kExitFailed, r.status);
  EXPECT_EQ(0u, r.err.find("lumbatec-cli pose: ")) << r.err;
  EXPECT_FALSE(fs::exists("/tmp/never-written.pdt"));
}

}  // namespace
}  // namespace lumbatec
