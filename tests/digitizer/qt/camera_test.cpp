// The camera on Qt Multimedia against the test camera of fake_camera_plugin.cpp: listed,
// previewed, a frame captured into "tmp.bmp" and shown in the digitizer window.
#include <QApplication>
#include <QMediaDevices>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "main_window/qt/test_window.h"

namespace lumbatec {
namespace {

// The device name that the fake camera plugin lists; it is matched exactly.
constexpr const char* kTestCamera = "Lumbatec Test Camera";

int TestCameraIndex(CameraCapture& camera) {
  const std::vector<std::string> names = camera.DeviceNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == kTestCamera) return static_cast<int>(i);
  }
  // -1 means the plugin was not found, and the tests then fail with a GST_PLUGIN_PATH hint.
  return -1;
}

}  // namespace

class CameraTests : public QObject {
  Q_OBJECT
 private slots:
  void PreviewAndSaveAFrame() {
    CameraCapture camera(nullptr);
    const int index = TestCameraIndex(camera);
    QVERIFY2(index >= 0, "the test camera is not listed: GST_PLUGIN_PATH");
    const CaptureFeatures features = camera.Select(index);
    QVERIFY(features.formatDialog);  // two formats
    // Saving must fail for a folder that does not exist.
    QVERIFY(!camera.SaveFrame("/nonexistent/none.bmp"));
    camera.SetPreview(true);
    // Waits up to 10 seconds for the preview to deliver its first frame.
    QTRY_VERIFY_WITH_TIMEOUT(!camera.LastFrame().isNull(), 10000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tmp.bmp"));
    QVERIFY(camera.SaveFrame(path.toStdString()));
    camera.SetPreview(false);
    QImage saved(path, "BMP");
    QVERIFY(!saved.isNull());
    // The saved BMP must have the size of the last frame shown.
    QCOMPARE(saved.size(), camera.LastFrame().size());
  }

  void CaptureInTheDigitizerWindow() {
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    CameraCapture probe(nullptr);
    const int index = TestCameraIndex(probe);
    QVERIFY(index >= 0);
    // The device index is set before the digitizer opens, so its video input uses the test camera.
    w.Controller().MutableState().settings.VideoDevice = index;
    w.findChild<QAction*>(QStringLiteral("Digitize"))->trigger();
    DigitizerWindow& dg = *w.Digitizer();
    auto* cmdVC = dg.findChild<QPushButton*>(QStringLiteral("cmdVC"));
    QVERIFY(cmdVC->isEnabled());
    // The first click starts the preview: the button becomes "キャプチャ" (capture) and opening a file
    // is disabled.
    QTest::mouseClick(cmdVC, Qt::LeftButton);
    QCOMPARE(cmdVC->text(), QStringLiteral("キャプチャ"));
    QVERIFY(!dg.findChild<QPushButton*>(QStringLiteral("cmdDGFSet"))->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!dg.Camera().LastFrame().isNull(), 10000);
    // The second click captures the frame into "tmp.bmp" in the program folder. The title then
    // shows the capture, the button goes back to "ビデオ入力" (video input), and saving the image is
    // enabled.
    QTest::mouseClick(cmdVC, Qt::LeftButton);
    QCOMPARE(dg.windowTitle(), QStringLiteral("画像計測 [キャプチャ]"));
    QCOMPARE(cmdVC->text(), QStringLiteral("ビデオ入力"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("tmp.bmp"))));
    QVERIFY(dg.findChild<QPushButton*>(QStringLiteral("cmdImgSave"))->isEnabled());
  }
};

}  // namespace lumbatec

int main(int argc, char** argv) {
  // The QApplication must exist before any widget or camera object is created.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("LumbatecTest"));
  lumbatec::CameraTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "camera_test.moc"
