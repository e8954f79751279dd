// "自動推定": the pose model proposes the landmarks and the facing on the shown picture;
// "全フレーム推定": on every N-th frame of the shown video, each stored as a set. The model is
// loaded at the first use; a missing or damaged model file disables the buttons, their tool
// tips saying why.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>

#include "digitizer/ffmpeg_video_source.h"
#include "digitizer/measure_posture.h"
#include "digitizer/pose_estimator.h"
#include "digitizer/pose_video_store.h"
#include "digitizer/qt/digitizer_window.h"
#include "digitizer/qt/picture_area.h"
#include "digitizer/qt/pose_video_dialog.h"
#include "workbook/file_access.h"

namespace lumbatec {

namespace {

const char* const kPoseTip = "表示中の画像の人物から姿勢フレームを推定します";
const char* const kPoseVideoTip =
    "動画の N フレームごとに姿勢を推定・計測し、フレーム番号の名前で保存します";

}  // namespace

// Clears the loaded model and any recorded failure, so the next SyncPoseButton or estimate checks
// and loads from the new path.
void DigitizerWindow::SetPoseModelPath(const std::string& path) {
  poseModelPath_ = path;
  poseModel_.reset();
  poseUnavailable_.clear();
}

void DigitizerWindow::BuildPoseButton() {
  // Level with the last command button "終　了", on the row above the player's buttons.
  w_.cmdPose = Button("cmdPose", "自動推定", kPoseTip);
  Place(w_.cmdPose, 60, 6000, 1500, 340);
  connect(w_.cmdPose, &QPushButton::clicked, this, [this] { OnProposeLandmarks(); });
  w_.cmdPoseVideo = Button("cmdPoseVideo", "全フレーム推定", kPoseVideoTip);
  Place(w_.cmdPoseVideo, 1680, 6000, 1740, 340);
  connect(w_.cmdPoseVideo, &QPushButton::clicked, this, [this] { OnProposeVideoFrames(); });
  // The default path is the model file beside the executable; SetPoseModelPath can replace it
  // afterwards.
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(kPoseModelFileName);
  poseModelPath_ = beside.toStdString();
}

// The existence check runs only while no model is loaded and no failure is recorded, so it is done
// at most once per path.
void DigitizerWindow::SyncPoseButton() {
  // A missing file is told before the first use; a damaged one when loading finds it.
  if (!poseModel_ && poseUnavailable_.empty() &&
      !QFile::exists(QString::fromStdString(poseModelPath_))) {
    // Loading the missing file is done only to take the loader's own message as the reason the
    // buttons show.
    poseUnavailable_ = LoadPoseModel(PathFromUtf8(poseModelPath_)).Message();
  }
  const bool usable = poseUnavailable_.empty();
  // During the camera preview neither button is enabled; the video button also needs a video to be
  // open.
  w_.cmdPose->setEnabled(usable && !controller_.State().preview);
  w_.cmdPose->setToolTip(QString::fromStdString(usable ? std::string(kPoseTip) : poseUnavailable_));
  const bool video = !controller_.VideoPath().empty() && !controller_.State().preview;
  w_.cmdPoseVideo->setEnabled(usable && video);
  w_.cmdPoseVideo->setToolTip(
      QString::fromStdString(usable ? std::string(kPoseVideoTip) : poseUnavailable_));
}

// Loads the model on first use and keeps it; after a failure it does not retry until
// SetPoseModelPath clears the message, and it returns null while unusable.
PoseModel* DigitizerWindow::LoadedPoseModel() {
  if (!poseModel_ && poseUnavailable_.empty()) {
    Result<PoseModel> loaded = LoadPoseModel(PathFromUtf8(poseModelPath_));
    if (loaded.IsOk()) {
      poseModel_.emplace(std::move(loaded).Value());
    } else {
      poseUnavailable_ = loaded.Message();
    }
  }
  return poseModel_ ? &*poseModel_ : nullptr;
}

void DigitizerWindow::OnProposeLandmarks() {
  // The wait cursor covers loading and estimation, and it is restored before any message box
  // appears.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  PoseModel* model = LoadedPoseModel();
  // Converting to RGB32 makes the bytes match PixelLayout::kXrgb32, with bytesPerLine passed as
  // the row stride.
  const QImage picture = w_.picture->Picture().convertToFormat(QImage::Format_RGB32);
  // Starting from the no-person failure covers a null picture, which is never estimated.
  Result<PoseResult> pose = Result<PoseResult>::Failure(kNoPersonMessage);
  if (model && !picture.isNull()) {
    pose = EstimatePose(*model, {picture.constBits(), picture.width(), picture.height(),
                                 static_cast<int>(picture.bytesPerLine()), PixelLayout::kXrgb32});
  }
  QGuiApplication::restoreOverrideCursor();
  // Sync after a model failure disables the buttons and puts the failure into their tool tips.
  if (!model) {
    ShowMessage({kProgramName, poseUnavailable_, MessageIcon::Warning});
    Sync();
    return;
  }
  if (!pose.IsOk()) {
    ShowMessage({kProgramName, pose.Message(), MessageIcon::Warning});
    return;
  }
  const LandmarkProposal p = CalcLandmarkProposal(pose.Value(), picture.width(), picture.height());
  std::array<bool, kLandmarkCount> unsure{};
  // A landmark whose confidence is below kLandmarkConfident is passed on flagged as unsure.
  for (int i = 0; i < kLandmarkCount; ++i) unsure[i] = p.confidence[i] < kLandmarkConfident;
  Forward([&] { controller_.OnLandmarksProposed(ProposedFrame(p), ProposedFacing(p), unsure); });
}

void DigitizerWindow::OnProposeVideoFrames() {
  // The clip is opened here only to give the range dialog its frame count and rate.
  const std::string path = controller_.VideoPath();
  Result<std::unique_ptr<FfmpegVideoSource>> clip = FfmpegVideoSource::Open(path);
  if (!clip.IsOk()) {
    ShowMessage({kProgramName, clip.Message(), MessageIcon::Warning});
    return;
  }
  const std::optional<PoseFrameRange> range =
      AskPoseFrameRange(this, clip.Value()->FrameCount(), clip.Value()->FramesPerSecond());
  // Replacing the result releases this decoder before the run starts.
  clip = Result<std::unique_ptr<FfmpegVideoSource>>::Failure("");  // the run opens its own
  if (!range) return;
  PoseVideoJob job{path, poseModelPath_, *range,
                   CameraAngleFromText(controller_.State().cameraAngleText)};
  // Counts the sets in the main list that the range would overwrite; with none, no question is
  // asked and Overwrite is used.
  job.existing = AskAboutExistingSets(mainView_, CountFrameSets(main_.State().list, *range));
  // mainChanged_, when set, is told after each stored set so other views can follow.
  const PoseVideoOutcome outcome = RunPoseVideoJob(this, job, main_, [this] {
    if (mainChanged_) mainChanged_();
  });
  std::string text = std::to_string(outcome.done) + " フレームを推定し、" +
                     std::to_string(outcome.stored) + " セットを保存しました。";
  if (outcome.cancelled) text += "\r\n途中で中止しました。";
  if (!outcome.message.empty()) text += "\r\n" + outcome.message;
  ShowMessage({kProgramName, text, MessageIcon::Information});
  Sync();
}

}  // namespace lumbatec
