// The name box cmbPName: an editable combo box whose typed text is only the name a set is
// stored under. Only an entry chosen in the open list (by mouse or keyboard) is reported;
// typing, leaving the box, Enter, the arrow keys and the wheel over the closed box never
// choose a set, and nothing completes what is typed.
#pragma once

#include <QComboBox>

#include <string>
#include <vector>

namespace lumbatec {

class NameComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit NameComboBox(QWidget* parent = nullptr);

  // Shows the entries, the selected one and the text, touching only what differs, so that
  // typing keeps its cursor.
  void Show(const std::vector<std::string>& entries, int index, const std::string& text);

 signals:
  // An entry was chosen in the open list.
  void chosen(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace lumbatec
