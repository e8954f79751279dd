// The digitizer's pictures: showing a picture file fitted into the picture frame, opening
// a file, the picture the main window asks for (Timer2), and saving a camera frame.
#include <cmath>

#include "digitizer/digitizer_controller.h"
#include "digitizer/picture_files.h"
#include "main_window/path_text.h"
#include "workbook/file_access.h"
#include "workbook/safe_write.h"

namespace lumbatec {
namespace {

const char* const kFileError = "ファイル指定エラー";
const char* const kSaveError = "ファイル保存エラー";
const char* const kCannotLoad = "ファイル名が正しく指定されていません";
const char* const kOpenFilter =
    "グラフィック(*.bmp;*.wmf;*.jpg;*.jpeg;*.png;*.avi;*.mov;*.mpeg;*.mpg;*.mp4;*.m4v;*.mkv)|"
    "*.bmp;*.wmf;*.jpg;*.jpeg;*.png;*.avi;*.mov;*.mpeg;*.mpg;*.mp4;*.m4v;*.mkv";
const char* const kSaveFilter = "すべてのファイル (*.jpg;*.bmp)|*.jpg;*.bmp";
constexpr int kJpegQuality = 50;

std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

const char* JpegMessage(JpegResult result) {
  switch (result) {
    case JpegResult::Written:
      return "";
    case JpegResult::CannotOpen:
      return "ファイルがオープンできません";
    case JpegResult::CannotWrite:
      return "ファイルが書き込めません";
    case JpegResult::FormatError:
      return "フォーマットエラーです";
    case JpegResult::OtherFailure:
      break;
  }
  return "スタックオーバーフローエラーです";
}

}  // namespace

std::string DigitizerController::CameraFramePath() const { return m_.programFolder + "tmp.bmp"; }

bool DigitizerController::IsCameraFrameShown() const {
  return m_.digitizer.picturePath == CameraFramePath();
}

void DigitizerController::SetPictureSize(PixelSize size) {
  // The picture's larger relative extent fills 95 % of the frame, its aspect ratio kept.
  const double w = size.width, h = size.height;
  const double a = std::max(w / (0.95 * kPictureFrameWidth), h / (0.95 * kPictureFrameHeight));
  s_.geometry = {(kPictureFrameWidth - w / a) / 2, (kPictureFrameHeight - h / a) / 2, w / a, h / a};
}

bool DigitizerController::ShowPicture() {
  StopPlayer();
  const std::string& path = m_.digitizer.picturePath;
  if (IsVideoPath(path)) return OpenVideo();
  const std::optional<PixelSize> size = view_.LoadPicture(path);
  if (!size || size->width <= 0 || size->height <= 0) return false;
  CloseVideo();
  s_.enabled.player = false;
  SetPictureSize(*size);
  if (path.empty()) {
    s_.picture = PictureKind::BuiltIn;
    s_.caption = "画像計測";
  } else if (IsCameraFrameShown()) {
    s_.picture = PictureKind::CameraFrame;
    s_.caption = "画像計測 [キャプチャ]";
  } else {
    s_.picture = PictureKind::StillFile;
    s_.caption = "画像計測 [" + path + "]";
  }
  s_.enabled.imageSave = s_.picture == PictureKind::CameraFrame;
  return true;
}

bool DigitizerController::ShowPictureFittedAndDrawn() {
  if (!ShowPicture()) {
    view_.ShowMessage({kFileError, kCannotLoad, MessageIcon::Warning});
    return false;
  }
  PostureFrame frame = Frame();
  FitFrameToPicture(frame);
  SetFrame(frame);
  s_.unsure = {};  // proposed on the picture before
  DrawFrame();
  return true;
}

void DigitizerController::OnOpenFile() {
  // A camera frame is a temporary file: the dialog then offers no name and no folder.
  const bool camera = IsCameraFrameShown();
  // A video frame is a temporary file too: the dialog offers the video.
  StopPlayer();
  const std::string proposed =
      camera ? "" : Trimmed(IsVideoFrameShown() ? videoPath_ : m_.digitizer.picturePath);
  const std::string folder = camera ? "" : m_.settings.ImageFolder;
  const std::optional<std::string> chosen = view_.AskOpenPath(
      {"デジタイズするグラフィックファイルの指定", proposed, kOpenFilter, folder});
  if (!chosen) return;
  if (IsGifPath(*chosen)) {
    view_.ShowMessage({kFileError, "GIFファイルは使用できません", MessageIcon::Warning});
    return;
  }
  m_.settings.ImageFolder = FolderOf(*chosen);
  if (Trimmed(*chosen).empty()) return;
  // A picture that cannot be shown leaves the earlier one and its path.
  const std::string earlier = m_.digitizer.picturePath;
  m_.digitizer.picturePath = *chosen;
  if (!ShowPictureFittedAndDrawn()) m_.digitizer.picturePath = earlier;
}

void DigitizerController::OnLoadTimer() { ShowPictureFittedAndDrawn(); }

void DigitizerController::OnSaveImage() {
  StopPlayer();
  const bool video = IsVideoFrameShown();
  if (!IsCameraFrameShown() && !video) return;
  const std::string proposed = video ? FrameImageName(videoPath_, player_.CurrentFrame()) : "";
  const std::optional<std::string> chosen = view_.AskSavePath(
      {"表示イメージの保存ファイル名指定", proposed, kSaveFilter, m_.settings.ImageFolder});
  if (!chosen || Trimmed(*chosen).empty()) return;
  const std::string path = SavedPicturePath(*chosen);
  if (FileExists(path) &&
      !view_.AskYesNo({kProgramName,
                       "指定されたファイルは既に存在します.\r\n上書きしてよろしいですか", true,
                       MessageIcon::Question})) {
    return;
  }
  const std::string& source = m_.digitizer.picturePath;
  std::string bytes;
  if (IsBitmapPath(path)) {
    Result<std::string> read = ReadFileBytes(PathFromUtf8(source));
    if (!read.IsOk()) {
      view_.ShowMessage({kSaveError, JpegMessage(JpegResult::CannotOpen), MessageIcon::Warning});
      return;
    }
    bytes = std::move(read.Value());
  } else {
    const JpegResult encoded = view_.EncodeJpeg(source, kJpegQuality, bytes);
    if (encoded != JpegResult::Written) {
      view_.ShowMessage({kSaveError, JpegMessage(encoded), MessageIcon::Warning});
      return;
    }
  }
  // The old file is replaced only once the new one is complete.
  if (!SafeWrite(PathFromUtf8(path), bytes).IsOk()) {
    view_.ShowMessage({kSaveError, JpegMessage(JpegResult::CannotWrite), MessageIcon::Warning});
  }
}

}  // namespace lumbatec
