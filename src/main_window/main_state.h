// Everything the main window shows and the program keeps for a run: the model and the
// input controls, the workbook and its list controls, the settings, the result displays.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "main_window/input_problem.h"
#include "model/input_form.h"
#include "model/model_state.h"
#include "presentation/posture_figure.h"
#include "presentation/result_graphs.h"
#include "workbook/file_stamp.h"
#include "workbook/parameter_list.h"
#include "workbook/settings_file.h"

namespace lumbatec {

// Editable combo box cmbPName: one entry per set in list order, and the text typed in it.
struct NameBox {
  std::vector<std::string> entries;
  int index = -1;
  std::string text;
};

// A scroll bar or an up-down control.
struct ScrollRange {
  int minimum = 1;
  int maximum = 1;
  int value = 1;
  int largeChange = 1;
};

// Which commands of the window and its menus are enabled.
struct CommandStates {
  bool overwriteSave = false;  // cmdParaOverWriteSave, ParaOverWriteSave
  bool deleteSet = false;      // cmdParaDel, ParaDel
  bool saveAs = false;         // NewFileNameSave
  bool saveFile = false;       // OverWriteSave
  bool addSave = true;         // cmdParaAddSave, ParaAddSave
  bool firstLast = false;      // TopPara, BottomPara
  bool sort = false;           // UpSort, DownSort
  bool recalculateAll = false; // AllReCalc
  bool digitize = true;        // Digitize
};

// The result displays: the result text and the main window's graphs; none where cleared.
struct ResultDisplay {
  std::string txtRst;
  std::optional<ForceBars> force;      // picFc with lblFc, lblFm and the limit labels
  std::optional<MomentCharts> moments; // picMom(1), picMom(2) and their scale labels
  std::optional<PostureFigure> figure; // picPS
  std::optional<FrictionBar> friction; // picFrc and lblFrc
};

// The link to the image digitizer.
struct DigitizerLink {
  bool open = false;
  bool busy = false;
  bool storeRequest = false;
  bool showOnlyRequest = false;
  bool redrawRequest = false;
  std::string proposedName;
  std::string picturePath;
  std::array<double, 12> postureFrame{};  // working landmark frame
};

// The open workbook's file as the window last saw it, to keep other programs' work.
struct WorkbookDisk {
  std::optional<FileStamp> stamp;  // what the window read or last wrote; none: no file
  // The file was missing when opened while its backup was there: the backup may hold the
  // analyst's sets, so replacing it is asked first.
  bool guardBackup = false;
  // Why the workbook is open read-only (saved only under another name); empty when it is not.
  std::string readOnlyReason;
  bool readOnlyNoticeShown = false;  // the first change says so once
  // How long a save waits while another program writes the workbook.
  std::chrono::milliseconds lockWait{2000};
};

// The recently opened workbooks of the file menu.
struct RecentFiles {
  std::vector<std::string> paths;  // the most recent first
  bool writeFailureShown = false;  // a list that cannot be written is said once a run
};

inline const char* const kOriginMain = "frmMain";
inline const char* const kOriginDigitizer = "frmDG";
inline const char* const kProgramName = "Lumbatec";

struct MainState {
  ModelState model;
  InputForm form;
  ComboBoxState cmbG2{{"モーメント受容率", "必要筋力％ＭＶＣ", "保持可能時間"}, 0};

  Settings settings;
  std::string programFolder;  // with a trailing separator
  ParameterList list;
  StoredSet emptyListSet;  // what position 1 still holds while the list is empty
  std::string filePath;  // open workbook; empty: untitled
  std::string folder;    // where the open and save dialogs start
  bool Modified = false;
  WorkbookDisk disk;
  RecentFiles recent;
  bool UiReady = false;
  std::string ShowOrigin = kOriginMain;
  std::string title;

  NameBox cmbPName;
  std::string lblCRec = "1";
  ScrollRange hsPara;
  ScrollRange udCRec;
  CommandStates commands;

  ResultDisplay results;
  // Why the latest calculation could not be made: the status line and the marked box.
  std::optional<InputProblem> inputProblem;
  DigitizerLink digitizer;
};

}  // namespace lumbatec
