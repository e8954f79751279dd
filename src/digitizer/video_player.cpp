/*
 * Drives stepping and playback over a VideoSource, with one asynchronous frame read at a time
 * through the host. inFlight_ records the read under way and waiting_ the latest frame asked for
 * while it runs; OnFrameRead settles each result, then starts the waiting frame, keeps playing, or
 * comes to rest and hands the frame to the host. Playback works out the due frame from the elapsed
 * host time rather than by counting ticks, so slow reads drop frames instead of falling behind.
 * Close changes generation_, so results for a previous clip are discarded.
 */
#include "digitizer/video_player.h"

#include <algorithm>
#include <cmath>

namespace lumbatec {
namespace {

// Playback of a clip that tells no frame rate.
constexpr double kFallbackRate = 30;

}  // namespace

void VideoPlayer::Open(std::shared_ptr<VideoSource> source, VideoFrame first) {
  // Close stops the timer and changes the generation before the new source is taken.
  Close();
  source_ = std::move(source);
  frameCount_ = source_->FrameCount();
  framesPerSecond_ = source_->FramesPerSecond();
  shown_ = std::move(first);
}

void VideoPlayer::Close() {
  if (status_ == PlayerStatus::Playing) host_.StopPlayTimer();
  // Reads still running for the old source then find a different generation, and their results are
  // ignored.
  ++generation_;
  source_.reset();
  frameCount_ = 0;
  framesPerSecond_ = 0;
  current_ = 0;
  shown_ = VideoFrame{};
  status_ = PlayerStatus::Opened;
  inFlight_.reset();
  waiting_.reset();
}

bool VideoPlayer::IsBusy() const {
  // Only a pending rest move counts as busy; a playback read alone does not.
  return waiting_.has_value() || (inFlight_ && inFlight_->purpose == Purpose::Rest);
}

// The frame the player is heading to, so repeated steps count from it: with 10 shown and a rest
// read of 11 running, Next asks for 12.
int VideoPlayer::Target() const {
  if (waiting_) return *waiting_;
  if (inFlight_ && inFlight_->purpose == Purpose::Rest) return inFlight_->frame;
  return current_;
}

void VideoPlayer::Read(int frame, Purpose purpose) {
  inFlight_ = Request{frame, purpose};
  // The source is held by the read itself, so it stays alive while the read runs even if Close
  // drops it.
  std::shared_ptr<VideoSource> source = source_;
  const int generation = generation_;
  host_.ReadFrameAsync(
      [source, frame] {
        Result<VideoFrame> image = source->Read(frame);
        return FrameRead{frame, std::move(image), source->FrameCount()};
      },
      [this, generation, purpose](FrameRead read) {
        if (generation == generation_) OnFrameRead(std::move(read), purpose);
      });
}

void VideoPlayer::ShowVideoFrame(int frame) {
  if (!IsOpen()) return;
  frame = std::clamp(frame, 0, frameCount_ - 1);
  if (status_ == PlayerStatus::Playing) {
    host_.StopPlayTimer();
    status_ = PlayerStatus::Stopped;
  }
  // While a read runs only the latest request is kept; each new one replaces the one before it.
  if (inFlight_) {
    waiting_ = frame;
    return;
  }
  if (frame == current_) {
    ComeToRest();  // the frame is on the screen already
    return;
  }
  Read(frame, Purpose::Rest);
}

void VideoPlayer::ComeToRest() {
  status_ = PlayerStatus::Stopped;
  host_.ShowFrameAtRest(current_, shown_);
}

void VideoPlayer::OnFrameRead(FrameRead read, Purpose purpose) {
  inFlight_.reset();
  // The count shrinks to what the read reports and never drops below 1: a header of 300 frames and
  // a read reporting 280 leaves 280.
  frameCount_ = std::max(1, std::min(frameCount_, read.frameCount));
  const bool playing = status_ == PlayerStatus::Playing;
  // A playback frame that arrives after the player stopped is not taken.
  if (read.image.IsOk() && (purpose == Purpose::Rest || playing)) {
    current_ = read.frame;
    shown_ = std::move(read.image).Value();
  } else if (purpose == Purpose::Rest && read.frame >= frameCount_ && !waiting_) {
    waiting_ = frameCount_ - 1;  // the file has turned out shorter: its last frame instead
  }
  current_ = std::min(current_, frameCount_ - 1);
  if (waiting_) {
    const int next = *waiting_;
    waiting_.reset();
    // The frame just read is shown as passing before the player moves on to the waiting one.
    if (read.image.IsOk() && current_ == read.frame) host_.ShowPassingFrame(shown_);
    ShowVideoFrame(next);
    return;
  }
  if (playing) {
    const int end = direction_ > 0 ? frameCount_ - 1 : 0;
    // Playback stops at the end of its direction or at the first failed read.
    if (current_ == end || !read.image.IsOk()) {
      host_.StopPlayTimer();
      ComeToRest();
    } else {
      host_.ShowPassingFrame(shown_);
    }
    return;
  }
  if (purpose == Purpose::Rest) ComeToRest();
}

void VideoPlayer::Play(int direction) {
  if (!IsOpen()) return;
  if (status_ == PlayerStatus::Playing) host_.StopPlayTimer();
  waiting_.reset();
  direction_ = direction;
  // Playing on from the end of the clip starts it again from the other end.
  const int end = direction > 0 ? frameCount_ - 1 : 0;
  // With 100 frames, playing forward from 99 starts at 0, and playing in reverse from 0 starts at
  // 99.
  playFrom_ = current_ == end ? frameCount_ - 1 - end : current_;
  playStart_ = host_.Now();
  status_ = PlayerStatus::Playing;
  // The first tick runs at once rather than after a timer period.
  OnPlayTick();
}

void VideoPlayer::OnPlay() { Play(+1); }
void VideoPlayer::OnReversePlay() { Play(-1); }

void VideoPlayer::OnStop() {
  if (status_ != PlayerStatus::Playing) return;
  host_.StopPlayTimer();
  ComeToRest();  // a frame still being read for playback is not shown any more
}

double VideoPlayer::PlaybackRate() const {
  return framesPerSecond_ > 0 ? framesPerSecond_ : kFallbackRate;
}

int VideoPlayer::DueFrame() const {
  const double elapsed = std::max(0.0, host_.Now() - playStart_);
  // The small addition keeps floor from falling one frame short through rounding; at 30 fps, 0.5 s
  // gives 15 frames.
  const double frames = std::floor(elapsed * PlaybackRate() + 1e-9);
  // Capping the count at frameCount_ keeps a long elapsed time from growing without bound before
  // the clamp to the clip's range.
  const double due = playFrom_ + direction_ * std::min(frames, double(frameCount_));
  return static_cast<int>(std::clamp(due, 0.0, double(frameCount_ - 1)));
}

void VideoPlayer::OnPlayTick() {
  if (status_ != PlayerStatus::Playing) return;
  // One read at a time: while it runs, the frames that fall due are dropped.
  if (!inFlight_) {
    const int due = DueFrame();
    if (due != current_) {
      Read(due, Purpose::Pass);
    } else if (due == (direction_ > 0 ? frameCount_ - 1 : 0)) {
      ComeToRest();
      return;
    }
  }
  // The timer waits one frame period, 33 ms at 30 fps, kept between 1 and 1000 ms.
  host_.StartPlayTimer(std::clamp(static_cast<int>(std::lround(1000 / PlaybackRate())), 1, 1000));
}

void VideoPlayer::OnTop() {
  if (CanNavigate()) ShowVideoFrame(0);
}

void VideoPlayer::OnBottom() {
  if (CanNavigate()) ShowVideoFrame(frameCount_ - 1);
}

void VideoPlayer::OnPreviousFrame() {
  if (CanNavigate() && Target() - 1 >= 0) ShowVideoFrame(Target() - 1);
}

void VideoPlayer::OnNextFrame() {
  if (CanNavigate() && Target() + 1 <= frameCount_ - 1) ShowVideoFrame(Target() + 1);
}

void VideoPlayer::OnScroll(int value) {
  const FrameScrollBar bar = ScrollBar();
  // The window setting the scroll bar to where the player is already going is no move.
  if (!CanNavigate() || value == bar.value) return;
  // A scroll value maps to a frame by the bar's step: with step 2, value 50 asks for frame 100,
  // capped at the last frame.
  ShowVideoFrame(std::min(value * bar.step, frameCount_ - 1));
}

}  // namespace lumbatec
