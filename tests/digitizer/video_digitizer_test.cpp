// The digitizer with a video: opening it, the frame at rest as the picture, the names
// proposed for a frame, and the stored sets linked to frames in both directions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "digitizer_test_support.h"
#include "fake_video_source.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using test::FakeVideoSource;

// The Numbers are fixed filler. The name is what links a set to a frame, and the landmarks come
// from the given frame.
StoredSet FrameSet(const std::string& name, const PostureFrame& frame) {
  StoredSet set;
  set.Name = name;
  set.Numbers = {1, 30, 170, 65, 1, 0, 0, 40, 100, 130, 80, 25, 50, 70, 0, 100, 0, 0};
  set.Landmarks = LandmarkValues(frame);
  return set;
}

// A digitizer whose program folder is a scratch folder, with "/v/walk.avi" (900 frames at
// 30 fps, frame n carrying n) and "/v/clip.mpeg" to open; other videos cannot be opened.
class VideoDigitizer : public ::testing::Test {
 protected:
  // The folder name includes the process id, so separate test processes do not share files. The
  // trailing slash on the path passed to d marks it as a folder.
  VideoDigitizer()
      : folder_(fs::temp_directory_path() /
                ("lumbatec-video-digitizer-" + std::to_string(::getpid()))),
        d(folder_.string() + "/") {
    fs::create_directories(folder_);
    frameFile = folder_.string() + "/avitmp.bmp";
    // The fake view reports a 2 x 1 size for the frame file, and the geometry check below relies
    // on it.
    d.view.pictures[frameFile] = {2, 1};
    // Only the two named paths open. Each successful open makes a fresh 900-frame, 30 fps source
    // and keeps it in source.
    d.dg.UseVideoOpener([this](const std::string& path) {
      using R = Result<std::shared_ptr<VideoSource>>;
      if (path != "/v/walk.avi" && path != "/v/clip.mpeg") return R::Failure("not a video");
      source = std::make_shared<FakeVideoSource>(900, 30);
      return R(source);
    });
    d.dg.OnWindowStart();
  }
  ~VideoDigitizer() override { fs::remove_all(folder_); }

