// The program's icon: a worker bending forward over a load, drawn at any size.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace lumbatec {

QPixmap ProgramIconPixmap(int size);
QIcon ProgramIcon();

}  // namespace lumbatec
