// A main window's logic on the design form, calculated once and ready for events, with a
// fake view that records what it is asked.
#pragma once

#include <string>

#include "fake_main_view.h"
#include "main_window/main_controller.h"

namespace lumbatec {

struct Window {
  FakeMainView view;
  MainController controller{view};
  MainState& s = controller.MutableState();

  Window() {
    s.UiReady = true;
    controller.RecalculateFromInputs();
  }
  std::string& Text(Field f) { return s.form.Text(f); }
};

}  // namespace lumbatec