  // The queued path answers the open dialog that OnOpenFile shows.
  void OpenVideo(const std::string& path = "/v/walk.avi") {
    d.view.openPaths.push_back(path);
    d.dg.OnOpenFile();
  }
  // The frame number the blue byte of "avitmp.bmp" carries.
  int FrameInFile() const {
    std::ifstream in(frameFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Byte 54 comes just after a BMP's 14-byte file header and 40-byte info header. A single byte
    // holds only 0 to 255, so every frame checked through this stays below 256. A missing or
    // too-short file gives -1.
    return bytes.size() > 54 ? static_cast<unsigned char>(bytes[54]) : -1;
  }

  fs::path folder_;
  Digitizer d;
  std::string frameFile;
  std::shared_ptr<FakeVideoSource> source;
};

TEST_F(VideoDigitizer, OpeningAVideoShowsItsFirstFrameAsThePicture) {
  OpenVideo();
  EXPECT_EQ(d.s.picture, PictureKind::VideoFrame);
  EXPECT_EQ(d.s.caption, "画像計測 [/v/walk.avi]");
  EXPECT_EQ(d.m.digitizer.picturePath, frameFile);
  EXPECT_TRUE(d.s.enabled.imageSave);
  EXPECT_TRUE(d.s.enabled.player);
  EXPECT_EQ(FrameInFile(), 0);
  // 900 frames at 30 fps last 30.00 s.
  EXPECT_EQ(d.dg.Player().FrameLabel(), "フレーム: 0[00:00:00.00] / 900[00:00:30.00]");
  EXPECT_EQ(d.dg.Player().StatusLabel(), "ステイタス: ");
  // The picture is fitted like any picture: 2 x 1 fills 95 % of the frame's width.
  EXPECT_NEAR(d.s.geometry.width, 0.95 * kPictureFrameWidth, 1e-9);
  EXPECT_NEAR(d.s.geometry.height, 0.95 * kPictureFrameWidth / 2, 1e-9);
}

// The earlier video, its caption and its current frame (1, after one step) all survive the
// rejected file.
TEST_F(VideoDigitizer, AVideoThatCannotBeDecodedLeavesTheEarlierPicture) {
  OpenVideo();
  d.dg.OnNextFrame();
  OpenVideo("/v/broken.mp4");
  ASSERT_EQ(d.view.messages.size(), 1u);
  EXPECT_EQ(d.view.messages[0].text, "ファイル名が正しく指定されていません");
  EXPECT_EQ(d.view.messages[0].title, "ファイル指定エラー");
  EXPECT_EQ(d.m.digitizer.picturePath, frameFile);
  EXPECT_EQ(d.s.caption, "画像計測 [/v/walk.avi]");
  EXPECT_EQ(d.dg.Player().CurrentFrame(), 1);
  // The dialog offered the video, not the frame file.
  EXPECT_EQ(d.view.openDialogs.back().fileName, "/v/walk.avi");
}

TEST_F(VideoDigitizer, AStillPictureUnloadsTheVideo) {
  OpenVideo();
  d.view.pictures["/data/work1.jpg"] = {640, 480};
  OpenVideo("/data/work1.jpg");
  EXPECT_EQ(d.s.picture, PictureKind::StillFile);
  EXPECT_FALSE(d.s.enabled.player);
  EXPECT_FALSE(d.dg.Player().IsOpen());
  d.dg.OnDecideAndSave();
  EXPECT_EQ(d.m.digitizer.proposedName, "work1.jpg");
}

// Scrolling writes the frame straight away, and its six-digit number is the proposed set name.
TEST_F(VideoDigitizer, TheFrameAtRestIsWrittenAndNamesTheSetAndTheSavedImage) {
  OpenVideo();
  d.dg.OnFrameScroll(57);
  EXPECT_EQ(FrameInFile(), 57);
  d.dg.OnDecideAndSave();
  EXPECT_EQ(d.m.digitizer.proposedName, "000057");

  // A nullopt answer cancels the save dialog. Last then previous lands on frame 898. Both expected
  // names match the video path with its last four characters dropped: "/v/walk" plus 000898, and
  // "/v/clip." plus 000012.
  d.view.savePaths.push_back(std::nullopt);
  d.dg.OnLastFrame();
  d.dg.OnPreviousFrame();
  d.dg.OnSaveImage();
  ASSERT_EQ(d.view.saveDialogs.size(), 1u);
  EXPECT_EQ(d.view.saveDialogs[0].fileName, "/v/walk000898.jpg");
  OpenVideo("/v/clip.mpeg");
  d.dg.OnFrameScroll(12);
  d.view.savePaths.push_back(std::nullopt);
  d.dg.OnSaveImage();
  EXPECT_EQ(d.view.saveDialogs[1].fileName, "/v/clip.000012.jpg");
}

// The current index looks 1-based: after the stop it moves from 1 to 2, the "000150" set. Frame
// 140 has no set, so the current set stays as it was.
TEST_F(VideoDigitizer, StoppingOnAFrameWithAStoredSetShowsThatSetInTheMainWindow) {
  const PostureFrame standing = BasePostureFrame(3);
  d.m.list.sets = {FrameSet("000100", PostureFrame{}), FrameSet("000150", standing)};
  d.m.list.current = 1;
  OpenVideo();
  d.dg.OnFrameScroll(140);
  EXPECT_EQ(d.m.list.current, 1);
  d.view.now = 10;
  d.dg.OnPlay();
  // 1000 ms / 30 fps gives a 33 ms timer.
  EXPECT_EQ(d.view.playTimer, 33);
  // One third of a second past the start at 30 fps is 10 frames, so the video reaches 140 + 10 =
  // 150.
  d.view.now = 10 + 10 / 30.0;
  d.dg.OnPlayTick();
  EXPECT_EQ(d.dg.Player().CurrentFrame(), 150);
  EXPECT_NE(d.s.passingFrame, nullptr);  // playing: shown over the picture
  // Stopping on 150 writes that frame and selects the matching set. The main window is asked only
  // to show it, and its hand-off shows the name with origin "frmDG" without asking the digitizer
  // to redraw.
  d.dg.OnStopPlayer();
  EXPECT_EQ(d.s.passingFrame, nullptr);
  EXPECT_EQ(FrameInFile(), 150);
  EXPECT_EQ(d.m.list.current, 2);
  EXPECT_EQ(d.Frame().points[Head].X, standing.points[Head].X);
  EXPECT_TRUE(d.m.digitizer.showOnlyRequest);
  EXPECT_FALSE(d.m.digitizer.storeRequest);
  EXPECT_EQ(d.mainView.timers.back(), 10);
  d.main.OnHandOffTimer();
  EXPECT_EQ(d.m.cmbPName.text, "000150");
  EXPECT_EQ(d.m.ShowOrigin, "frmDG");
  EXPECT_TRUE(d.mainView.digitizerRedrawTimers.empty());  // no redraw asked in turn
}

// The cases run in order, so "stay" means staying at 200 from the first case. "200a" is not a
// six-digit number, and 900 is past the last frame, 899.
TEST_F(VideoDigitizer, ASetNamedByAFrameShownInTheMainWindowMovesTheVideoThere) {
  d.m.list.sets = {FrameSet("000200", BasePostureFrame(1)), FrameSet("200a", BasePostureFrame(2)),
                   FrameSet("000900", BasePostureFrame(2))};
  d.main.OnOpenDigitizer();
  d.dg.OnWindowStart();
  OpenVideo();
  const struct {
    int set;
    int frame;                                 // where the video is afterwards
  } cases[] = {{1, 200}, {2, 200}, {3, 200}};  // "200a" and frame 900 (past 899) stay
  for (const auto& c : cases) {
    d.m.list.current = c.set;
    d.m.ShowOrigin = "frmMain";
    d.main.ShowSet();
    d.dg.OnRedrawTimer();
    EXPECT_EQ(d.dg.Player().CurrentFrame(), c.frame) << c.set;
    EXPECT_EQ(FrameInFile(), c.frame) << c.set;
  }
}

TEST_F(VideoDigitizer, WhileAFrameIsReadTheDigitizerIsBusyAndTheMainWindowWaits) {
  d.m.list.sets = {FrameSet("a", BasePostureFrame(1))};
  d.main.OnOpenDigitizer();
  d.dg.OnWindowStart();
  OpenVideo();
  // With deferred reads, frames are read only when FinishReads is called.
  d.view.deferReads = true;
  d.dg.OnNextFrame();
  d.dg.OnNextFrame();
  EXPECT_TRUE(d.m.digitizer.busy);
  // Two steps leave only one read pending at a time. The second step still happens, because the
  // two FinishReads calls end on frame 2.
  EXPECT_EQ(d.view.pendingReads.size(), 1u);
  d.m.ShowOrigin = "frmMain";
  d.main.ShowSet();
  // While the digitizer is busy, showing a set in the main window does not ask the digitizer to
  // redraw.
  EXPECT_TRUE(d.mainView.digitizerRedrawTimers.empty());
  d.view.FinishReads();
  d.view.FinishReads();
  EXPECT_FALSE(d.m.digitizer.busy);
  EXPECT_EQ(FrameInFile(), 2);
}

TEST_F(VideoDigitizer, TheVideoTheMainWindowNamesIsLoadedByTheLoadTimer) {
  // A video path left by the main window is opened as a video by the load timer.
  d.m.digitizer.picturePath = "/v/walk.avi";
  d.dg.OnLoadTimer();
  EXPECT_EQ(d.s.picture, PictureKind::VideoFrame);
  EXPECT_EQ(d.s.caption, "画像計測 [/v/walk.avi]");
}

}  // namespace
}  // namespace lumbatec
