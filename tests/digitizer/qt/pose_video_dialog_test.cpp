// "全フレーム推定": the progress text, and a run on a clip storing every N-th frame, kept or
// overwritten, and cancelled.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "digitizer/qt/digitizer_window.h"
#include "digitizer/qt/pose_video_dialog.h"
#include "main_window/qt/test_window.h"

namespace lumbatec {
namespace {

const QString kModel = QStringLiteral(LUMBATEC_POSE_MODEL);
const QString kPhoto = QStringLiteral("/usr/share/doc/opencv-doc/examples/data/messi5.jpg");

// 30 frames of the photograph at 30 frames per second (MJPEG in AVI).
QString PhotoClip(const QTemporaryDir& dir) {
  // Builds a 30-frame MJPEG AVI by looping the still photo with ffmpeg. It returns an empty string
  // when the command fails, for example when ffmpeg is absent, and callers check for that with
  // QVERIFY.
  const QString clip = dir.filePath(QStringLiteral("photo.avi"));
  const std::string command = "ffmpeg -v error -y -framerate 30 -loop 1 -i " +
                              kPhoto.toStdString() + " -frames:v 30 -c:v mjpeg -q:v 3 " +
                              clip.toStdString();
  return std::system(command.c_str()) == 0 ? clip : QString();
}

// The number of sets stored in the controller's list.
int CountSets(TestWindow& w) { return w.Controller().State().list.Count(); }

}  // namespace

class PoseVideoDialogTests : public QObject {
  Q_OBJECT
 private slots:
  void ProgressTellsTheFramesDoneAndTheTimeLeft() {
    QCOMPARE(PoseProgressText(0, 60, 0), std::string("0 / 60 フレーム"));
    // The third argument fits elapsed seconds. Twelve frames in 6 s is 0.5 s a frame, and the 48
    // frames left give about 24 s. No remaining time is shown at the start or at the end.
    QCOMPARE(PoseProgressText(12, 60, 6), std::string("12 / 60 フレーム\u3000残り約 24 秒"));
    QCOMPARE(PoseProgressText(60, 60, 30), std::string("60 / 60 フレーム"));
  }

  void ExistingSetsAreAskedAboutOnceWithNoAsDefault() {
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    // With no existing sets there is nothing to ask: no box is shown and the answer is Overwrite.
    QCOMPARE(AskAboutExistingSets(w, 0), ExistingFrameSets::Overwrite);
    QCOMPARE(w.boxes.size(), size_t(0));
    // w.answers supplies the next message box's reply. No maps to Keep and Yes maps to Overwrite.
    w.answers.push_back(QMessageBox::No);
    QCOMPARE(AskAboutExistingSets(w, 4), ExistingFrameSets::Keep);
    QVERIFY(w.boxes.back().text.contains(QStringLiteral("同じ名前のセットが 4 個あります")));
    w.answers.push_back(QMessageBox::Yes);
    QCOMPARE(AskAboutExistingSets(w, 4), ExistingFrameSets::Overwrite);
  }

  void RunStoresEveryNthFrameThenKeepsOrCancels() {
    if (!QFile::exists(kModel)) QSKIP("the pose model is not installed");
    if (!QFile::exists(kPhoto)) QSKIP("messi5.jpg is absent (Debian package opencv-doc)");
    QTemporaryDir dir;
    const QString clip = PhotoClip(dir);
    QVERIFY(!clip.isEmpty());
    TestWindow w(dir.path());
    w.StartUp();
    // The range {0, 29, 10} takes frames 0, 10 and 20, so 3 frames are done and stored. Sets are
    // named by their six-digit frame number, so the second set is "000010".
    PoseVideoJob job{clip.toStdString(), kModel.toStdString(), {0, 29, 10}};
    int afterStore = 0;
    // The callback runs once after each stored set.
    PoseVideoOutcome outcome = RunPoseVideoJob(&w, job, w.Controller(), [&] { ++afterStore; });
    QCOMPARE(outcome.done, 3);
    QCOMPARE(outcome.stored, 3);
    QCOMPARE(afterStore, 3);
    QVERIFY(!outcome.cancelled);
    QCOMPARE(CountSets(w), 3);
    QCOMPARE(w.Controller().State().list.sets[1].Name, std::string("000010"));

    // The same three frames are estimated again, but Keep leaves each name that already exists, so
    // nothing new is stored.
    job.existing = ExistingFrameSets::Keep;
    outcome = RunPoseVideoJob(&w, job, w.Controller(), [] {});
    QCOMPARE(outcome.done, 3);
    QCOMPARE(outcome.stored, 0);

    // Cancelled after the first stored set of a new range: the run stops early.
    job = {clip.toStdString(), kModel.toStdString(), {1, 29, 1}};
    outcome = RunPoseVideoJob(&w, job, w.Controller(), [&] {
      w.findChild<QProgressDialog*>(QStringLiteral("frmPoseProgress"))->cancel();
    });
    QVERIFY(outcome.cancelled);
    QVERIFY(outcome.done >= 1 && outcome.done < 29);
  }

  // The button of the digitizer window: enabled on a video, the range asked (every 10th
  // frame here), the sets stored and the count told.
  void ButtonRunsOnTheShownVideo() {
    if (!QFile::exists(kModel)) QSKIP("the pose model is not installed");
    if (!QFile::exists(kPhoto)) QSKIP("messi5.jpg is absent (Debian package opencv-doc)");
    QTemporaryDir dir;
    const QString clip = PhotoClip(dir);
    QVERIFY(!clip.isEmpty());
    TestWindow w(dir.path());
    w.StartUp();
    w.findChild<QAction*>(QStringLiteral("Digitize"))->trigger();
    DigitizerWindow& dg = *w.Digitizer();
    dg.SetPoseModelPath(kModel.toStdString());
    auto* button = dg.findChild<QPushButton*>(QStringLiteral("cmdPoseVideo"));
    QCOMPARE(button->text(), QStringLiteral("全フレーム推定"));
    QTest::mouseClick(dg.findChild<QPushButton*>(QStringLiteral("cmdRL")), Qt::LeftButton);
    // Checked before any video is shown.
    QVERIFY(!button->isEnabled());  // no video shown
    w.paths.push_back(clip);
    QTest::mouseClick(dg.findChild<QPushButton*>(QStringLiteral("cmdDGFSet")), Qt::LeftButton);
    QVERIFY(button->isEnabled());
    // Queued before the click because the click opens a modal range dialog; that dialog's event
    // loop runs this timer. The timer sets a step of 10 and accepts, so the 30-frame clip yields
    // frames 0, 10 and 20, which makes 3 sets.
    QTimer::singleShot(0, [] {
      auto* range = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!range) return;
      range->findChild<QSpinBox*>(QStringLiteral("spnEvery"))->setValue(10);
      range->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(CountSets(w), 3);
    QCOMPARE(w.boxes.back().text, QStringLiteral("3 フレームを推定し、3 セットを保存しました。"));
  }

  // An unopenable clip gives no frames done and a non-empty message in the outcome.
  void MissingClipOrModelIsTold() {
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    const PoseVideoJob job{
        dir.filePath(QStringLiteral("none.avi")).toStdString(), kModel.toStdString(), {0, 10, 1}};
    const PoseVideoOutcome outcome = RunPoseVideoJob(&w, job, w.Controller(), [] {});
    QCOMPARE(outcome.done, 0);
    QVERIFY(!outcome.message.empty());
  }
};

}  // namespace lumbatec

// Returns the failure count from qExec.
int RunPoseVideoDialogTests(int argc, char** argv) {
  lumbatec::PoseVideoDialogTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "pose_video_dialog_test.moc"
