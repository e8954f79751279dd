// What the digitizer's logic asks of the screen: messages, questions, file dialogs, the
// picture files it shows, its two one-shot timers and the JPEG encoder. Everything else it
// shows is read by the window from DigitizerState after each call.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "digitizer/video_player.h"
#include "main_window/main_view.h"

namespace lumbatec {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// What the JPEG encoder reports; the digitizer maps each failure onto its message.
enum class JpegResult {
  Written,
  CannotOpen,    // the source picture cannot be opened
  CannotWrite,   // the target cannot be written
  FormatError,   // the source is not a picture the encoder reads
  OtherFailure,  // the encoder failed in any other way
};

class DigitizerView {
 public:
  virtual ~DigitizerView() = default;

  virtual void ShowMessage(const MessageRequest& message) = 0;
  virtual bool AskYesNo(const Question& question) = 0;
  // The chosen path, or none when the dialog was cancelled.
  virtual std::optional<std::string> AskOpenPath(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> AskSavePath(const FileDialogRequest& request) = 0;

  // Loads the picture file to be shown (an empty path: the built-in drawing) and tells its
  // natural size in pixels; none when it cannot be read, and the earlier picture stays.
  virtual std::optional<PixelSize> LoadPicture(const std::string& path) = 0;
  // Encodes the picture file at source as JPEG at the given quality into bytes.
  virtual JpegResult EncodeJpeg(const std::string& source, int quality, std::string& bytes) = 0;

  // One-shot timers: Timer1 calls OnRedrawTimer, Timer2 OnLoadTimer.
  virtual void StartRedrawTimer(int milliseconds) = 0;
  virtual void StopRedrawTimer() = 0;
  virtual void StartLoadTimer(int milliseconds) = 0;

  // The video player's frame reads: read runs away from the window's thread, done with its
  // result on the window's thread, after which the window shows the state again. A view
  // without a thread for decoding reads at once.
  virtual void ReadFrameAsync(std::function<FrameRead()> read,
                              std::function<void(FrameRead)> done) {
    done(read());
  }
  // Seconds on a steady clock, for playback at the clip's frame rate.
  virtual double Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  // One-shot playback timer: its tick calls OnPlayTick.
  virtual void StartPlayTimer(int /*milliseconds*/) {}
  virtual void StopPlayTimer() {}
};

}  // namespace lumbatec
