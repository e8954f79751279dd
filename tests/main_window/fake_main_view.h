// A main view for tests: records what the controller asks of the screen and answers
// questions and file dialogs from queues set up by the test.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "main_window/main_view.h"

namespace lumbatec {

class FakeMainView : public MainView {
 public:
  std::vector<MessageRequest> messages;
  std::vector<Question> questions;
  std::vector<Choice> choices;
  std::vector<FileDialogRequest> openDialogs;
  std::vector<FileDialogRequest> saveDialogs;
  std::vector<Field> focus;
  std::vector<int> timers;
  int digitizerWindowsOpened = 0;
  std::vector<int> digitizerLoadTimers;
  std::vector<int> progress;  // the sets done at each report
  int cancelAt = -1;           // the report at which the analyst cancels; never when -1
  int paintEvery = 1;          // progress reports that repaint: every paintEvery-th and the last
  int progressEnded = 0;

  std::deque<bool> answers;                         // Yes/No answers; Yes when empty
  std::deque<int> choiceAnswers;                    // button indices; the default when empty
  std::deque<std::optional<std::string>> openPaths; // cancelled when empty
  std::deque<std::optional<std::string>> savePaths;

  void ShowMessage(const MessageRequest& message) override { messages.push_back(message); }
  bool AskYesNo(const Question& question) override {
    questions.push_back(question);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  int AskChoice(const Choice& choice) override {
    choices.push_back(choice);
    if (choiceAnswers.empty()) return choice.defaultButton;
    const int answer = choiceAnswers.front();
    choiceAnswers.pop_front();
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
  void FocusField(Field field) override { focus.push_back(field); }
  void StartHandOffTimer(int milliseconds) override { timers.push_back(milliseconds); }
  bool ProgressPaintsNext(int done, int total) override {
    return done == total || done % paintEvery == 0;
  }
  void OpenDigitizerWindow() override { ++digitizerWindowsOpened; }
  void StartDigitizerLoadTimer(int milliseconds) override {
    digitizerLoadTimers.push_back(milliseconds);
  }
  bool ShowProgress(int done, int) override {
    progress.push_back(done);
    return done != cancelAt;
  }
  void EndProgress() override { ++progressEnded; }

  std::vector<PageRecording> printed;        // recordings laid out with the fake metrics
  std::vector<std::string> pdfPaths;
  std::string printFailure;                  // what the printer answers

  std::string PrintReport(const ReportMaker& maker) override {
    printed.push_back(maker(metrics_));
    return printFailure;
  }
  std::string WriteReportPdf(const ReportMaker& maker, const std::string& path) override {
    printed.push_back(maker(metrics_));
    pdfPaths.push_back(path);
    return printFailure;
  }

 private:
  // Every character as wide as half its font size, lines 1.2 font sizes high.
  struct FixedMetrics : TextMetrics {
    double Width(std::string_view utf8, double fontSize) const override {
      return static_cast<double>(utf8.size()) * fontSize / 2;
    }
    double Height(double fontSize) const override { return fontSize * 1.2; }
  } metrics_;

  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<std::string> path = queue.front();
    queue.pop_front();
    return path;
  }
};

}  // namespace lumbatec
