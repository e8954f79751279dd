// The printed report as a page recording: on the first page a title line with the program's
// version, the posture figure, the two lumbar force bars and four joint charts in black and
// white; from the second page on the result text with the line breaks of paper.
#pragma once

#include <string>

#include "model/model_state.h"
#include "presentation/page_recording.h"
#include "presentation/posture_figure.h"

namespace lumbatec {

// The program's version as the title line prints it: major.minor.revision.
struct ProgramVersion {
  int majorVersion = 0;
  int minorVersion = 0;
  int revision = 0;
};

// "roduvo＆rududovuv Lumbatec ver.2.52.2" for version 2.52.2.
std::string PrintTitle(const ProgramVersion& version);

// The report of the working set of m, which must hold a completed RunModel (after
// RefreshFmLim, so that FmLim is current). `figure` is the posture figure in box units of
// picPS as the last presentation of the results left it; the print converts it to page
// units. `metrics` measures the print font on the target device.
PageRecording MakePrintRecording(const ModelState& m, const FigureDrawing& figure,
                                 const TextMetrics& metrics, const ProgramVersion& version);

}  // namespace lumbatec
