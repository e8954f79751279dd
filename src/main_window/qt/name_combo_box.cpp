#include "main_window/qt/name_combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace lumbatec {

NameComboBox::NameComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // A finished edit whose text matches an entry (even in another case) would select that
  // entry and report it as chosen: the typed text is a name, never a choice.
  disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
  connect(this, &QComboBox::activated, this, &NameComboBox::chosen);
}

void NameComboBox::Show(const std::vector<std::string>& entries, int index,
                        const std::string& text) {
  QStringList items;
  for (const std::string& e : entries) items << QString::fromStdString(e);
  QStringList shown;
  for (int i = 0; i < count(); ++i) shown << itemText(i);
  if (shown != items) {
    clear();
    addItems(items);
  }
  const int wanted = index < count() ? index : -1;
  if (currentIndex() != wanted) setCurrentIndex(wanted);
  const QString wantedText = QString::fromStdString(text);
  if (currentText() != wantedText) setEditText(wantedText);
}

void NameComboBox::keyPressEvent(QKeyEvent* event) {
  // On the closed box the arrow and page keys would step through the sets: they open the
  // list instead, where the analyst chooses.
  const bool steps = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                     event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
  if (steps && !(event->modifiers() & Qt::AltModifier)) {
    if (count() > 0) showPopup();
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void NameComboBox::wheelEvent(QWheelEvent* event) {
  // The wheel over the closed box would switch sets unasked.
  event->ignore();
}

}  // namespace lumbatec
