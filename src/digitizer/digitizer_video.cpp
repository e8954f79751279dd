// The digitizer's video: opening a clip, the player's controls, the frame the player comes to
// rest on as the picture ("avitmp.bmp" in the program folder), and the stored set named
// after that frame shown in the main window.
#include <cctype>

#include "digitizer/bitmap_file.h"
#include "digitizer/digitizer_controller.h"
#include "digitizer/ffmpeg_video_source.h"
#include "workbook/file_access.h"
#include "workbook/safe_write.h"

namespace lumbatec {
namespace {

Result<std::shared_ptr<VideoSource>> OpenWithFfmpeg(const std::string& path) {
  auto opened = FfmpegVideoSource::Open(path);
  if (!opened.IsOk()) return Result<std::shared_ptr<VideoSource>>::Failure(opened.Message());
  return std::shared_ptr<VideoSource>(std::move(opened).Value());
}

std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The frame a set's name stands for: digits only, at most nine of them; -1 otherwise.
int FrameOfName(const std::string& name) {
  if (name.empty() || name.size() > 9) return -1;
  for (char c : name) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
  }
  return std::stoi(name);
}

}  // namespace

std::string DigitizerController::VideoFramePath() const { return m_.programFolder + "avitmp.bmp"; }

bool DigitizerController::IsVideoFrameShown() const {
  return player_.IsOpen() && m_.digitizer.picturePath == VideoFramePath();
}

void DigitizerController::StopPlayer() {
  if (IsVideoFrameShown()) player_.OnStop();
  AfterPlayerCall();
}

void DigitizerController::CloseVideo() {
  player_.Close();
  videoPath_.clear();
  s_.passingFrame.reset();
  AfterPlayerCall();
}

// The main window waits with its redraw requests while the player is on its way to a frame.
void DigitizerController::AfterPlayerCall() { m_.digitizer.busy = player_.IsBusy(); }

bool DigitizerController::ShowVideoFrameFile(const VideoFrame& image) {
  if (!SafeWrite(PathFromUtf8(VideoFramePath()), BitmapFileBytes(image)).IsOk()) return false;
  const std::optional<PixelSize> size = view_.LoadPicture(VideoFramePath());
  if (!size || size->width <= 0 || size->height <= 0) return false;
  SetPictureSize(*size);
  return true;
}

// OpenVideo: the clip at the picture path opens at frame 0, which becomes the picture.
bool DigitizerController::OpenVideo() {
  const std::string path = m_.digitizer.picturePath;
  if (!openVideo_) openVideo_ = OpenWithFfmpeg;
  auto opened = openVideo_(path);
  if (!opened.IsOk()) return false;
  std::shared_ptr<VideoSource> source = std::move(opened).Value();
  Result<VideoFrame> first = source->Read(0);
  if (!first.IsOk() || !ShowVideoFrameFile(first.Value())) return false;
  player_.Open(std::move(source), std::move(first).Value());
  videoPath_ = path;
  m_.digitizer.picturePath = VideoFramePath();
  s_.passingFrame.reset();
  s_.picture = PictureKind::VideoFrame;
  s_.caption = "画像計測 [" + videoPath_ + "]";
  s_.enabled.imageSave = true;
  s_.enabled.player = true;
  AfterPlayerCall();
  return true;
}

void DigitizerController::OnPlay() {
  player_.OnPlay();
  AfterPlayerCall();
}

void DigitizerController::OnReversePlay() {
  player_.OnReversePlay();
  AfterPlayerCall();
}

void DigitizerController::OnStopPlayer() {
  player_.OnStop();
  AfterPlayerCall();
}

void DigitizerController::OnFirstFrame() {
  player_.OnTop();
  AfterPlayerCall();
}

void DigitizerController::OnLastFrame() {
  player_.OnBottom();
  AfterPlayerCall();
}

void DigitizerController::OnPreviousFrame() {
  player_.OnPreviousFrame();
  AfterPlayerCall();
}

void DigitizerController::OnNextFrame() {
  player_.OnNextFrame();
  AfterPlayerCall();
}

void DigitizerController::OnFrameScroll(int value) {
  player_.OnScroll(value);
  AfterPlayerCall();
}

void DigitizerController::OnPlayTick() {
  player_.OnPlayTick();
  AfterPlayerCall();
}

void DigitizerController::ReadFrameAsync(std::function<FrameRead()> read,
                                         std::function<void(FrameRead)> done) {
  view_.ReadFrameAsync(std::move(read), [this, done = std::move(done)](FrameRead result) {
    done(std::move(result));
    AfterPlayerCall();
  });
}

double DigitizerController::Now() const { return view_.Now(); }
void DigitizerController::StartPlayTimer(int milliseconds) { view_.StartPlayTimer(milliseconds); }
void DigitizerController::StopPlayTimer() { view_.StopPlayTimer(); }

void DigitizerController::ShowPassingFrame(const VideoFrame& image) {
  s_.passingFrame = std::make_shared<const VideoFrame>(image);
}

void DigitizerController::ShowFrameAtRest(int frame, const VideoFrame& image) {
  s_.passingFrame.reset();
  if (!ShowVideoFrameFile(image)) {
    view_.ShowMessage({"ファイル保存エラー", "ファイルが書き込めません", MessageIcon::Warning});
    return;
  }
  PostureFrame posture = Frame();
  FitFrameToPicture(posture);
  SetFrame(posture);
  DrawFrame();
  ShowSetOfFrame(frame);
}

void DigitizerController::ShowFrameOfProposedName() {
  if (!IsVideoFrameShown()) return;
  const int frame = FrameOfName(Trimmed(m_.digitizer.proposedName));
  if (frame < 0 || frame > player_.FrameCount() - 1) return;
  player_.ShowVideoFrame(frame);
  AfterPlayerCall();
}

// The first stored set named after the frame becomes current, its landmarks the figure, and
// the main window shows it.
void DigitizerController::ShowSetOfFrame(int frame) {
  ParameterList& list = m_.list;
  const std::string name = FrameSetName(frame);
  for (int i = 0; i < list.Count(); ++i) {
    const StoredSet& set = list.sets[i];
    if (Trimmed(set.Name) != name) continue;
    list.current = i + 1;
    if (!IsEmptyFrame(FrameFromValues(set.Landmarks))) {
      m_.digitizer.postureFrame = set.Landmarks;
      DrawFrame();
    }
    main_.StartDigitizerShowSet();
    return;
  }
}

}  // namespace lumbatec
