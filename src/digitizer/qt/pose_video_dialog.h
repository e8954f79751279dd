// "全フレーム推定" on a video: which frames to take (every N-th in a range), one question
// about sets of the same names, then the run away from the window's thread with a progress
// dialog showing the frames done and the time left, and a cancel button. Each frame's
// proposal is measured and stored on the window's thread, as "決定＆保存" stores a frame.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "digitizer/pose_video.h"
#include "digitizer/pose_video_store.h"

namespace lumbatec {

// Asks the step and the range, the defaults about two frames a second over the whole clip;
// none when cancelled.
std::optional<PoseFrameRange> AskPoseFrameRange(QWidget* parent, int frameCount,
                                                double framesPerSecond);

// The one question about the sets of the range the workbook already holds (none: no
// question): Yes overwrites them all, No keeps them all. Overwriting is destructive, so No is
// the default.
ExistingFrameSets AskAboutExistingSets(MainView& view, int count);

struct PoseVideoJob {
  std::string videoPath;  // UTF-8
  std::string modelPath;  // UTF-8
  PoseFrameRange range;
  float cameraAngle = 90;
  ExistingFrameSets existing = ExistingFrameSets::Overwrite;
};

struct PoseVideoOutcome {
  int done = 0;    // frames proposed
  int stored = 0;  // sets stored
  bool cancelled = false;
  std::string message;  // the first failure (the clip or the model), empty when none
};

// Runs the job; afterStore runs on the window's thread after each stored set.
PoseVideoOutcome RunPoseVideoJob(QWidget* parent, const PoseVideoJob& job, MainController& main,
                                 const std::function<void()>& afterStore);

// "12 / 60 フレーム　残り約 34 秒": the progress text; no time left before the first frame.
std::string PoseProgressText(int done, int total, double elapsedSeconds);

}  // namespace lumbatec
