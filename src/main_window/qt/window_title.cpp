#include "main_window/qt/window_title.h"

namespace lumbatec {

QString TitleTemplate(const std::string& title) {
  const QString placeholder = QStringLiteral("[*]");
  QString text = QString::fromStdString(title);
  text.replace(placeholder, placeholder + placeholder);
  // The program's name and version come first and hold no " - ": the name follows the first.
  const QString separator = QStringLiteral(" - ");
  const qsizetype name = text.indexOf(separator);
  text.insert(name < 0 ? 0 : name + separator.size(), placeholder);
  return text;
}

}  // namespace lumbatec
