// The result graphs of the main window, the posture figure, the labels the graphs place and
// the fixed captions that frame them.
#include <QComboBox>
#include <QLabel>

#include "main_window/qt/graph_widget.h"
#include "main_window/qt/main_window.h"
#include "main_window/qt/scaled_canvas.h"

namespace lumbatec {
namespace {

constexpr double kTextHeight = 210;  // the graph labels stand close together

// Graphs are placed at the shared kPic...Place constants, which BuildGraphCaptions reads too, so
// the captions follow wherever the graphs are put.
GraphWidget* Picture(ScaledCanvas* canvas, const char* name, const ControlPlace& place) {
  auto* picture = new GraphWidget(canvas);
  picture->setObjectName(QString::fromLatin1(name));
  canvas->Place(picture, place);
  return picture;
}

// A label that sizes itself to its caption, its left edge at left.
QLabel* AutoLabel(ScaledCanvas* canvas, const char* name, const char* caption, double left,
                  double top) {
  auto* label = new QLabel(QString::fromUtf8(caption), canvas);
  label->setObjectName(QString::fromLatin1(name));
  canvas->PlaceAutoWidth(label, {left, top, 0, kTextHeight});
  return label;
}

// Centres the caption on x, so tick labels line up with a graph's edge or middle. The label is
// unnamed and not kept.
void CentredCaption(ScaledCanvas* canvas, const char* caption, double x, double top) {
  auto* label = new QLabel(QString::fromUtf8(caption), canvas);
  canvas->PlaceCentred(label, x, top, kTextHeight);
}

// The caption occupies a 900-wide box ending at right, with its text right-aligned, so the text
// ends at right whatever its length.
void RightCaption(ScaledCanvas* canvas, const char* caption, double right, double top,
                  double height) {
  auto* label = new QLabel(QString::fromUtf8(caption), canvas);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  canvas->Place(label, {right - 900, top, 900, height});
}

}  // namespace

// Only the posture figure picPS is painted with antialiasing; the four result graphs keep their
// default PaintOptions.
void MainWindow::BuildGraphs() {
  ScaledCanvas* c = w_.canvas;
  w_.picPS = Picture(c, "picPS", kPicPSPlace);
  PaintOptions smooth;
  smooth.antialiasing = true;
  w_.picPS->SetPaintOptions(smooth);
  w_.picFc = Picture(c, "picFc", kPicFcPlace);
  w_.picFrc = Picture(c, "picFrc", kPicFrcPlace);
  w_.picMom1 = Picture(c, "picMom1", kPicMom1Place);
  w_.picMom2 = Picture(c, "picMom2", kPicMom2Place);

  // These labels are kept in w_, unlike the captions, and the text here is only what they show
  // first; the positions are in twips.
  w_.lblFc = AutoLabel(c, "lblFc", "Fc", 7200, 1815);
  w_.lblFm = AutoLabel(c, "lblFm", "Fm", 7230, 3285);
  w_.lblFcLimG = AutoLabel(c, "lblFcLimG", "3.4", 8000, 2100);
  w_.lblFmLimG = AutoLabel(c, "lblFmLimG", "3.4", 8000, 2865);
  w_.lblMomG50 = AutoLabel(c, "lblMomG50", ".05", 6400, 4515);
  w_.lblMomG100 = AutoLabel(c, "lblMomG100", "1kNm", 7000, 4515);
  c->KeepLeftOf(w_.lblMomG50, w_.lblMomG100);
  w_.lblG250 = AutoLabel(c, "lblG250", "50", 8445, 4515);
  w_.lblG2100 = AutoLabel(c, "lblG2100", "100%", 9120, 4515);
  w_.lblFrc = AutoLabel(c, "lblFrc", "Frc", 5775, 3900);

  w_.cmbG2 = new QComboBox(c);
  w_.cmbG2->setObjectName(QStringLiteral("cmbG2"));
  w_.cmbG2->setToolTip(QStringLiteral("下のグラフの種類を指定します"));
  // The graph-type box spans picMom2's width and sits above the two moment graphs, at 4170.
  c->Place(w_.cmbG2, {kPicMom2Place.left, 4170, kPicMom2Place.width, 300});
  connect(w_.cmbG2, &QComboBox::activated, this,
          [this](int i) { Forward([&] { controller_.OnGraphChosen(i); }); });
}

// Every tick and row caption here is computed from the graph places, so moving a graph moves its
// captions with it.
void MainWindow::BuildGraphCaptions() {
  ScaledCanvas* c = w_.canvas;
  const ControlPlace fc = kPicFcPlace;
  AutoLabel(c, "", "腰部椎間板圧迫力", 7200, 1590);
  CentredCaption(c, "0", fc.left, 2100);
  // Fc labels the upper half of picFc and Fm the lower half; each caption ends 45 twips left of
  // the graph.
  RightCaption(c, "Fc", fc.left - 45, fc.top, fc.height / 2);
  RightCaption(c, "Fm", fc.left - 45, fc.top + fc.height / 2, fc.height / 2);
  AutoLabel(c, "", "脊柱起立筋筋力", fc.left, 3075);

  const ControlPlace frc = kPicFrcPlace;
  AutoLabel(c, "", "必要最大静止摩擦係数", 4890, 3570);
  CentredCaption(c, "0", frc.left, 3540);
  // Ticks fall at the left edge, the middle and the right edge: for a width W, at left, left + W/2
  // and left + W.
  CentredCaption(c, "0.5", frc.left + frc.width / 2, 3540);
  CentredCaption(c, "1", frc.left + frc.width, 3540);

  const ControlPlace m1 = kPicMom1Place;
  const ControlPlace m2 = kPicMom2Place;
  AutoLabel(c, "", "各関節まわりのモーメント", 4890, 4230);
  CentredCaption(c, "0", m1.left, 4515);
  CentredCaption(c, "0", m2.left, 4515);
  static const char* const rows[] = {"頸", "肘", "肩", "L5/S1", "股", "膝", "足", "トータル"};
  // Eight equal rows, one per entry of rows. The loop bound must match that array, and the
  // captions stand only to the left of picMom1.
  const double rowHeight = m1.height / 8;
  for (int i = 0; i < 8; ++i) {
    RightCaption(c, rows[i], m1.left - 45, m1.top + i * rowHeight, rowHeight);
  }
}

}  // namespace lumbatec
