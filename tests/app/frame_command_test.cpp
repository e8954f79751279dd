/*
 * Runs the frame subcommand in-process through test::RunCli and checks its three kinds of outcome:
 * a PNG of the requested frame, a JSON summary under --info, and a prefixed error line with the
 * matching exit status. Each case builds its clip with MakeClip and passes arguments as a shell
 * would. The written PNG is decoded by ReadPng into a VideoFrame, and test::ReadFrameNumber then
 * recovers which frame the command actually wrote, using the clip's quarter turns.
 */
#include "app/cli/frame_command.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "app/cli/cli_args.h"
#include "app/cli/json_writer.h"
#include "cli_test_support.h"
#include "digitizer/video_test_clips.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using test::ClipRecipe;
using test::MakeClip;

using test::CliRun;

CliRun RunFrame(const std::vector<std::string>& args) {
  return test::RunCli(RunFrameCommand, args);
}

// Converting to RGB32 gives one 32-bit word per pixel. Rows are appended top to bottom, width
// words each, so pixel (x, y) lands at y * width + x whatever the image's row stride is.
VideoFrame ReadPng(const fs::path& path) {
  const QImage image =
      QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
  VideoFrame frame;
  frame.width = image.width();
  frame.height = image.height();
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    frame.pixels.insert(frame.pixels.end(), row, row + image.width());
  }
  return frame;
}

TEST(CliFrame, WritesTheFrameAskedForAsPngAtItsOwnUprightSize) {
  // With a group of 250 frames, frames 251 and 399 both lie in the second group. The
  // rotation-tagged clip checks that the picture is written upright.
  const struct {
    const ClipRecipe& clip;
    int frame;
  } cases[] = {{test::kMp4H264Gop250, 0},
               {test::kMp4H264Gop250, 399},
               {test::kMp4H264Gop250, 251},
               {test::kAviMjpeg, 89},
               {test::kMp4RotationTag, 37}};
  const fs::path png = fs::temp_directory_path() / "lumbatec_cli_frame_WritesTheFrameAskedFor.png";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.clip.name) + " " + std::to_string(c.frame));
    const CliRun run =
        RunFrame({MakeClip(c.clip).string(), std::to_string(c.frame), "-o", png.string()});
    ASSERT_EQ(run.status, kExitDone) << run.err;
    // The quarter turns are passed so that the number is read in the orientation the PNG was
    // written in.
    EXPECT_EQ(test::ReadFrameNumber(ReadPng(png), c.clip.quarterTurns), c.frame);
  }
  fs::remove(png);
  // Every case writes to the same path, so a case after the first replaces an existing PNG and may
  // leave a .png.bak beside it.
  fs::remove(fs::path(png).replace_extension(".png.bak"));
}

TEST(CliFrame, InfoPrintsFrameCountRateAndSizeAsJson) {
  const CliRun run = RunFrame({MakeClip(test::kMp4At29_97).string(), "--info"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  // 30000 / 1001 is the 29.97 rate. Formatting it with JsonNumber makes the expected text carry
  // the same digits the command prints.
  EXPECT_EQ(run.out, "{\"frameCount\":150,\"framesPerSecond\":" + JsonNumber(30000.0 / 1001) +
                         ",\"width\":256,\"height\":144}\n");
  const CliRun turned = RunFrame({MakeClip(test::kMp4RotationTag).string(), "--info"});
  // The rotation tag swaps the reported size, so the 256 x 144 picture is described upright.
  EXPECT_NE(turned.out.find("\"width\":144,\"height\":256"), std::string::npos) << turned.out;
}

TEST(CliFrame, FailuresSayWhyAndWriteNothing) {
  const std::string clip = MakeClip(test::kAviMjpeg).string();
  const fs::path png = fs::temp_directory_path() / "lumbatec_cli_frame_FailuresSayWhyAndWriteNothing.png";
  fs::remove(png);
  const struct {
    std::vector<std::string> args;
    int status;
    // Cases that give only a status keep this default, so for them the third check just repeats
    // the prefix check.
    std::string says = "lumbatec-cli frame: ";
  } cases[] = {
      {{"/nonexistent/clip.avi", "0", "-o", png.string()}, kExitFailed, "というファイルはありません"},
      {{fs::temp_directory_path().string(), "0", "-o", png.string()}, kExitFailed, "はフォルダーです"},
      // After "--" a name that looks like an option is the video.
      {{"-o", png.string(), "--", "-clip.avi", "0"}, kExitFailed, "「-clip.avi」というファイルはありません"},
      {{clip, "90", "-o", png.string()}, kExitInvalidInput},
      {{clip, "-1", "-o", png.string()}, kExitInvalidInput},
      {{clip, "0"}, kExitUsage},
      {{clip, "zero", "-o", png.string()}, kExitUsage},
      {{clip, "--info", "-o", png.string()}, kExitUsage},
      {{clip, "0", "-o"}, kExitUsage},
      {{clip, "0", "--frames", "2", "-o", png.string()}, kExitUsage},
      {{}, kExitUsage},
  };
  for (const auto& c : cases) {
    const CliRun run = RunFrame(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    // A find result of 0 means the error output starts with the prefix, not merely contains it.
    EXPECT_EQ(0u, run.err.find("lumbatec-cli frame: ")) << run.err;
    EXPECT_NE(std::string::npos, run.err.find(c.says)) << run.err;
  }
  // No case may leave the PNG behind, including the cases that fail only after the arguments were
  // accepted.
  EXPECT_FALSE(fs::exists(png));
}

}  // namespace
}  // namespace lumbatec
