/*
 * Tests the digitizer's picture handling through the Digitizer harness: the file-name rules for
 * videos, GIFs and saved pictures, opening a picture file, showing the picture the main window
 * names, choosing and capturing from a camera, and saving a captured frame. Each harness-based
 * test fills the fake view's and camera's queues and tables, calls OnWindowStart, then fires
 * controller events in the order the window would. It then checks the recorded dialogs, messages
 * and the controller's state. The saving tests go through a real temporary folder so that written
 * files can be read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <fstream>

#include "digitizer/picture_files.h"
#include "digitizer_test_support.h"
#include "workbook/file_access.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

TEST(PictureFiles, VideosByExtensionAndGifRefusedInAnyCase) {
  EXPECT_TRUE(IsVideoPath("clip.MPEG"));
  EXPECT_TRUE(IsVideoPath("a.avi"));
  EXPECT_TRUE(IsVideoPath("a.Mov"));
  // Phone and camera videos too (issue 12).
  for (const char* path : {"clip.mpg", "walk.MP4", "a.m4v", "a.mkv"})
    EXPECT_TRUE(IsVideoPath(path));
  EXPECT_FALSE(IsVideoPath(".avi"));
  EXPECT_FALSE(IsVideoPath("photo.jpg"));
  EXPECT_TRUE(IsGifPath("photo.GIF"));
  EXPECT_TRUE(IsGifPath(".gif"));
  // Only the last extension decides: ".gif" inside the name does not count.
  EXPECT_FALSE(IsGifPath("photo.gif.png"));
}

TEST(PictureFiles, SavedNamesGetJpgUnlessJpgOrBmp) {
  // A typed name ending in .jpg or .bmp, in any case, is kept as it is, and "photo.png" gains
  // ".jpg" after its own extension. "abcd" is kept unchanged while "photo" gains ".jpg"; the table
  // pins both outcomes.
  const std::pair<const char*, const char*> cases[] = {{"photo.png", "photo.png.jpg"},
                                                       {"photo.BMP", "photo.BMP"},
                                                       {"a.jpg", "a.jpg"},
                                                       {"abcd", "abcd"},
                                                       {"photo", "photo.jpg"},
                                                       {"x.JPG", "x.JPG"}};
  for (const auto& [typed, saved] : cases) EXPECT_EQ(saved, SavedPicturePath(typed)) << typed;
  EXPECT_TRUE(IsBitmapPath("photo.BMP"));
  EXPECT_FALSE(IsBitmapPath("photo.jpg"));
}

TEST(OpenFile, AWidePictureFillsNinetyFivePercentOfTheWidthWithItsFrameFitted) {
  Digitizer d;
  d.view.pictures["/data/wide.bmp"] = {200, 100};
  d.view.openPaths.push_back("/data/wide.bmp");
  d.m.settings.ImageFolder = "/start";
  d.dg.OnWindowStart();
  PostureFrame outside = d.Frame();
  outside.points[Load].X = 1.3;
  d.SetFrame(outside);
  d.dg.OnOpenFile();
  ASSERT_EQ(1u, d.view.openDialogs.size());
  const FileDialogRequest& dialog = d.view.openDialogs[0];
  EXPECT_EQ("デジタイズするグラフィックファイルの指定", dialog.title);
  EXPECT_EQ(
      "グラフィック(*.bmp;*.wmf;*.jpg;*.jpeg;*.png;*.avi;*.mov;*.mpeg;*.mpg;*.mp4;*.m4v;*.mkv)|"
      "*.bmp;*.wmf;*.jpg;*.jpeg;*.png;*.avi;*.mov;*.mpeg;*.mpg;*.mp4;*.m4v;*.mkv",
      dialog.filter);
  EXPECT_EQ("/start", dialog.initialFolder);
  EXPECT_EQ("", dialog.fileName);
  // 4987.5 is 0.95 × 5250, and for the 200 × 100 picture the height is half of that, 2493.75.
  EXPECT_NEAR(4987.5, d.s.geometry.width, 1e-9);
  EXPECT_NEAR(2493.75, d.s.geometry.height, 1e-9);
  EXPECT_EQ("画像計測 [/data/wide.bmp]", d.s.caption);
  // Image saving stays off for an opened file. Only a camera frame can be saved, as
  // OnlyACameraFrameIsSaved checks.
  EXPECT_FALSE(d.s.enabled.imageSave);
  EXPECT_EQ("/data", d.m.settings.ImageFolder);
  for (const LandmarkPoint& p : d.Frame().points) EXPECT_LE(p.X, 1.0);
}

TEST(OpenFile, CancelGifAndUnreadableFilesLeaveThePictureAndItsPath) {
  Digitizer d;
  d.view.pictures["/data/a.jpg"] = {100, 100};
  // The first path opens a.jpg. The remaining four are a cancel, a GIF, and two paths with no
  // entry in pictures, so LoadPicture fails for them.
  d.view.openPaths = {"/data/a.jpg", std::nullopt, "/data/photo.GIF", "/data/broken.jpg",
                      "/data/clip.mpg"};
  d.dg.OnWindowStart();
  d.dg.OnOpenFile();
  const DigitizerState shown = d.s;
  // None of the four later opens changes the picture path or the caption. There are three messages
  // for these four attempts, so one of them shows none.
  for (int i = 0; i < 4; ++i) {
    d.dg.OnOpenFile();
    EXPECT_EQ("/data/a.jpg", d.m.digitizer.picturePath);
    EXPECT_EQ(shown.caption, d.s.caption);
  }
  // Once a picture is shown, the next dialog offers that picture's path as its file name.
  EXPECT_EQ("/data/a.jpg", d.view.openDialogs[1].fileName);
  ASSERT_EQ(3u, d.view.messages.size());
  EXPECT_EQ("GIFファイルは使用できません", d.view.messages[0].text);
  EXPECT_EQ("ファイル指定エラー", d.view.messages[0].title);
  EXPECT_EQ("ファイル名が正しく指定されていません", d.view.messages[1].text);
  EXPECT_EQ(MessageIcon::Warning, d.view.messages[2].icon);
}

TEST(LoadTimer, ShowsThePictureTheMainWindowNames) {
  Digitizer d;
  d.view.pictures["/data/b.png"] = {300, 400};
  d.dg.OnWindowStart();
  d.m.digitizer.picturePath = "/data/b.png";
  // OnLoadTimer reads the path from the main window's state. A path the view cannot load gives one
  // message.
  d.dg.OnLoadTimer();
  EXPECT_EQ("画像計測 [/data/b.png]", d.s.caption);
  d.m.digitizer.picturePath = "/data/missing.png";
  d.dg.OnLoadTimer();
  EXPECT_EQ(1u, d.view.messages.size());
}

TEST(Camera, AStoredDeviceBeyondTheListSelectsTheFirst) {
  Digitizer d;
  // Device 3 does not exist among the two names, so the setting falls back to 0 and device 0 is
  // selected. Its features {true, false} enable the format settings but not the source settings.
  d.m.settings.VideoDevice = 3;
  d.camera.names = {"cam A", "cam B"};
  d.camera.features = {true, false};
  d.dg.OnWindowStart();
  EXPECT_EQ(0, d.m.settings.VideoDevice);
  EXPECT_EQ(std::vector<int>{0}, d.camera.selected);
  EXPECT_EQ(d.camera.names, d.s.devices);
  EXPECT_TRUE(d.s.enabled.videoInput);
  EXPECT_TRUE(d.s.enabled.formatSettings);
  EXPECT_FALSE(d.s.enabled.sourceSettings);
  d.dg.OnDeviceChosen(1);
  EXPECT_EQ(1, d.m.settings.VideoDevice);
}

TEST(Camera, NoDeviceOrCaptureOffDisablesTheVideoControls) {
  // Both -1 and 0, with no camera names, end at -1 and leave every video control disabled.
  for (int setting : {-1, 0}) {
    Digitizer d;
    d.m.settings.VideoDevice = setting;
    d.dg.OnWindowStart();
    EXPECT_EQ(-1, d.m.settings.VideoDevice);
    EXPECT_FALSE(d.s.enabled.videoInput);
    EXPECT_FALSE(d.s.enabled.deviceList);
    EXPECT_FALSE(d.s.enabled.formatSettings);
  }
}

TEST(Camera, PreviewThenCaptureShowsTheFrameFromTheProgramFolder) {
  Digitizer d("/prog/");
  d.m.settings.VideoDevice = 0;
  d.camera.names = {"cam"};
  d.view.pictures["/prog/tmp.bmp"] = {640, 480};
  d.dg.OnWindowStart();
  // The first press starts the preview. The second saves a frame to programFolder + "tmp.bmp",
  // stops the preview and loads that file, which is why pictures holds "/prog/tmp.bmp".
  d.dg.OnVideoInput();
  EXPECT_TRUE(d.s.preview);
  EXPECT_EQ("キャプチャ", d.s.videoButtonCaption);
  const DigitizerControls& e = d.s.enabled;
  // While the preview runs, of the controls checked here only decideSave stays enabled.
  EXPECT_FALSE(e.fileOpen || e.cameraAngle || e.basePosture || e.decide || e.flip || e.imageSave);
  EXPECT_TRUE(e.decideSave);
  d.dg.OnVideoInput();
  EXPECT_EQ(std::vector<std::string>{"/prog/tmp.bmp"}, d.camera.savedTo);
  EXPECT_EQ((std::vector<bool>{true, false}), d.camera.previews);
  EXPECT_FALSE(d.s.preview);
  EXPECT_EQ("ビデオ入力", d.s.videoButtonCaption);
  EXPECT_EQ("画像計測 [キャプチャ]", d.s.caption);
  EXPECT_TRUE(d.s.enabled.imageSave);
  EXPECT_TRUE(d.s.enabled.fileOpen);
  EXPECT_EQ("tmp.bmp", d.dg.ProposedName());
  // The dialog then offers no name and no folder.
  d.dg.OnOpenFile();
  EXPECT_EQ("", d.view.openDialogs.at(0).fileName);
  EXPECT_EQ("", d.view.openDialogs.at(0).initialFolder);
}

TEST(Camera, EndingThePreviewKeepsTheEarlierPictureWithImageSavingOff) {
  Digitizer d;
  d.m.settings.VideoDevice = 0;
  d.camera.names = {"cam"};
  d.view.pictures["/program/tmp.bmp"] = {640, 480};
  d.dg.OnWindowStart();
  d.dg.OnVideoInput();
  d.dg.OnVideoInput();
  d.dg.OnVideoInput();
  // A third press starts the preview again. OnClose then returns false and keeps the captured
  // caption, with image saving off.
  EXPECT_FALSE(d.dg.OnClose());
  EXPECT_EQ("画像計測 [キャプチャ]", d.s.caption);
  EXPECT_FALSE(d.s.enabled.imageSave);
  EXPECT_TRUE(d.s.enabled.fileOpen);
  // A failed capture says so and leaves the picture.
  d.camera.saves = false;
  d.dg.OnVideoInput();
  d.dg.OnVideoInput();
  EXPECT_EQ(1u, d.view.messages.size());
}

// A camera frame shown from a real program folder, for saving it.
struct CameraFrameShown {
  // The folder name includes the test name, so each test gets its own folder under the temporary
  // directory.
  fs::path folder = fs::temp_directory_path() /
      ("lumbatec_digitizer_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  Digitizer d{folder.string() + "/"};

  CameraFrameShown() {
    // Leftovers from an earlier run are removed before tmp.bmp is written.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Known bytes let the bitmap-copy test compare the saved file with this one.
    std::ofstream(folder / "tmp.bmp", std::ios::binary) << "BM bitmap bytes";
    d.m.settings.VideoDevice = 0;
    d.camera.names = {"cam"};
    d.view.pictures[(folder / "tmp.bmp").string()] = {640, 480};
    d.dg.OnWindowStart();
    d.dg.OnVideoInput();
    // A preview followed by a capture leaves the frame shown with image saving enabled.
    d.dg.OnVideoInput();
  }
  ~CameraFrameShown() { fs::remove_all(folder); }
  std::string Read(const std::string& name) {
    const Result<std::string> r = ReadFileBytes(folder / name);
    // A missing file reads as "(missing)", so EXPECT_EQ reports it as an ordinary mismatch.
    return r.IsOk() ? r.Value() : "(missing)";
  }
};

TEST(SaveImage, JpegAtQualityFiftyOrABitmapCopyUnderTheExtensionRule) {
  CameraFrameShown c;
  // "photo.png" is saved as "photo.png.jpg", holding the encoder's bytes at quality 50. "copy.BMP"
  // receives tmp.bmp's bytes unchanged.
  c.d.view.savePaths = {(c.folder / "photo.png").string(), (c.folder / "copy.BMP").string()};
  c.d.dg.OnSaveImage();
  c.d.dg.OnSaveImage();
  const FileDialogRequest& dialog = c.d.view.saveDialogs.at(0);
  EXPECT_EQ("表示イメージの保存ファイル名指定", dialog.title);
  EXPECT_EQ("すべてのファイル (*.jpg;*.bmp)|*.jpg;*.bmp", dialog.filter);
  EXPECT_EQ("", dialog.fileName);
  EXPECT_EQ("JPEG", c.Read("photo.png.jpg"));
  EXPECT_EQ(50, c.d.view.jpegQuality);
  EXPECT_EQ("BM bitmap bytes", c.Read("copy.BMP"));
  EXPECT_TRUE(c.d.view.messages.empty());
}

TEST(SaveImage, AnExistingFileIsReplacedOnlyAfterYesWithNoTheDefault) {
  CameraFrameShown c;
  const std::string target = (c.folder / "old.jpg").string();
  std::ofstream(target, std::ios::binary) << "old";
  // The first save is refused (No) and keeps "old". The second is accepted (Yes) and overwrites.
  // The third dialog is cancelled and asks nothing, so two questions stay recorded.
  c.d.view.savePaths = {target, target, std::nullopt};
  c.d.view.answers = {false, true};
  c.d.dg.OnSaveImage();
  EXPECT_EQ("old", c.Read("old.jpg"));
  const Question& q = c.d.view.questions.at(0);
  EXPECT_EQ("指定されたファイルは既に存在します.\r\n上書きしてよろしいですか", q.text);
  EXPECT_EQ("Lumbatec", q.title);
  EXPECT_TRUE(q.defaultNo);
  c.d.dg.OnSaveImage();
  EXPECT_EQ("JPEG", c.Read("old.jpg"));
  c.d.dg.OnSaveImage();  // cancelled
  EXPECT_EQ(2u, c.d.view.questions.size());
}

TEST(SaveImage, EncoderFailuresShowTheirMessagesAndWriteNothing) {
  // Every result other than Written maps to its own message, and no file is created.
  const std::pair<JpegResult, const char*> cases[] = {
      {JpegResult::CannotOpen, "ファイルがオープンできません"},
      {JpegResult::CannotWrite, "ファイルが書き込めません"},
      {JpegResult::FormatError, "フォーマットエラーです"},
      {JpegResult::OtherFailure, "スタックオーバーフローエラーです"}};
  for (const auto& [result, message] : cases) {
    CameraFrameShown c;
    c.d.view.jpegResult = result;
    c.d.view.savePaths = {(c.folder / "out.jpg").string()};
    c.d.dg.OnSaveImage();
    ASSERT_EQ(1u, c.d.view.messages.size());
    EXPECT_EQ(message, c.d.view.messages[0].text);
    EXPECT_EQ("ファイル保存エラー", c.d.view.messages[0].title);
    EXPECT_FALSE(fs::exists(c.folder / "out.jpg"));
  }
}

TEST(SaveImage, OnlyACameraFrameIsSaved) {
  Digitizer d;
  d.view.pictures["/data/a.jpg"] = {10, 10};
  d.view.openPaths = {"/data/a.jpg"};
  d.dg.OnWindowStart();
  d.dg.OnOpenFile();
  // After opening a file rather than capturing, OnSaveImage opens no save dialog.
  d.dg.OnSaveImage();
  EXPECT_TRUE(d.view.saveDialogs.empty());
}

}  // namespace
}  // namespace lumbatec
