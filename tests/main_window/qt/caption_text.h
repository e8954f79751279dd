// Where a caption's text is drawn, for the checks that captions fit their controls and keep
// clear of one another.
#pragma once

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace lumbatec {

// The font the program sets for its windows, which the captions are measured in.
inline void UseTheProgramsScreenFont() {
  QFont font(QStringLiteral("Noto Sans CJK JP"));
  font.setPointSize(10);
  QApplication::setFont(font);
}

// A control's caption: the text as drawn, in its parent's coordinates; its control's place.
struct Caption {
  QWidget* widget;
  QString text;
  QRect textRect;
};

// Text drawn from the left of `place`, centred vertically in it: as wide as its advance, as
// high as its glyphs.
inline QRect TextRect(const QFontMetrics& metrics, const QRect& place, const QString& text) {
  const int baseline = place.top() + (place.height() - metrics.height()) / 2 + metrics.ascent();
  const QRect ink = metrics.tightBoundingRect(text);
  return {place.left(), baseline + ink.top(), metrics.horizontalAdvance(text), ink.height()};
}

inline Caption LabelCaption(QLabel* label) {
  const QRect inside = label->contentsRect();
  const QRect aligned = label->style()->itemTextRect(label->fontMetrics(), inside,
                                                     label->alignment(), true, label->text());
  return {label, label->text(),
          TextRect(label->fontMetrics(), aligned, label->text()).translated(label->pos())};
}

inline QString Describe(const Caption& c) {
  const QRect r = c.textRect;
  const QRect g = c.widget->geometry();
  return QStringLiteral("\"%1\" text %2..%3 x %4..%5 in control %6..%7 x %8..%9")
      .arg(c.text)
      .arg(r.left())
      .arg(r.right())
      .arg(r.top())
      .arg(r.bottom())
      .arg(g.left())
      .arg(g.right())
      .arg(g.top())
      .arg(g.bottom());
}

}  // namespace lumbatec
