// The main window frmMain: the input controls, the list of stored sets, the result graphs
// and the posture figure, the menus, and the result window beside it. It owns no state of
// its own: every event goes to the MainController, and after it returns the window copies
// the controller's state into its controls. It answers the controller's requests (messages,
// questions, file dialogs, focus, the hand-off timer) as its MainView.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "digitizer/qt/digitizer_window.h"
#include "main_window/main_controller.h"
#include "main_window/qt/main_widgets.h"
#include "main_window/qt/repaint_throttle.h"

class QDialog;
class QFileDialog;
class QMenu;
class QProgressDialog;

namespace lumbatec {

struct MainWindowOptions {
  std::string programFolder;             // with a trailing separator
  std::vector<std::string> helpFolders;  // where else "readme.txt" may lie
  double scale = 0;                      // pixels per twip; 0: chosen for the screen
};

class MainWindow : public QMainWindow, public MainView {
  Q_OBJECT
 public:
  explicit MainWindow(MainWindowOptions options, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The program's start: settings, the default workbook and its first set, the two windows
  // placed side by side and shown.
  void StartUp();

  MainController& Controller() { return controller_; }
  // Runs a controller call for another window (a chart's click), then shows the state.
  void Apply(const std::function<void(MainController&)>& call) { Forward([&] { call(controller_); }); }
  const MainWidgets& Widgets() const { return w_; }

  // MainView.
  void ShowMessage(const MessageRequest& message) override;
  bool AskYesNo(const Question& question) override;
  int AskChoice(const Choice& choice) override;
  std::optional<std::string> AskOpenPath(const FileDialogRequest& request) override;
  std::optional<std::string> AskSavePath(const FileDialogRequest& request) override;
  void FocusField(Field field) override;
  void StartHandOffTimer(int milliseconds) override;
  bool ProgressPaintsNext(int done, int total) override;
  bool ShowProgress(int done, int total) override;
  void EndProgress() override;
  std::string PrintReport(const ReportMaker& maker) override;
  std::string WriteReportPdf(const ReportMaker& maker, const std::string& path) override;
  // The digitizer window (main_window_digitizer.cpp).
  void OpenDigitizerWindow() override;
  void DiscardDigitizerWindow() override;
  void StartDigitizerRedrawTimer(int milliseconds) override;
  void StartDigitizerLoadTimer(int milliseconds) override;
  DigitizerWindow* Digitizer() const { return digitizer_; }

 signals:
  // The controller's state has just been shown: windows that follow it update themselves.
  void StateShown();

 protected:
  // Modal boxes and dialogs run here, so that tests can answer them without blocking.
  virtual QMessageBox::StandardButton ExecMessageBox(QMessageBox& box);
  virtual std::optional<QString> ExecFileDialog(QFileDialog& dialog);
  virtual int ExecDialog(QDialog& dialog);

  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs a controller call, then shows the state.
  template <class Fn>
  void Forward(Fn fn) {
    fn();
    Sync();
  }
  void Sync();
  void SyncDigitizer();

  void BuildMenus();
  void BuildTemplateMenu(QMenu* menu);
  void BuildListControls();
  void BuildSubjectControls();
  void BuildPostureControls();
  void BuildLoadControls();
  void BuildGraphs();
  void BuildGraphCaptions();
  void BuildStatusLine();
  void AddNumericField(Field field, const char* caption, double left, double top, double labelWidth,
                       bool captionAbove);

  void OpenOptionsDialog();
  void OpenAboutBox();
  void Quit();
  void KeepAspectRatio();
  QWidget* DialogParent();
  std::optional<std::string> RunFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

  MainWindowOptions options_;
  MainController controller_;
  MainWidgets w_;
  QTimer handOff_;
  std::unique_ptr<QProgressDialog> progress_;  // while a command works over many sets
  RepaintThrottle progressRepaints_{std::chrono::milliseconds(100)};
  bool progressPaintsNext_ = true;  // what ProgressPaintsNext said of the coming report
  QPointer<DigitizerWindow> digitizer_;
  bool started_ = false;
  QSize lastCanvasSize_;
};

}  // namespace lumbatec
