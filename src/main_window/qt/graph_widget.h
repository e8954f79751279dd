// A picture box of the main window: a sunken white box showing a display list scaled to
// its inside.
#pragma once

#include <QFrame>

#include "presentation/display_list.h"
#include "presentation/qt/display_list_painter.h"

namespace lumbatec {

class GraphWidget : public QFrame {
  Q_OBJECT
 public:
  explicit GraphWidget(QWidget* parent = nullptr);

  void SetList(DisplayList list);
  const DisplayList& List() const { return list_; }
  // How the list is painted (the posture figure is smoothed, the bars are not).
  void SetPaintOptions(const PaintOptions& options);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DisplayList list_;
  PaintOptions options_;
};

}  // namespace lumbatec
