// The printed report as a page recording: on the first page a title line with the program's
// version and a header line saying what the report is of, the posture figure, the two
// lumbar force bars and four joint charts in black and white; from the second page on the
// result text with the line breaks of paper, no joint list split across pages; "n / N" at
// the foot of every page.
#pragma once

#include <string>
#include <vector>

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

// What the caller knows of the report beyond the model: the layout reads no clock and no
// file.
struct ReportHeader {
  ProgramVersion version;
  std::string setName;   // the working set's name as the name box shows it; may be empty
  std::string fileName;  // the workbook's file name without its folder, "無題.pdt" untitled
  std::string date;      // the day of printing, "2024/05/01"
};

// The pieces of the header line under the title, in order: "パラメータ名：…" ("（なし）" for
// a set without name), "ファイル：…", "印刷日：…", "判定基準：" with the compression
// criterion ("3.4kN", "Jager", "Genaidy") and "体格データ推定式：" with the anthropometry
// method ("固定値", "精密推定式") of the model.
std::vector<std::string> HeaderPieces(const ReportHeader& header, const ModelState& m);

// "n / N": the page number at the foot of page n of N.
std::string PageNumberText(int page, int pages);

// The report of the working set of m, which must hold a completed RunModel (after
// RefreshFmLim, so that FmLim is current). `figure` is the posture figure in box units of
// picPS as the last presentation of the results left it; the print converts it to page
// units. `metrics` measures the print font on the target device.
PageRecording MakePrintRecording(const ModelState& m, const FigureDrawing& figure,
                                 const TextMetrics& metrics, const ReportHeader& header);

}  // namespace lumbatec
