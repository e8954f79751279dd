// A main window for tests: modal boxes and dialogs are answered from queues instead of
// waiting for a user, and what they showed is recorded.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "main_window/qt/main_window.h"
#include "main_window/qt/spin_box_field.h"

namespace lumbatec {

struct ShownBox {
  QMessageBox::Icon icon;
  QString title;
  QString text;
  QMessageBox::StandardButton defaultButton;
};

struct ShownFileDialog {
  QString title;
  QStringList nameFilters;
  QFileDialog::AcceptMode mode;
};

class TestWindow : public MainWindow {
 public:
  explicit TestWindow(const QString& programFolder)
      : MainWindow({(programFolder + QLatin1Char('/')).toStdString(), {}, 1.0 / 15}) {}

  std::vector<ShownBox> boxes;
  std::deque<QMessageBox::StandardButton> answers;  // Yes when empty
  std::vector<ShownFileDialog> fileDialogs;
  std::deque<std::optional<QString>> paths;  // cancelled when empty
  std::function<void(QDialog&)> onDialog;    // runs inside the modal dialog
  // When set, message boxes run for real and this acts inside them (keys, clicks, close).
  std::function<void(QMessageBox&)> onBox;
  std::deque<QString> choiceAnswers;  // captions clicked in boxes with buttons of their own

  SpinBoxField* Box(Field f) const { return Widgets().FieldBox(f); }
  QString Text(Field f) const { return Box(f)->Edit()->text(); }

 protected:
  QMessageBox::StandardButton ExecMessageBox(QMessageBox& box) override {
    QAbstractButton* defaultButton = box.defaultButton();
    boxes.push_back({box.icon(), box.windowTitle(), box.text(),
                     defaultButton ? box.standardButton(defaultButton) : QMessageBox::NoButton});
    if (onBox) {
      QTimer::singleShot(0, &box, [act = onBox, &box] { act(box); });
      return static_cast<QMessageBox::StandardButton>(box.exec());
    }
    if (box.standardButtons() == QMessageBox::NoButton) {  // buttons of its own
      QAbstractButton* chosen = box.defaultButton();
      for (QAbstractButton* button : box.buttons()) {
        if (!choiceAnswers.empty() && button->text() == choiceAnswers.front()) chosen = button;
      }
      if (!choiceAnswers.empty()) choiceAnswers.pop_front();
      chosen->click();
      return QMessageBox::NoButton;
    }
    if (box.standardButtons() == QMessageBox::Ok) return QMessageBox::Ok;
    if (answers.empty()) return QMessageBox::Yes;
    const QMessageBox::StandardButton answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<QString> ExecFileDialog(QFileDialog& dialog) override {
    fileDialogs.push_back({dialog.windowTitle(), dialog.nameFilters(), dialog.acceptMode()});
    if (paths.empty()) return std::nullopt;
    const std::optional<QString> path = paths.front();
    paths.pop_front();
    return path;
  }
  int ExecDialog(QDialog& dialog) override {
    if (onDialog) onDialog(dialog);
    return dialog.result();
  }
};

// What every window test class holds: a program folder of its own and the window in it,
// made in each test's init() and dropped in its cleanup().
class WindowFixture {
 protected:
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<TestWindow> window_;

  TestWindow& W() { return *window_; }
  const MainState& S() { return W().Controller().State(); }
  QString Path(const char* name) const { return folder_->filePath(QString::fromLatin1(name)); }
  // Triggers the menu action of that object name, as choosing it does.
  void Trigger(const char* action) {
    auto* item = W().findChild<QAction*>(QString::fromLatin1(action));
    QVERIFY2(item, action);
    item->trigger();
  }
};

}  // namespace lumbatec
