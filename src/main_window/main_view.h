// What the main window's logic asks of the screen: messages, questions, file dialogs,
// focus, timers and letting the window repaint. Everything shown otherwise is read by the
// window from the controller's state after each call.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/input_form.h"
#include "presentation/page_recording.h"

namespace lumbatec {

enum class MessageIcon { None, Information, Warning, Question };

struct MessageRequest {
  std::string title;
  std::string text;
  MessageIcon icon = MessageIcon::None;
};

struct Question {
  std::string title;
  std::string text;
  bool defaultNo = false;  // destructive questions make No the default button
  MessageIcon icon = MessageIcon::Question;
};

// A question with buttons of its own, such as "はい", "いいえ", "キャンセル".
struct Choice {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;  // captions, left to right
  int defaultButton = 0;             // the answer of Enter
  int escapeButton = 0;              // the answer of Esc and of the close box
  MessageIcon icon = MessageIcon::Question;
};

// Lays the printed report out for the text metrics of the printer or PDF it goes to.
using ReportMaker = std::function<PageRecording(const TextMetrics&)>;

struct FileDialogRequest {
  std::string title;
  std::string fileName;       // proposed path
  std::string filter;         // "パラメータファイル(*.pdt)|*.pdt"
  std::string initialFolder;
};

class MainView {
 public:
  virtual ~MainView() = default;

  virtual void ShowMessage(const MessageRequest& message) = 0;
  // True for Yes.
  virtual bool AskYesNo(const Question& question) = 0;
  // The index of the button chosen.
  virtual int AskChoice(const Choice& choice) = 0;
  // The chosen path, or none when the dialog was cancelled.
  virtual std::optional<std::string> AskOpenPath(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> AskSavePath(const FileDialogRequest& request) = 0;

  virtual void FocusField(Field field) = 0;
  // One-shot timer of the hand-off from the digitizer; its tick calls OnHandOffTimer.
  virtual void StartHandOffTimer(int milliseconds) = 0;
  // Work over many sets: from the first call the window shows a progress dialog with a
  // cancel button and repaints from the state, at most ten times a second. Before each
  // set is worked on, ProgressPaintsNext tells whether the ShowProgress after it repaints;
  // only then is that set's display built. ShowProgress is false once the analyst has
  // cancelled.
  virtual bool ProgressPaintsNext(int done, int total) = 0;
  virtual bool ShowProgress(int done, int total) = 0;
  // Closes the progress dialog.
  virtual void EndProgress() = 0;

  // The image digitizer's window: a new one shown (an earlier one discarded first), the
  // window discarded, and its one-shot timers Timer1 (redraw the landmark frame) and Timer2
  // (load the picture the main window names). Nothing without a window.
  virtual void OpenDigitizerWindow() {}
  virtual void DiscardDigitizerWindow() {}
  virtual void StartDigitizerRedrawTimer(int /*milliseconds*/) {}
  virtual void StartDigitizerLoadTimer(int /*milliseconds*/) {}

  // Shows the printer dialog and prints the report. Empty when printed or cancelled,
  // otherwise the message of the failure.
  virtual std::string PrintReport(const ReportMaker& maker) = 0;
  // Writes the report as an A4 PDF file; empty on success, else the message.
  virtual std::string WriteReportPdf(const ReportMaker& maker, const std::string& path) = 0;
};

}  // namespace lumbatec
