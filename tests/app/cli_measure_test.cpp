/*
 * Tests of the measure subcommand on a workbook of three sets: the base posture frame facing
 * right, the same frame flipped to face left, and a set without landmarks. Each set gives one JSON
 * line of worked angles and lengths, or a message when it has no landmarks. Options pick a set by
 * number or name.
 */
#include <gtest/gtest.h>

#include <string>
#include <algorithm>

#include "app/cli/cli_args.h"
#include "app/cli/measure_command.h"
#include "digitizer/posture_frame.h"
#include "main_window/default_set.h"
#include "cli_test_support.h"

namespace lumbatec {
namespace {

using test::CliRun;

CliRun RunMeasure(const std::vector<std::string>& args) {
  return test::RunCli(RunMeasureCommand, args);
}

// Three sets: the half-squatting base frame facing right, the same flipped facing left,
// and one without landmarks.
std::vector<StoredSet> LandmarkSets() {
  StoredSet right = DefaultStoredSet();
  right.Name = "right";
  right.Landmarks = LandmarkValues(BasePostureFrame(0));
  StoredSet left = right;
  left.Name = "left";
  PostureFrame flipped = BasePostureFrame(0);
  Facing facing = Facing::Right;
  FlipFrame(flipped, facing);
  // The expected output shows the flipped frame measuring exactly as the right-facing one; only
  // the facing differs.
  left.Landmarks = LandmarkValues(flipped);
  left.FDirec = "L";
  StoredSet none = DefaultStoredSet();
  none.Name = "none";
  return {right, left, none};
}

struct LandmarkWorkbook : test::ScratchWorkbook {
  LandmarkWorkbook() : ScratchWorkbook("frames.pdt", LandmarkSets()) {}
};

TEST(CliMeasure, EverySetOneLineWithTheWorkedValues) {
  LandmarkWorkbook file;
  const CliRun r = RunMeasure({file.path.string()});
  ASSERT_EQ(kExitDone, r.status) << r.err;
  const char* const measured =
      R"("cameraAngle":90,"Nk":32.200000000000003,"T":45,"Rh":90,"K":108.40000000000001,)"
      R"("V":63.399999999999999,"Ld":0.63200000000000001,"Lh":0.69999999999999996})";
  EXPECT_EQ(std::string(R"({"name":"right","facing":"R",)") + measured + "\n" +
                R"({"name":"left","facing":"L",)" + measured + "\n" +
                R"({"name":"none","message":"ランドマークがありません"})" + "\n",
            r.out);
}

TEST(CliMeasure, SelectionCameraAngleAndErrors) {
  LandmarkWorkbook file;
  CliRun r = RunMeasure({file.path.string(), "--name", "left", "--camera-angle", "175"});
  EXPECT_EQ(kExitDone, r.status);
  // A camera angle of 175 is passed, yet the output shows cameraAngle 90, and --name picks just
  // the one set.
  EXPECT_NE(std::string::npos, r.out.find(R"("name":"left","facing":"L","cameraAngle":90,)"));
  EXPECT_EQ(1, std::count(r.out.begin(), r.out.end(), '\n'));

  r = RunMeasure({file.path.string(), "--set", "3"});
  EXPECT_EQ(kExitDone, r.status);
  EXPECT_NE(std::string::npos, r.out.find("ランドマークがありません"));

  // A set number past the three sets is a failure, not a usage error. Giving both --set and
  // --name, or --camera-angle without a value, is a usage error.
  EXPECT_EQ(kExitFailed, RunMeasure({file.path.string(), "--set", "4"}).status);
  EXPECT_EQ(kExitFailed, RunMeasure({(file.folder / "missing.pdt").string()}).status);
  EXPECT_EQ(kExitUsage, RunMeasure({file.path.string(), "--set", "1", "--name", "x"}).status);
  EXPECT_EQ(kExitUsage, RunMeasure({file.path.string(), "--camera-angle"}).status);
  EXPECT_EQ(kExitUsage, RunMeasure({}).status);
}

}  // namespace
}  // namespace lumbatec
