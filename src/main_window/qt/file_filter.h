// File dialog filters: the program's "text|pattern|text|pattern" form turned into the
// name filters of a Qt file dialog.
#pragma once

#include <QString>
#include <QStringList>

namespace lumbatec {

// "パラメータファイル(*.pdt)|*.pdt" gives {"パラメータファイル(*.pdt)"}; a text that does not end
// in its own patterns gets them appended ("画像|*.bmp;*.jpg" gives "画像 (*.bmp *.jpg)").
QStringList ToQtNameFilters(const QString& filter);

}  // namespace lumbatec
