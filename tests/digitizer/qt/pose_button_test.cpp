// "自動推定" in the digitizer window: disabled with the reason when the model is missing; on
// a photograph, the proposed landmarks become the frame.
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "digitizer/pose_estimator.h"
#include "digitizer/pose_landmarks.h"
#include "digitizer/qt/picture_area.h"
#include "main_window/qt/test_window.h"
#include "workbook/file_access.h"

namespace lumbatec {
namespace {

// The model path comes from the LUMBATEC_POSE_MODEL build macro; the photograph test skips when it
// or the photo is absent, while the two tests that need no real model run anywhere.
const QString kModel = QStringLiteral(LUMBATEC_POSE_MODEL);
const QString kPhoto = QStringLiteral("/usr/share/doc/opencv-doc/examples/data/messi5.jpg");

// The "Digitize" action has to create the digitizer window; qFatal stops the whole program when it
// does not, because every caller dereferences the result. The model path is set before any click,
// so the pose button's state reflects it.
DigitizerWindow& OpenDigitizer(TestWindow& w, const QString& model) {
  w.findChild<QAction*>(QStringLiteral("Digitize"))->trigger();
  DigitizerWindow* dg = w.Digitizer();
  if (!dg) qFatal("no digitizer window");
  dg->SetPoseModelPath(model.toStdString());
  return *dg;
}

// Found by object name; the tests use the pointer without a null check.
QPushButton* PoseButton(DigitizerWindow& dg) {
  return dg.findChild<QPushButton*>(QStringLiteral("cmdPose"));
}

}  // namespace

class PoseButtonTests : public QObject {
  Q_OBJECT
 private slots:
  // The model file is never created in the scratch folder, so it is missing. The tooltip is the
  // reason followed by the exact path given to SetPoseModelPath.
  void MissingModelDisablesTheButtonAndSaysWhy() {
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    const QString missing = dir.filePath(QStringLiteral("blazepose-full.onnx"));
    DigitizerWindow& dg = OpenDigitizer(w, missing);
    QTest::mouseClick(dg.findChild<QPushButton*>(QStringLiteral("cmdRL")), Qt::LeftButton);
    QCOMPARE(PoseButton(dg)->text(), QStringLiteral("自動推定"));
    QVERIFY(!PoseButton(dg)->isEnabled());
    QCOMPARE(PoseButton(dg)->toolTip(),
             QStringLiteral("姿勢推定モデルのファイルがありません: ") + missing);
  }

  // Unlike a missing file, a damaged one exists, so the button stays enabled until it is clicked.
  // The click then reports the damage in a message box, recorded in w.boxes, and the same text
  // becomes the tooltip of the now disabled button.
  void DamagedModelGivesAMessageAndDisablesTheButton() {
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    const QString damaged = dir.filePath(QStringLiteral("blazepose-full.onnx"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a model");
    // Closed before the digitizer opens, so the bytes are on disk when the model is looked at.
    file.close();
    DigitizerWindow& dg = OpenDigitizer(w, damaged);
    QTest::mouseClick(dg.findChild<QPushButton*>(QStringLiteral("cmdRL")), Qt::LeftButton);
    QVERIFY(PoseButton(dg)->isEnabled());
    QTest::mouseClick(PoseButton(dg), Qt::LeftButton);
    const QString message = QStringLiteral("姿勢推定モデルのファイルが壊れています: ") + damaged;
    QCOMPARE(w.boxes.back().text, message);
    QVERIFY(!PoseButton(dg)->isEnabled());
    QCOMPARE(PoseButton(dg)->toolTip(), message);
  }

  void ProposalOnAPhotographBecomesTheFrame() {
    if (!QFile::exists(kModel)) QSKIP("the pose model is not installed");
    if (!QFile::exists(kPhoto)) QSKIP("messi5.jpg is absent (Debian package opencv-doc)");
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    DigitizerWindow& dg = OpenDigitizer(w, kModel);
    // The queued path answers the open dialog that the cmdDGFSet click shows.
    w.paths.push_back(kPhoto);
    QTest::mouseClick(dg.findChild<QPushButton*>(QStringLiteral("cmdDGFSet")), Qt::LeftButton);
    QTest::mouseClick(PoseButton(dg), Qt::LeftButton);

    // The expected landmarks are computed again with the same library calls. Converting to RGB32
    // makes the buffer match kXrgb32, with bytesPerLine passed as the row stride.
    const QImage photo = QImage(kPhoto).convertToFormat(QImage::Format_RGB32);
    Result<PoseModel> model = LoadPoseModel(PathFromUtf8(kModel.toStdString()));
    QVERIFY(model.IsOk());
    const Result<PoseResult> pose =
        EstimatePose(model.Value(), {photo.constBits(), photo.width(), photo.height(),
                                     static_cast<int>(photo.bytesPerLine()), PixelLayout::kXrgb32});
    QVERIFY(pose.IsOk());
    const LandmarkProposal p = CalcLandmarkProposal(pose.Value(), photo.width(), photo.height());
    const PostureFrame frame = FrameFromValues(w.Controller().State().digitizer.postureFrame);
    for (int i = 0; i < kLandmarkCount; ++i) {
      QCOMPARE(frame.points[i].X, p.points[i].x);
      QCOMPARE(frame.points[i].Y, p.points[i].y);
      // A landmark is marked unsure exactly when its confidence is below kLandmarkConfident.
      QCOMPARE(dg.Controller().State().unsure[i], p.confidence[i] < kLandmarkConfident);
    }
    // The facing setting holds the proposal's one-character facing as a string.
    QCOMPARE(w.Controller().State().settings.BaseFacing, std::string(1, p.facing));
  }
};

}  // namespace lumbatec

// qExec returns the number of failed tests; main adds these counts together.
int RunPoseButtonTests(int argc, char** argv) {
  lumbatec::PoseButtonTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "pose_button_test.moc"
