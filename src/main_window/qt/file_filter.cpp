#include "main_window/qt/file_filter.h"

namespace lumbatec {

QStringList ToQtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString text = parts[i].trimmed();
    const QString patterns =
        parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    // Qt reads the patterns from the last parentheses of the text.
    if (text.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')'))) {
      filters << text;
    } else {
      filters << text + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
  }
  return filters;
}

}  // namespace lumbatec
