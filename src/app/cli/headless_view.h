// The main window's logic without a window: Yes/No questions are answered Yes; questions
// with buttons of their own get their escape answer (they guard the files: nothing is
// written) and their first paragraph, which says why, is kept with the messages (the rest
// explains the buttons of a window); file dialogs are cancelled; messages are kept for the
// command to print.
#pragma once

#include <string>
#include <vector>

#include "main_window/main_view.h"

namespace lumbatec {

class HeadlessView : public MainView {
 public:
  std::vector<MessageRequest> messages;

  void ShowMessage(const MessageRequest& message) override { messages.push_back(message); }
  bool AskYesNo(const Question&) override { return true; }
  int AskChoice(const Choice& choice) override {
    messages.push_back({choice.title, choice.text.substr(0, choice.text.find("\r\n\r\n")),
                        choice.icon});
    return choice.escapeButton;
  }
  std::optional<std::string> AskOpenPath(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> AskSavePath(const FileDialogRequest&) override { return {}; }
  void FocusField(Field) override {}
  void StartHandOffTimer(int) override {}
  bool ProgressPaintsNext(int, int) override { return false; }  // nothing to paint
  bool ShowProgress(int, int) override { return true; }
  void EndProgress() override {}
  std::string PrintReport(const ReportMaker&) override { return "印刷できません"; }
  std::string WriteReportPdf(const ReportMaker&, const std::string&) override {
    return "PDFを書き出せません";
  }
};

}  // namespace lumbatec
