// The main window's side of the image digitizer: opening it, and the hand-off of a
// measured posture that the timer tmAutoCal completes (OnHandOffTimer).
#include "main_window/main_controller.h"

namespace lumbatec {

void MainController::OnOpenDigitizer() {
  CloseDigitizer();
  RecalculateFromInputs();
  s_.digitizer.open = true;
  s_.commands.digitize = false;
  view_.OpenDigitizerWindow();
}

void MainController::StartDigitizerHandOff(bool store) {
  s_.digitizer.storeRequest = store;
  s_.digitizer.showOnlyRequest = false;
  view_.StartHandOffTimer(10);
}

void MainController::StartDigitizerShowSet() {
  s_.digitizer.storeRequest = false;
  s_.digitizer.showOnlyRequest = true;
  view_.StartHandOffTimer(10);
}

void MainController::OnDigitizerClosed() {
  s_.digitizer.open = false;
  s_.commands.digitize = true;
}

}  // namespace lumbatec
