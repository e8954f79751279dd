// Every caption of the main window fits its text: labels, option buttons and check boxes are
// at least as wide as their text (with the indicator), no two captions run into each other
// or into another control, and a caption inside a frame keeps clear of its border. Checked
// at the design size and enlarged, with short and long result numbers; ctest runs this
// program at QT_SCALE_FACTOR 1 and 2.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <utility>

#include "caption_text.h"
#include "main_window/qt/scaled_canvas.h"
#include "test_window.h"

namespace lumbatec {
namespace {

Caption ButtonCaption(QAbstractButton* button, QStyle::SubElement contents) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect inside = button->style()->subElementRect(contents, &option, button);
  return {button, button->text(),
          TextRect(button->fontMetrics(), inside, button->text()).translated(button->pos())};
}

QRect GroupPart(QGroupBox* frame, QStyle::SubControl part) {
  QStyleOptionGroupBox option;
  option.initFrom(frame);
  option.text = frame->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, part, frame);
}

// The line a frame draws around its controls, in canvas coordinates.
QRect FrameRect(QGroupBox* frame) {
  return GroupPart(frame, QStyle::SC_GroupBoxFrame).translated(frame->pos());
}

Caption GroupCaption(QGroupBox* frame) {
  const QRect title = GroupPart(frame, QStyle::SC_GroupBoxLabel);
  return {frame, frame->title(),
          TextRect(frame->fontMetrics(), title, frame->title()).translated(frame->pos())};
}

// The captions shown on the canvas, and the other controls they must keep clear of.
struct CanvasContents {
  std::vector<Caption> captions;
  std::vector<QWidget*> controls;
  std::vector<QGroupBox*> frames;
};

CanvasContents Contents(ScaledCanvas& canvas) {
  CanvasContents out;
  for (QWidget* child : canvas.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisibleTo(&canvas)) continue;
    if (auto* radio = qobject_cast<QRadioButton*>(child)) {
      out.captions.push_back(ButtonCaption(radio, QStyle::SE_RadioButtonContents));
    } else if (auto* check = qobject_cast<QCheckBox*>(child)) {
      out.captions.push_back(ButtonCaption(check, QStyle::SE_CheckBoxContents));
    } else if (auto* label = qobject_cast<QLabel*>(child)) {
      if (!label->text().isEmpty()) out.captions.push_back(LabelCaption(label));
    } else if (auto* frame = qobject_cast<QGroupBox*>(child)) {
      out.captions.push_back(GroupCaption(frame));
      out.frames.push_back(frame);
    } else {
      out.controls.push_back(child);
    }
  }
  return out;
}

// Every fault of the captions on the canvas, one line each.
QStringList CaptionFaults(ScaledCanvas& canvas) {
  const CanvasContents contents = Contents(canvas);
  QStringList faults;
  for (const Caption& c : contents.captions) {
    const QRect box = c.widget->geometry();
    if (c.textRect.left() < box.left() || c.textRect.right() > box.right()) {
      faults << QStringLiteral("narrower than its text: ") + Describe(c);
    }
    if (!canvas.rect().contains(c.textRect))
      faults << QStringLiteral("off the window: ") + Describe(c);
    for (QWidget* control : contents.controls) {
      if (c.textRect.intersects(control->geometry())) {
        faults << QStringLiteral("over %1: ").arg(control->objectName()) + Describe(c);
      }
    }
    for (QGroupBox* frame : contents.frames) {
      const QRect border = FrameRect(frame);
      if (frame == c.widget || !c.textRect.intersects(border)) continue;
      if (!border.adjusted(1, 1, -1, -1).contains(c.textRect)) {
        faults << QStringLiteral("on the border of \"%1\": ").arg(frame->title()) + Describe(c);
      }
    }
  }
  for (size_t i = 0; i < contents.captions.size(); ++i) {
    for (size_t j = i + 1; j < contents.captions.size(); ++j) {
      const Caption& a = contents.captions[i];
      const Caption& b = contents.captions[j];
      if (a.textRect.intersects(b.textRect)) {
        faults << QStringLiteral("run together: ") + Describe(a) + QStringLiteral(" / ") +
                      Describe(b);
      }
    }
  }
  return faults;
}

}  // namespace

class LabelFitTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<TestWindow> window_;

  TestWindow& W() { return *window_; }
  ScaledCanvas& Canvas() { return *W().Widgets().canvas; }
  void Commit(Field field, const char* text) {
    W().Apply([&](MainController& c) {
      c.OnFieldEdited(field, text);
      c.OnFieldCommitted(field);
    });
  }
  // The window at `times` its design size.
  void Enlarge(double times) {
    const QSize extra = W().size() - Canvas().size();
    const QSize canvas(qRound(ScaledCanvas::kDesignWidth / ScaledCanvas::kTwipsPerPixel * times),
                       qRound(ScaledCanvas::kDesignHeight / ScaledCanvas::kTwipsPerPixel * times));
    W().resize(canvas + extra);
    QApplication::processEvents();
    QCOMPARE(Canvas().size(), canvas);
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<TestWindow>(folder_->path());
    W().StartUp();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() {
    W().Controller().MutableState().Modified = false;
    window_.reset();
  }

  void theScaleFactorApplies() {
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(W().devicePixelRatioF(), factor);
  }

  void captionsFitTheirText_data() {
    QTest::addColumn<double>("times");
    QTest::addColumn<QString>("state");
    for (double times : {1.0, 1.5, 2.0}) {
      for (const char* state :
           {"default", "heavy load far away", "sitting, holding time", "cleared"}) {
        QTest::addRow("%s at %.1f", state, times) << times << QString::fromLatin1(state);
      }
    }
  }
  void captionsFitTheirText() {
    QFETCH(double, times);
    QFETCH(QString, state);
    if (state == QLatin1String("heavy load far away")) {
      // The largest load, distance and body weight the boxes take: the longest numbers.
      Commit(Field::Lw, "1000");
      Commit(Field::Ld, "500");
      Commit(Field::Bw, "500");
      QCOMPARE(W().Widgets().lblMomG100->text(), QStringLiteral("281.5kNm"));
    }
    if (state == QLatin1String("sitting, holding time")) {
      W().Apply([](MainController& c) {
        c.OnSitChosen();
        c.OnGraphChosen(2);
      });
      QCOMPARE(W().Widgets().lblG2100->text(), QStringLiteral("20分"));
    }
    if (state == QLatin1String("cleared")) {
      Commit(Field::Lw, "x");
      QCOMPARE(W().Widgets().lblFc->text(), QStringLiteral("Fc"));
    }
    Enlarge(times);
    const QStringList faults = CaptionFaults(Canvas());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // The option and check-box indicators grow with the text when the window is enlarged.
  void indicatorsScaleWithTheText() {
    QRadioButton* option = W().Widgets().opMale;
    QCheckBox* check = W().Widgets().chkBalance;
    auto sizes = [&] {
      return std::pair(
          option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option),
          check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check));
    };
    Enlarge(1.0);
    const auto [optionSmall, checkSmall] = sizes();
    Enlarge(2.0);
    const auto [optionLarge, checkLarge] = sizes();
    QVERIFY2(optionLarge >= 2 * optionSmall - 1, qPrintable(QString::number(optionLarge)));
    QVERIFY2(checkLarge >= 2 * checkSmall - 1, qPrintable(QString::number(checkLarge)));
  }

  // Below the design size captions would clip: the window does not go there.
  void theWindowKeepsTheDesignSizeAtLeast() {
    W().resize(200, 150);
    QApplication::processEvents();
    QVERIFY(Canvas().width() >= qCeil(ScaledCanvas::kDesignWidth / ScaledCanvas::kTwipsPerPixel));
    QVERIFY(Canvas().height() >= qCeil(ScaledCanvas::kDesignHeight / ScaledCanvas::kTwipsPerPixel));
  }
};

}  // namespace lumbatec

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("LumbatecTest"));
  lumbatec::UseTheProgramsScreenFont();
  lumbatec::LabelFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "label_fit_test.moc"
