// The options dialog (the twelve settings and their file), the help text shown in the
// result window and the About box's version line.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "model/number_text.h"
#include "workbook/file_access.h"
#include "main_window/main_controller.h"
#include "workbook/number_forms.h"
#include "main_window/path_text.h"
#include "main_window/text_file_decoding.h"
#include "workbook/program_version.h"

namespace lumbatec {
namespace {

constexpr const char* kSettingsFileName = "Lumbatec.ini";
constexpr const char* kHelpFileName = "readme.txt";

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The option of a three-way group for a list entry: entry 0 the first, 1 the second,
// anything else the third.
int OptionOfEntry(int entry) { return entry == 0 ? 1 : entry == 1 ? 2 : 3; }

// The camera angle of the text: rounded to a whole number (half to even); 90 when the text
// is empty, not a number, or outside 10 to 170.
float CameraAngleOf(const std::string& text) {
  const std::optional<double> value = ParseNumber(Trim(text));
  if (!value) return 90;
  const double whole = std::nearbyint(*value);  // the default rounding: half to even
  if (whole < kCameraAngleMin || whole > kCameraAngleMax) return 90;
  return static_cast<float>(whole);
}

std::string CameraAngleText(float angle) { return Trim(FormatPrintStyleSingle(angle)); }

}  // namespace

void MainController::OpenOptions(const std::vector<std::string>& captureDevices) {
  s_.UiReady = false;
  if (s_.digitizer.open) {
    // The digitizer is discarded while the options change; "画像(&D)" reloads it.
    s_.digitizer.open = false;
    s_.commands.digitize = true;
  }
  Settings& st = s_.settings;
  OptionsForm& o = options_;
  o.anthropometry = st.AnthropometryMethod == 1 ? 1 : 2;
  o.txtPdtFileName = s_.filePath;
  o.addPosition = st.AddPosition == 1 ? 1 : 2;
  o.saveResults = st.SaveResults == 1 ? 1 : 2;
  o.savePolicy = st.SavePolicy == 1 ? 1 : 2;
  // The analyst may have changed the criterion and the graph in the main window.
  st.CompressionCriterion = s_.form.cmbJG.index + 1;
  st.DefaultGraph = s_.cmbG2.index + 1;
  o.criterion = OptionOfEntry(s_.form.cmbJG.index);
  o.graph = OptionOfEntry(s_.cmbG2.index);
  o.txtDGFilePath = st.ImageFolder;
  o.cmbBFrame.index = st.BasePosture;
  o.txtCAng = CameraAngleText(st.CameraAngle);
  o.facingRight = st.BaseFacing == "R";

  const int count = static_cast<int>(captureDevices.size());
  if (st.VideoDevice < 0) {
    o.chkUseVC = {false, true};
    o.cmbDeviceEnabled = false;
  } else if (count > 0) {
    if (st.VideoDevice > count - 1) st.VideoDevice = 0;
    o.cmbDevice = {captureDevices, st.VideoDevice};
    o.cmbDeviceEnabled = true;
    o.chkUseVC = {true, true};
  } else {
    st.VideoDevice = -1;
    o.chkUseVC = {false, false};
    o.cmbDeviceEnabled = false;
  }
  s_.UiReady = true;
}

void MainController::OnUseVideoCapture(bool checked,
                                       const std::vector<std::string>& captureDevices) {
  if (!s_.UiReady) return;
  WithUiCleared([&] {
    Settings& st = s_.settings;
    OptionsForm& o = options_;
    const int count = static_cast<int>(captureDevices.size());
    if (checked && count > 0) {
      if (st.VideoDevice < 0 || st.VideoDevice > count - 1) st.VideoDevice = 0;
      o.cmbDevice = {captureDevices, st.VideoDevice};
      o.cmbDeviceEnabled = true;
      o.chkUseVC.checked = true;
      return;
    }
    st.VideoDevice = -1;
    o.chkUseVC.checked = false;
    o.cmbDeviceEnabled = false;
  });
}

void MainController::OnDeviceChosen(int index) {
  if (!s_.UiReady) return;
  options_.cmbDevice.index = index;
  s_.settings.VideoDevice = index;
}

void MainController::OnCameraAngleSpin(SpinDirection direction) {
  std::string& text = options_.txtCAng;
  const std::optional<double> value = ParseNumber(text);
  if (!value) return;
  double next = direction == SpinDirection::Up ? std::floor(*value) + 1 : std::ceil(*value) - 1;
  next = std::clamp(next, kCameraAngleMin, kCameraAngleMax);
  text = FormatShortest(next);
}

void MainController::OnOptionsFileRef() {
  const std::string fileName = Trim(options_.txtPdtFileName);
  const std::optional<std::string> path =
      view_.AskSavePath({"姿勢パラメータ保存ファイル名の指定", fileName,
                         "すべてのファイル (*.pdt)|*.pdt", FolderOf(fileName)});
  if (path) options_.txtPdtFileName = *path;
}

void MainController::AcceptOptions() {
  const OptionsForm& o = options_;
  Settings& st = s_.settings;
  st.AnthropometryMethod = o.anthropometry == 1 ? 1 : 2;
  s_.model.AnthropometryMethod = st.AnthropometryMethod;
  st.DefaultParameterFile = Trim(o.txtPdtFileName);
  st.AddPosition = o.addPosition == 1 ? 1 : 2;
  st.SaveResults = o.saveResults == 1 ? 1 : 2;
  st.SavePolicy = o.savePolicy == 1 ? 1 : 2;
  st.CompressionCriterion = o.criterion == 1 || o.criterion == 2 ? o.criterion : 3;
  st.DefaultGraph = o.graph == 1 || o.graph == 2 ? o.graph : 3;
  // The selections change without a recalculation: they show from the next one.
  WithUiCleared([&] {
    s_.form.cmbJG.index = st.CompressionCriterion - 1;
    s_.cmbG2.index = st.DefaultGraph - 1;
  });
  st.ImageFolder = Trim(o.txtDGFilePath);
  st.BasePosture = o.cmbBFrame.index >= 0 ? o.cmbBFrame.index : 0;
  st.CameraAngle = CameraAngleOf(o.txtCAng);
  st.BaseFacing = o.facingRight ? "R" : "L";

  const Status written = WriteSettingsFile(PathFromUtf8(s_.programFolder + kSettingsFileName), st);
  if (!written.IsOk()) {
    // The settings hold for this run; the file keeps its former content.
    view_.ShowMessage({kProgramName, written.Message(), MessageIcon::Warning});
  }
  AfterOptionsDialog();
}

void MainController::CancelOptions() { AfterOptionsDialog(); }

void MainController::AfterOptionsDialog() {
  s_.commands.recalculateAll = s_.list.Count() > 0 && s_.settings.SaveResults == 2;
}

void MainController::ShowHelpText(const std::vector<std::string>& fallbackFolders) {
  std::vector<std::string> folders{s_.programFolder};
  folders.insert(folders.end(), fallbackFolders.begin(), fallbackFolders.end());
  for (const std::string& folder : folders) {
    const std::filesystem::path path = PathFromUtf8(folder) / kHelpFileName;
    if (!FileExists(Utf8FromPath(path))) continue;
    const Result<std::string> bytes = ReadFileBytes(path);
    const Result<std::string> text =
        bytes.IsOk() ? DecodeTextFile(bytes.Value()) : Result<std::string>::Failure(bytes.Message());
    if (!text.IsOk()) {
      view_.ShowMessage({kProgramName, text.Message(), MessageIcon::Warning});
      return;
    }
    s_.results.txtRst = text.Value();
    return;
  }
}

std::string MainController::AboutVersionLine() {
  return "ﾊﾞｰｼﾞｮﾝ " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRevision);
}

}  // namespace lumbatec
