// What the main window's logic asks of the screen: messages, questions, file dialogs,
// focus, timers and letting the window repaint. Everything shown otherwise is read by the
// window from the controller's state after each call.
#pragma once

#include <optional>
#include <string>

#include "model/input_form.h"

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
  // The chosen path, or none when the dialog was cancelled.
  virtual std::optional<std::string> AskOpenPath(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> AskSavePath(const FileDialogRequest& request) = 0;

  virtual void FocusField(Field field) = 0;
  // One-shot timer of the hand-off from the digitizer; its tick calls OnHandOffTimer.
  virtual void StartHandOffTimer(int milliseconds) = 0;
  // Lets the window repaint from the state and handle pending events.
  virtual void ProcessPendingEvents() = 0;
};

}  // namespace lumbatec
