#include "main_window/qt/spin_box_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace lumbatec {

SelectAllLineEdit::SelectAllLineEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

void SelectAllLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A mouse press places the cursor after the focus arrives: select once it is done.
  QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void SelectAllLineEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A menu or another window taking the focus is not leaving the box: the edit is
  // committed when the analyst moves on inside the window.
  const bool leaving =
      event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
  if (edited_ && leaving) {
    edited_ = false;
    emit committed();
  }
}

void SelectAllLineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    edited_ = false;
    emit committed();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType type) {
  auto* button = new QToolButton(parent);
  button->setArrowType(type);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  return button;
}

}  // namespace

SpinArrows::SpinArrows(QWidget* parent)
    : QWidget(parent), up_(MakeArrow(this, Qt::UpArrow)), down_(MakeArrow(this, Qt::DownArrow)) {
  setFocusPolicy(Qt::NoFocus);
  connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void SpinArrows::SetRange(int minimum, int maximum, int value) {
  ranged_ = true;
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  value_ = std::clamp(value, minimum_, maximum_);
}

void SpinArrows::Step(int direction) {
  emit stepped(direction);
  if (!ranged_) return;
  const int next = std::clamp(value_ + direction, minimum_, maximum_);
  if (next == value_) return;
  value_ = next;
  emit valueChanged(value_);
}

void SpinArrows::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

SpinBoxField::SpinBoxField(QWidget* parent)
    : QWidget(parent), edit_(new SelectAllLineEdit(this)), arrows_(new SpinArrows(this)) {
  setFocusProxy(edit_);
  for (QWidget* part :
       {static_cast<QWidget*>(edit_), static_cast<QWidget*>(arrows_),
        static_cast<QWidget*>(arrows_->UpButton()), static_cast<QWidget*>(arrows_->DownButton())}) {
    part->installEventFilter(this);
  }
}

void SpinBoxField::SetText(const QString& text) {
  if (edit_->text() == text) return;
  const bool sameLength = edit_->text().size() == text.size();
  const int cursor = edit_->cursorPosition();
  edit_->setText(text);
  if (sameLength) edit_->setCursorPosition(cursor);
}

void SpinBoxField::SetFailed(const QString& reason) {
  if (edit_->toolTip() == reason) return;
  edit_->setToolTip(reason);
  edit_->setStyleSheet(
      reason.isEmpty() ? QString() : QStringLiteral("QLineEdit { border: 2px solid #d00000; }"));
}

// The line edit leaves the up and down keys to its parent: this field.
void SpinBoxField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    arrows_->Click(event->key() == Qt::Key_Up ? +1 : -1);
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The wheel over the box or the arrows turns the field, wherever the event is sent.
bool SpinBoxField::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return QWidget::eventFilter(watched, event);
  Turn(static_cast<QWheelEvent*>(event));
  return true;
}

void SpinBoxField::Turn(QWheelEvent* event) {
  // A wheel step is 15 degrees (120 eighths); finer wheels add up to one.
  constexpr int kStep = 120;
  wheelTurn_ += event->angleDelta().y();
  while (wheelTurn_ >= kStep || wheelTurn_ <= -kStep) {
    const int direction = wheelTurn_ > 0 ? +1 : -1;
    wheelTurn_ -= direction * kStep;
    arrows_->Click(direction);
  }
  event->accept();
}

void SpinBoxField::resizeEvent(QResizeEvent*) {
  // The arrows take 255 of the 905 twips a field is wide at design size.
  const int arrows = std::max(10, width() * 255 / 905);
  edit_->setGeometry(0, 0, width() - arrows, height());
  arrows_->setGeometry(width() - arrows, 0, arrows, height());
}

}  // namespace lumbatec
