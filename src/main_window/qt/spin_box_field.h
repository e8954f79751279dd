// Text boxes and spin arrows of the main window and the options dialog: a line edit that
// selects its whole text when it gets the focus and reports a commit (Enter, or leaving it
// after an edit), a pair of up and down arrows, and the two together as one numeric field.
#pragma once

#include <QLineEdit>
#include <QWidget>

class QToolButton;

namespace lumbatec {

class SelectAllLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit SelectAllLineEdit(QWidget* parent = nullptr);

 signals:
  // Enter was pressed, or the box lost the focus after its text was edited.
  void committed();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool edited_ = false;
};

// Up and down arrows one above the other. They never take the focus: the handler decides
// where the focus goes. With a range set (an up-down without a text box) a click moves the
// value within it and reports the new value.
class SpinArrows : public QWidget {
  Q_OBJECT
 public:
  explicit SpinArrows(QWidget* parent = nullptr);

  void SetRange(int minimum, int maximum, int value);
  // One click on the up (+1) or down (-1) arrow.
  void Click(int direction) { Step(direction); }
  int Value() const { return value_; }
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 signals:
  void stepped(int direction);   // +1 up, -1 down
  void valueChanged(int value);  // only with a range, when a click changed the value

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Step(int direction);
  QToolButton* up_;
  QToolButton* down_;
  int minimum_ = 0;
  int maximum_ = 0;
  int value_ = 0;
  bool ranged_ = false;
};

// A numeric text box with its spin arrows at its right. The up and down keys in the box
// and the mouse wheel over it click the arrows, one click per key press or wheel step.
class SpinBoxField : public QWidget {
  Q_OBJECT
 public:
  explicit SpinBoxField(QWidget* parent = nullptr);

  SelectAllLineEdit* Edit() const { return edit_; }
  SpinArrows* Arrows() const { return arrows_; }
  // Shows the text unless the box already holds it (typing keeps its cursor, also when
  // the text changes character for character, as typed full-width digits do).
  void SetText(const QString& text);
  // Frames the box in red with the reason as its tip; an empty reason clears it.
  void SetFailed(const QString& reason);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Turn(QWheelEvent* event);
  SelectAllLineEdit* edit_;
  SpinArrows* arrows_;
  int wheelTurn_ = 0;  // eighths of a degree not yet taken as a step
};

}  // namespace lumbatec
