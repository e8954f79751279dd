// The digitizer's video player: which frame is shown, playing forwards and backwards at the
// clip's frame rate, stepping, the frame scroll bar and the frame and status labels. Frames
// are read from a VideoSource away from the window's thread; the player asks for one frame at
// a time, so a slow decoder drops frames during playback rather than falling behind, and a
// request made while one runs waits for it (the latest such request wins).
//
// Frames are numbered from 0; the last one is the frame count - 1.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "digitizer/video_source.h"

namespace lumbatec {

// What a frame read brings back: the frame asked for, its image or the reason there is
// none, and the clip's frame count after the read (a cut-off file may turn out shorter).
struct FrameRead {
  int frame;
  Result<VideoFrame> image;
  int frameCount;
};

// What the player needs of the window.
class VideoPlayerHost {
 public:
  virtual ~VideoPlayerHost() = default;
  // Runs read away from the window's thread, then done with its result on the window's thread.
  virtual void ReadFrameAsync(std::function<FrameRead()> read,
                              std::function<void(FrameRead)> done) = 0;
  // Seconds on a steady clock.
  virtual double Now() const = 0;
  // One-shot playback timer: its tick calls OnPlayTick.
  virtual void StartPlayTimer(int milliseconds) = 0;
  virtual void StopPlayTimer() = 0;
  // A frame shown over the picture while the player moves (playing, or passing on the way
  // to a frame asked for).
  virtual void ShowPassingFrame(const VideoFrame& image) = 0;
  // The player has come to rest on a frame: it becomes the picture the landmarks are placed on.
  virtual void ShowFrameAtRest(int frame, const VideoFrame& image) = 0;
};

enum class PlayerStatus { Opened, Playing, Stopped };

// The frame scroll bar hsFramePosition. Its values are frames / step: clips longer than
// 32000 frames have several frames to a step, as a 16-bit scroll bar needs.
struct FrameScrollBar {
  int step = 1;
  int maximum = 0;
  int smallChange = 1;
  int largeChange = 1;
  int value = 0;
};

// Seconds as HH:MM:SS.CC; 3723.45 gives "01:02:03.45", 59.996 "00:01:00.00".
std::string ClipTime(double seconds);
// The scroll bar of a clip of frameCount frames showing the given frame.
FrameScrollBar CalcFrameScrollBar(int frameCount, int frame);
// The name "決定＆保存" stores a video frame's set under: six digits, 123 gives "000123".
std::string FrameSetName(int frame);
// The file name "イメージ保存" proposes for a video frame: the video's path without its last
// four characters, the frame's six digits and ".jpg" (walk.avi, 12: walk000012.jpg).
std::string FrameImageName(const std::string& videoPath, int frame);

class VideoPlayer {
 public:
  explicit VideoPlayer(VideoPlayerHost& host) : host_(host) {}

  // A newly opened clip, showing frame 0 (already read) at rest; status empty.
  void Open(std::shared_ptr<VideoSource> source, VideoFrame first);
  // Lets go of the clip; reads still running are then ignored.
  void Close();
  bool IsOpen() const { return source_ != nullptr; }

  // The player's controls.
  void OnPlay();             // "再生"
  void OnReversePlay();      // "逆再生"
  void OnStop();             // "停止"
  void OnTop();              // "先頭"
  void OnBottom();           // "最後"
  void OnPreviousFrame();    // "前フレーム"
  void OnNextFrame();        // "次フレーム"
  void OnScroll(int value);  // hsFramePosition, on change and while dragging
  void OnPlayTick();

  // Moves to the frame and makes it the picture; stops playback. Used by the controls and
  // by a stored set named after a frame.
  void ShowVideoFrame(int frame);

  PlayerStatus Status() const { return status_; }
  int CurrentFrame() const { return current_; }
  int FrameCount() const { return frameCount_; }
  double FramesPerSecond() const { return framesPerSecond_; }
  // A frame asked for has not come yet; the main window's redraw then waits.
  bool IsBusy() const;
  // lblFramePosition, lblAviStatus and hsFramePosition.
  std::string FrameLabel() const;
  std::string StatusLabel() const;
  FrameScrollBar ScrollBar() const;

 private:
  enum class Purpose { Pass, Rest };
  struct Request {
    int frame;
    Purpose purpose;
  };

  void Play(int direction);
  void Read(int frame, Purpose purpose);
  void OnFrameRead(FrameRead read, Purpose purpose);
  void ComeToRest();
  bool CanNavigate() const { return IsOpen() && status_ != PlayerStatus::Playing; }
  // The frame the player is on its way to: where stepping goes on from.
  int Target() const;
  int DueFrame() const;
  double PlaybackRate() const;

  VideoPlayerHost& host_;
  std::shared_ptr<VideoSource> source_;
  int generation_ = 0;  // counts opened clips; reads of an earlier one are ignored
  int frameCount_ = 0;
  double framesPerSecond_ = 0;
  int current_ = 0;
  VideoFrame shown_;  // the image of the current frame
  PlayerStatus status_ = PlayerStatus::Opened;
  std::optional<Request> inFlight_;
  std::optional<int> waiting_;  // a frame asked for while another read runs
  int direction_ = 1;
  int playFrom_ = 0;
  double playStart_ = 0;
};

}  // namespace lumbatec
