// The question before unsaved changes are left, answered in the real box with the keyboard,
// the mouse and its close box.
#include <QAction>
#include <QPushButton>
#include <QTest>

#include "test_window.h"

namespace lumbatec {

// Unlike the other window tests, these let the save question open as a real QMessageBox and answer
// it from inside.
class SaveQuestionTest : public QObject, private WindowFixture {
  Q_OBJECT

 private:
  // The button captions of the last real box, filled by the onBox handler that AskWith installs.
  QStringList captions_;

  // The window with one unsaved set; the next box runs for real and `act` answers it.
  void AskWith(const std::function<void(QMessageBox&)>& act) {
    // One added set makes the state modified, so leaving it must ask first.
    QTest::mouseClick(W().Widgets().cmdParaAddSave, Qt::LeftButton);
    QVERIFY(S().Modified);
    // From here on, each message box runs exec and act answers it once the box is open.
    W().onBox = [this, act](QMessageBox& box) {
      captions_.clear();
      for (QAbstractButton* button : box.buttons()) captions_ << button->text();
      act(box);
    };
  }
  QPushButton* Button(QMessageBox& box, const QString& caption) {
    for (QAbstractButton* button : box.buttons()) {
      // Returns null when no button has that caption.
      if (button->text() == caption) return qobject_cast<QPushButton*>(button);
    }
    return nullptr;
  }
  void VerifyNothingChanged() {
    QVERIFY(W().isVisible());
    QCOMPARE(S().list.Count(), 1);
    QVERIFY(S().Modified);
    // No file was written, so no answer saved anything.
    QVERIFY(!QFile::exists(folder_->filePath(QStringLiteral("Lumbatec.pdt"))));
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<TestWindow>(folder_->path());
    W().StartUp();
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // This save policy is what makes the program ask the question these tests answer.
    W().Controller().MutableState().settings.SavePolicy = 2;  // "一括保存"
  }
  void cleanup() {
    // Clearing onBox first keeps any box shown while the window is dropped from being answered by
    // a finished test's action.
    W().onBox = nullptr;
    W().Controller().MutableState().Modified = false;
    window_.reset();
  }

  void escapeCancelsClosingTheWindow() {
    AskWith([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    W().close();
    // The box offers Yes, No and Cancel in that order, and Escape acts as Cancel.
    QCOMPARE(captions_, (QStringList{QStringLiteral("はい"), QStringLiteral("いいえ"),
                                     QStringLiteral("キャンセル")}));
    QCOMPARE(W().boxes.back().text, QStringLiteral("現在のファイルを保存しますか"));
    VerifyNothingChanged();
  }

  void theBoxsCloseButtonCancelsQuitting() {
    // Closing the box by its title bar counts as Cancel, so quitting stops.
    AskWith([](QMessageBox& box) { box.close(); });
    W().findChild<QAction*>(QStringLiteral("Quit"))->trigger();
    VerifyNothingChanged();
  }

  void clickingCancelStopsNewAndOpen_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("new") << QStringLiteral("NewFileOpen");
    QTest::newRow("open") << QStringLiteral("OldFileOpen");
  }
  void clickingCancelStopsNewAndOpen() {
    QFETCH(QString, command);
    AskWith([this](QMessageBox& box) {
      QTest::mouseClick(Button(box, QStringLiteral("キャンセル")), Qt::LeftButton);
    });
    W().findChild<QAction*>(command)->trigger();
    // Cancel stops before the file dialog of New or Open is even shown.
    QVERIFY(W().fileDialogs.empty());
    VerifyNothingChanged();
  }

  void enterSavesAndCloses() {
    // Return presses the default Yes, so the file is saved and the window closes.
    AskWith([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    W().close();
    QVERIFY(!W().isVisible());
    QVERIFY(QFile::exists(folder_->filePath(QStringLiteral("Lumbatec.pdt"))));
  }
};

}  // namespace lumbatec

int RunSaveQuestionTests(int argc, char** argv) {
  lumbatec::SaveQuestionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "save_question_test.moc"
