// The labels of the digitizer window with a clip open: each at least as wide as its text
// and inside the window, none over another control, no two running together; and no two
// buttons over each other. Checked at the window's opening size on a small, the usual and a
// large screen, with the frame label of this clip and of a clip of hours; ctest runs this
// program at QT_SCALE_FACTOR 1 and 2.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "digitizer/qt/digitizer_window.h"
#include "digitizer/video_test_clips.h"
#include "main_window/qt/caption_text.h"
#include "main_window/qt/test_window.h"

namespace lumbatec {
namespace {

// Every fault of the window's labels and buttons, one line each.
QStringList LayoutFaults(DigitizerWindow& dg) {
  std::vector<Caption> captions;
  std::vector<QWidget*> controls;
  std::vector<QPushButton*> buttons;
  for (QWidget* child : dg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisibleTo(&dg)) continue;
    auto* label = qobject_cast<QLabel*>(child);
    if (!label) {
      controls.push_back(child);
    } else if (!label->text().isEmpty()) {
      captions.push_back(LabelCaption(label));
    }
    if (auto* button = qobject_cast<QPushButton*>(child)) buttons.push_back(button);
  }
  QStringList faults;
  for (size_t i = 0; i < buttons.size(); ++i) {
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      if (buttons[i]->geometry().intersects(buttons[j]->geometry()))
        faults << QStringLiteral("buttons over each other: %1 / %2")
                      .arg(buttons[i]->objectName(), buttons[j]->objectName());
    }
  }
  for (size_t i = 0; i < captions.size(); ++i) {
    const Caption& a = captions[i];
    if (!a.widget->geometry().contains(a.textRect))
      faults << QStringLiteral("larger than its label: ") + Describe(a);
    if (!dg.rect().contains(a.textRect)) faults << QStringLiteral("off the window: ") + Describe(a);
    for (QWidget* control : controls) {
      if (a.textRect.intersects(control->geometry()))
        faults << QStringLiteral("over %1: ").arg(control->objectName()) + Describe(a);
    }
    for (size_t j = i + 1; j < captions.size(); ++j) {
      if (a.textRect.intersects(captions[j].textRect))
        faults << QStringLiteral("run together: ") + Describe(a) + " / " + Describe(captions[j]);
    }
  }
  return faults;
}

}  // namespace

class DigitizerLabelFitTest : public QObject {
  Q_OBJECT

 private slots:
  void theScaleFactorApplies() {
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QWidget widget;
    widget.show();
    QCOMPARE(widget.devicePixelRatioF(), factor);
  }

  void labelsAndButtonsKeepClear_data() {
    QTest::addColumn<double>("pixelsPerTwip");
    QTest::addColumn<QString>("frameLabel");
    for (double scale : {1.0 / 15, 0.1, 0.15}) {
      QTest::addRow("clip at %.3f", scale) << scale << QString();
      QTest::addRow("hours at %.3f", scale)
          << scale << QStringLiteral("フレーム: 123456[01:08:35.20] / 123456[01:08:35.20]");
    }
  }
  void labelsAndButtonsKeepClear() {
    QFETCH(double, pixelsPerTwip);
    QFETCH(QString, frameLabel);
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    w.findChild<QAction*>(QStringLiteral("Digitize"))->trigger();
    DigitizerWindow& dg = *w.Digitizer();
    w.paths.push_back(QString::fromStdString(test::MakeClip(test::kMp4H264Gop250).string()));
    QTest::mouseClick(dg.findChild<QPushButton*>(QStringLiteral("cmdDGFSet")), Qt::LeftButton);
    QVERIFY(dg.Widgets().lblFramePosition->isVisible());
    QVERIFY(dg.Widgets().lblAviStatus->isVisible());
    if (!frameLabel.isEmpty()) dg.Widgets().lblFramePosition->setText(frameLabel);
    dg.resize(static_cast<int>(std::lround(DigitizerWindow::kDesignWidth * pixelsPerTwip)),
              static_cast<int>(std::lround(DigitizerWindow::kDesignHeight * pixelsPerTwip)));
    QApplication::processEvents();
    const QStringList faults = LayoutFaults(dg);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }
};

}  // namespace lumbatec

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("LumbatecTest"));
  lumbatec::UseTheProgramsScreenFont();
  lumbatec::DigitizerLabelFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "digitizer_label_fit_test.moc"
