// Keeping a tool window out of the task bar and the pager. Qt marks a tool window only by
// its type, and some window managers (IceWM) still give such a window a task-bar entry of
// its own; on X11 the window asks for it explicitly.
#pragma once

class QWidget;

namespace lumbatec {

// Call before the window is shown: the state is read by the window manager when the
// window is mapped. Does nothing on other window systems.
void KeepOutOfTaskBar(QWidget& window);

}  // namespace lumbatec
