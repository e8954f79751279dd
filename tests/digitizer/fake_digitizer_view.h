// A digitizer view and a camera for tests: they record what the controller asks and answer
// from values the test sets up.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "digitizer/capture_device.h"
#include "digitizer/digitizer_view.h"
#include "main_window/fake_main_view.h"

namespace lumbatec {

// Records each request in the public vectors and answers from queues that the test fills. Each
// call consumes one entry from the front.
class FakeDigitizerView : public DigitizerView {
 public:
  std::vector<MessageRequest> messages;
  std::vector<Question> questions;
  std::vector<FileDialogRequest> openDialogs;
  std::vector<FileDialogRequest> saveDialogs;
  std::deque<bool> answers;                          // Yes/No; Yes when empty
  std::deque<std::optional<std::string>> openPaths;  // cancelled when empty
  std::deque<std::optional<std::string>> savePaths;
  std::map<std::string, PixelSize> pictures{{"", {438, 486}}};  // what LoadPicture reads
  std::vector<std::string> loaded;
  JpegResult jpegResult = JpegResult::Written;
  std::string jpegBytes = "JPEG";
  std::vector<int> redrawTimers, loadTimers;
  int redrawStops = 0;

  void ShowMessage(const MessageRequest& message) override { messages.push_back(message); }
  // The question is recorded even when the default Yes answers it, so tests can count questions.
  bool AskYesNo(const Question& question) override {
    questions.push_back(question);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> AskOpenPath(const FileDialogRequest& request) override {
    openDialogs.push_back(request);
    return Next(openPaths);
  }
  std::optional<std::string> AskSavePath(const FileDialogRequest& request) override {
    saveDialogs.push_back(request);
    return Next(savePaths);
  }
  // Only paths listed in pictures load, and each is recorded in loaded. Any other path fails the
  // way an unreadable file does.
  std::optional<PixelSize> LoadPicture(const std::string& path) override {
    const auto it = pictures.find(path);
    if (it == pictures.end()) return std::nullopt;
    loaded.push_back(path);
    return it->second;
  }
  // The quality is recorded even when encoding fails. The bytes are set only on Written, so
  // failures leave the caller's buffer unchanged.
  JpegResult EncodeJpeg(const std::string&, int quality, std::string& bytes) override {
    jpegQuality = quality;
    if (jpegResult == JpegResult::Written) bytes = jpegBytes;
    return jpegResult;
  }
  void StartRedrawTimer(int milliseconds) override { redrawTimers.push_back(milliseconds); }
  void StopRedrawTimer() override { ++redrawStops; }
  void StartLoadTimer(int milliseconds) override { loadTimers.push_back(milliseconds); }

  // Video frame reads run at once, or wait in pendingReads while deferReads is set.
  void ReadFrameAsync(std::function<FrameRead()> read,
                      std::function<void(FrameRead)> done) override {
    // With deferReads off, read and done both run inside this call. Otherwise they are queued as
    // one closure for FinishReads.
    if (!deferReads) return done(read());
    pendingReads.push_back([read = std::move(read), done = std::move(done)] { done(read()); });
  }
  // Runs queued reads in arrival order. A read queued by a done callback during this loop also
  // runs before the loop returns.
  void FinishReads() {
    while (!pendingReads.empty()) {
      auto next = std::move(pendingReads.front());
      pendingReads.pop_front();
      next();
    }
  }
  // Returns the test-set clock, so playback timing depends only on the test.
  double Now() const override { return now; }
  void StartPlayTimer(int milliseconds) override { playTimer = milliseconds; }
  void StopPlayTimer() override { playTimer = -1; }

  bool deferReads = false;
  std::deque<std::function<void()>> pendingReads;
  double now = 0;
  int playTimer = -1;  // milliseconds of the running playback timer, -1 when stopped
  // The quality passed to the last EncodeJpeg call, and 0 before any call.
  int jpegQuality = 0;

 private:
  // Shared by both path queues. An empty queue answers like a cancelled dialog.
  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<std::string> path = queue.front();
    queue.pop_front();
    return path;
  }
};

// Lists names, returns features for any selected index and records every call. SaveFrame's result
// follows saves.
class FakeCamera : public CaptureDevice {
 public:
  std::vector<std::string> names;
  CaptureFeatures features;
  bool saves = true;
  std::vector<int> selected;
  std::vector<bool> previews;
  std::vector<std::string> savedTo;
  int formatDialogs = 0, sourceDialogs = 0;

  std::vector<std::string> DeviceNames() override { return names; }
  CaptureFeatures Select(int index) override {
    selected.push_back(index);
    return features;
  }
  void SetPreview(bool on) override { previews.push_back(on); }
  bool SaveFrame(const std::string& path) override {
    savedTo.push_back(path);
    return saves;
  }
  void ShowFormatDialog() override { ++formatDialogs; }
  void ShowSourceDialog() override { ++sourceDialogs; }
};

// The main window's view with the digitizer's window requests recorded.
class FakeMainViewWithDigitizer : public FakeMainView {
 public:
  // Counts the main window's requests to open and discard the digitizer window.
  int digitizerOpened = 0, digitizerDiscarded = 0;
  std::vector<int> digitizerRedrawTimers;

  void OpenDigitizerWindow() override { ++digitizerOpened; }
  void DiscardDigitizerWindow() override { ++digitizerDiscarded; }
  void StartDigitizerRedrawTimer(int milliseconds) override {
    digitizerRedrawTimers.push_back(milliseconds);
  }
};

}  // namespace lumbatec
