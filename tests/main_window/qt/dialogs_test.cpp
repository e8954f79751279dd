// The options dialog and the About box, run inside the main window.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "test_window.h"
#include "main_window/qt/about_box.h"

namespace lumbatec {

// Each private slot runs against a fresh main window made by init in its own temporary folder and
// destroyed by cleanup, so files and choices from one test cannot reach the next.
class DialogTest : public QObject {
  Q_OBJECT

 private:
  // Declared before window_, so even without cleanup the window is destroyed while the folder it
  // writes into still exists.
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<TestWindow> window_;

  // Valid only between init and cleanup; outside them window_ is empty and this dereference has
  // nothing behind it.
  TestWindow& W() { return *window_; }
  // The settings file lives in the temporary folder passed to the window, so checking its
  // existence shows whether the dialog wrote anything.
  QString SettingsPath() { return folder_->filePath(QStringLiteral("Lumbatec.ini")); }
  // The callback is stored before the action fires, so it is already in place when the dialog the
  // action opens reaches the window; each callback here ends by pressing the button that closes
  // the dialog.
  void OpenOptions(std::function<void(QDialog&)> inside) {
    W().onDialog = std::move(inside);
    W().findChild<QAction*>(QStringLiteral("Option"))->trigger();
  }
  // A QVERIFY2 failure returns from this helper only, after recording the missing object name, so
  // a null button is never clicked.
  static void Click(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
  }

 private slots:
  // Runs before every test slot.
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<TestWindow>(folder_->path());
    W().StartUp();
  }
  // Only the window is released here; folder_ is replaced by the next init.
  void cleanup() { window_.reset(); }

  // Each choice is written one higher than the combo index it selects: opPressEv1 gives "2" on the
  // third line and cmbJG index 1, and opG2mode3 gives "3" and cmbG2 index 2. The first line holds
  // the default parameter file in the test folder.
  void okWritesTheSettingsFileAndSelectsTheCriterion() {
    OpenOptions([](QDialog& d) {
      QCOMPARE(d.windowTitle(), QStringLiteral("設定"));
      Click(d, "opPressEv1");
      Click(d, "opG2mode3");
      Click(d, "cmdExec");
    });
    QFile file(SettingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The path is read back as local 8-bit text.
    QCOMPARE(QString::fromLocal8Bit(lines[0]).trimmed(),
             folder_->filePath(QStringLiteral("Lumbatec.pdt")));
    QCOMPARE(lines[2].trimmed(), QByteArray("2"));
    QCOMPARE(lines[3].trimmed(), QByteArray("3"));
    QCOMPARE(W().Widgets().cmbJG->currentIndex(), 1);
    QCOMPARE(W().Widgets().cmbG2->currentIndex(), 2);
  }

  // Cancel must leave no settings file at all, not just an unchanged one, and the criterion combo
  // stays at index 0.
  void cancelTakesNothingOverAndWritesNothing() {
    OpenOptions([](QDialog& d) {
      Click(d, "opPressEv2");
      Click(d, "cmdCancel");
    });
    QVERIFY(!QFile::exists(SettingsPath()));
    QCOMPARE(W().Widgets().cmbJG->currentIndex(), 0);
  }

  // The up arrow steps 90 to 91, but from 170 it leaves the text at 170, so 170 is where the
  // arrows stop; OK stores that value as the camera angle.
  void cameraAngleArrowsStepTheText() {
    OpenOptions([](QDialog& d) {
      auto* text = d.findChild<QLineEdit*>(QStringLiteral("txtCAng"));
      QCOMPARE(text->text(), QStringLiteral("90"));
      d.findChild<SpinArrows*>(QStringLiteral("udCAng"))->UpButton()->click();
      QCOMPARE(text->text(), QStringLiteral("91"));
      text->setText(QStringLiteral("170"));
      d.findChild<SpinArrows*>(QStringLiteral("udCAng"))->UpButton()->click();
      QCOMPARE(text->text(), QStringLiteral("170"));
      Click(d, "cmdExec");
    });
    QCOMPARE(W().Controller().State().settings.CameraAngle, 170.0f);
  }

  // With no capture device the box will not stay checked, the device list stays disabled, and the
  // setting keeps -1.
  void withoutCaptureDevicesVideoCaptureIsOff() {
    OpenOptions([](QDialog& d) {
      auto* use = d.findChild<QCheckBox*>(QStringLiteral("chkUseVC"));
      QVERIFY(!use->isChecked());
      use->click();
      QVERIFY(!use->isChecked());
      QVERIFY(!d.findChild<QComboBox*>(QStringLiteral("cmbDevice"))->isEnabled());
      Click(d, "cmdCancel");
    });
    QCOMPARE(W().Controller().State().settings.VideoDevice, -1);
  }

  // The queued path is the answer the reference button's file dialog gets; the window also records
  // that dialog's title and filters for the checks below.
  void referenceButtonAsksForTheFileName() {
    W().paths.push_back(QStringLiteral("/data/other.pdt"));
    OpenOptions([](QDialog& d) {
      Click(d, "cmdFileRef");
      QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("txtPdtFileName"))->text(),
               QStringLiteral("/data/other.pdt"));
      Click(d, "cmdExec");
    });
    QCOMPARE(W().fileDialogs.back().title, QStringLiteral("姿勢パラメータ保存ファイル名の指定"));
    QCOMPARE(W().fileDialogs.back().nameFilters,
             QStringList{QStringLiteral("すべてのファイル (*.pdt)")});
    QCOMPARE(W().Controller().State().settings.DefaultParameterFile,
             std::string("/data/other.pdt"));
  }

  // A new box is built for each key, because the first key hides the box it is sent to.
  void aboutBoxShowsTheVersionAndClosesOnEnterAndEsc() {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      AboutBox box(W(), &W());
      box.show();
      QCOMPARE(box.windowTitle(), QStringLiteral("Lumbatecについて"));
      QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
               QStringLiteral("ﾊﾞｰｼﾞｮﾝ 2.52.2"));
      const QString credit = box.findChild<QLabel*>(QStringLiteral("lblPoseCredit"))->text();
      QVERIFY(credit.contains(QStringLiteral("BlazePose")));
      QVERIFY(credit.contains(QStringLiteral("Google MediaPipe、Apache License 2.0")));
      QTest::keyClick(&box, key);
      QVERIFY(!box.isVisible());
    }
  }

  // The test is skipped whenever StartSystemInformationViewer returns true; otherwise pressing the
  // button must produce the message box checked below.
  void systemInformationWithoutAViewerSaysSo() {
    if (StartSystemInformationViewer()) QSKIP("this machine has a system information viewer");
    AboutBox box(W(), &W());
    box.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
    QCOMPARE(W().boxes.back().text, QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"));
  }
};

}  // namespace lumbatec

// Runs every private slot of DialogTest with the given arguments; qExec's result is nonzero when
// any test fails.
int RunDialogTests(int argc, char** argv) {
  lumbatec::DialogTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "dialogs_test.moc"
