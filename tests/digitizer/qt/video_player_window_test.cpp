// The digitizer window with a real clip: the player's buttons and scroll bar move to exact
// frames read on the reader's thread, playback runs and stops on a frame that becomes the
// picture, and "決定＆保存" names the set after it.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "digitizer/qt/digitizer_window.h"
#include "digitizer/video_test_clips.h"
#include "main_window/qt/test_window.h"

namespace lumbatec {
namespace {

// Opens the window like pose_button_test does, but sets no pose model.
DigitizerWindow& OpenDigitizerWindow(TestWindow& w) {
  w.findChild<QAction*>(QStringLiteral("Digitize"))->trigger();
  if (!w.Digitizer()) qFatal("no digitizer window");
  return *w.Digitizer();
}

// The number the frame in "avitmp.bmp" carries.
int FrameInPictureFile(const QTemporaryDir& dir) {
  // Reads the picture written for the current frame. RGB32 makes each pixel one uint32. Rows are
  // copied one at a time through constScanLine, which follows the image's own row stride, and
  // ReadFrameNumber then reads back the number each frame of the clip carries.
  const QImage image =
      QImage(dir.filePath(QStringLiteral("avitmp.bmp"))).convertToFormat(QImage::Format_RGB32);
  VideoFrame frame{image.width(), image.height(), {}};
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    frame.pixels.insert(frame.pixels.end(), row, row + image.width());
  }
  return test::ReadFrameNumber(frame);
}

void Click(DigitizerWindow& dg, const char* name) {
  QTest::mouseClick(dg.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

}  // namespace

class VideoPlayerWindowTests : public QObject {
  Q_OBJECT
 private slots:
  void ControlsAndScrollBarShowExactFramesReadAwayFromTheWindow() {
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    DigitizerWindow& dg = OpenDigitizerWindow(w);
    // The clip has 400 frames. The label's 13.33 s for 400 frames means 30 fps, so frame 3 reads
    // 00:00:00.10.
    const QString clip = QString::fromStdString(test::MakeClip(test::kMp4H264Gop250).string());
    w.paths.push_back(clip);
    Click(dg, "cmdDGFSet");
    QCOMPARE(dg.windowTitle(), QStringLiteral("画像計測 [") + clip + QStringLiteral("]"));
    QVERIFY(dg.findChild<QPushButton*>(QStringLiteral("cmdPlay"))->isEnabled());
    QVERIFY(dg.findChild<QPushButton*>(QStringLiteral("cmdImgSave"))->isEnabled());
    QLabel* label = dg.Widgets().lblFramePosition;
    QCOMPARE(label->text(), QStringLiteral("フレーム: 0[00:00:00.00] / 400[00:00:13.33]"));
    QCOMPARE(FrameInPictureFile(dir), 0);

    for (int i = 0; i < 3; ++i) Click(dg, "cmdNFrame");
    // Frames are read on another thread, so the test waits until busy clears before it reads the
    // label or the file.
    QTRY_VERIFY(!w.Controller().State().digitizer.busy);
    QCOMPARE(label->text(), QStringLiteral("フレーム: 3[00:00:00.10] / 400[00:00:13.33]"));
    QCOMPARE(FrameInPictureFile(dir), 3);

    // The last frame is 399, because frames count from 0. The scroll bar follows the player.
    Click(dg, "cmdBottom");
    QTRY_COMPARE(dg.Controller().Player().CurrentFrame(), 399);
    QTRY_VERIFY(!w.Controller().State().digitizer.busy);
    QCOMPARE(FrameInPictureFile(dir), 399);
    QCOMPARE(dg.Widgets().hsFramePosition->value(), 399);

    // Moving the scroll bar by itself seeks the player.
    dg.Widgets().hsFramePosition->setValue(260);
    QTRY_VERIFY(!w.Controller().State().digitizer.busy);
    QCOMPARE(dg.Controller().Player().CurrentFrame(), 260);
    QCOMPARE(FrameInPictureFile(dir), 260);
  }

  void PlaybackStopsOnAFrameThatBecomesThePictureAndNamesTheSet() {
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    DigitizerWindow& dg = OpenDigitizerWindow(w);
    w.paths.push_back(QString::fromStdString(test::MakeClip(test::kMp4H264Gop250).string()));
    Click(dg, "cmdDGFSet");
    Click(dg, "cmdPlay");
    QCOMPARE(dg.Widgets().lblAviStatus->text(), QStringLiteral("ステイタス: playing"));
    // Waiting for frame 5 proves that playback is advancing.
    QTRY_VERIFY(dg.Controller().Player().CurrentFrame() >= 5);
    Click(dg, "cmdNFrame");  // no stepping while playing
    Click(dg, "cmdStopPause");
    QCOMPARE(dg.Widgets().lblAviStatus->text(), QStringLiteral("ステイタス: stopped"));
    const int stopped = dg.Controller().Player().CurrentFrame();
    QCOMPARE(FrameInPictureFile(dir), stopped);
    // After 100 ms the frame has not moved, so a read still in flight for playback does not move
    // the player past the stop.
    QTest::qWait(100);  // a read still running for playback changes nothing
    QCOMPARE(dg.Controller().Player().CurrentFrame(), stopped);

    // The stored set is named by the stopped frame, zero-padded to six digits.
    Click(dg, "cmdExecSave");
    QTRY_COMPARE(w.Controller().State().list.Count(), 1);
    QCOMPARE(w.Controller().State().list.sets[0].Name,
             QString::asprintf("%06d", stopped).toStdString());
  }
};

}  // namespace lumbatec

// Returns the failure count from qExec.
int RunVideoPlayerWindowTests(int argc, char** argv) {
  lumbatec::VideoPlayerWindowTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "video_player_window_test.moc"
