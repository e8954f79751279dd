// Copies the controller's state into the main window's controls. Signals of the controls
// are blocked meanwhile, so a change the program makes never runs an event handler.
#pragma once

#include "main_window/main_state.h"
#include "main_window/qt/main_widgets.h"

namespace lumbatec {

void SyncWidgets(const MainState& state, MainWidgets& widgets);

}  // namespace lumbatec
