// The digitizer's logic beside the main window's, both on fake views, the main window
// calculated once and ready for events.
#pragma once

#include "digitizer/digitizer_controller.h"
#include "fake_digitizer_view.h"

namespace lumbatec {

struct Digitizer {
  FakeMainViewWithDigitizer mainView;
  MainController main{mainView};
  MainState& m = main.MutableState();
  FakeDigitizerView view;
  FakeCamera camera;
  DigitizerController dg{view, camera, main};
  const DigitizerState& s = dg.State();

  explicit Digitizer(const std::string& programFolder = "/program/") {
    m.programFolder = programFolder;
    m.UiReady = true;
    main.RecalculateFromInputs();
  }
  PostureFrame Frame() const { return FrameFromValues(m.digitizer.postureFrame); }
  void SetFrame(const PostureFrame& frame) { m.digitizer.postureFrame = LandmarkValues(frame); }
  // A press on landmark i's place, moved by (dx, dy) in picture fractions.
  Point At(int i, double dx = 0, double dy = 0) const {
    const LandmarkPoint p = Frame().points[i];
    return dg.PointOf({p.X + dx, p.Y + dy});
  }
};

}  // namespace lumbatec
