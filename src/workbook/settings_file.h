// The program's settings and their file "Lumbatec.ini": twelve lines in code page 932 with
// CR LF ends, read once at start-up and written by the options dialog.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "workbook/file_result.h"

namespace lumbatec {

struct Settings {
  std::string DefaultParameterFile;  // workbook opened at start-up; empty: "Lumbatec.pdt"
  int AnthropometryMethod = 2;       // 1 fixed ratios, 2 regression formulas
  int CompressionCriterion = 1;      // 1 "3.4kN", 2 "Jager", 3 "Genaidy"
  int DefaultGraph = 1;              // 1 acceptance ratio, 2 %MVC, 3 holding time
  std::string ImageFolder;           // where the digitizer's open dialog starts
  int BasePosture = 0;               // 0 "中腰", 1 "前屈", 2 "座位", 3 "立位"
  float CameraAngle = 90;            // degrees, 10 to 170; 90 looks from straight beside
  std::string BaseFacing = "R";      // "R" or "L"
  int VideoDevice = -1;              // capture device index; -1 no video capture
  int AddPosition = 1;               // 1 add before the current set, 2 after it
  int SaveResults = 1;               // 1 no result columns, 2 save the results
  int SavePolicy = 1;                // 1 write after each change, 2 only on an explicit save

  friend bool operator==(const Settings&, const Settings&) = default;
};

// The defaults; the image folder is the program folder.
Settings DefaultSettings(std::string_view programFolder);

// Brings every value into its range: a value outside it takes its default.
void CorrectSettings(Settings& settings);

// Reads the file's bytes over the defaults: a short file leaves the later settings at
// their defaults, and a line that cannot be read leaves its setting at the default too.
// Then corrects the values (CorrectSettings). Never fails.
Settings ReadSettingsFile(std::string_view bytes, std::string_view programFolder);
// Reads the file at path; a missing or unreadable file gives the defaults.
Settings ReadSettingsFileAt(const std::filesystem::path& path, std::string_view programFolder);

// The twelve lines, byte for byte; fails when a path cannot be stored in code page 932.
Result<std::string> WriteSettingsFileBytes(const Settings& settings);
// Writes the file through SafeWrite.
Status WriteSettingsFile(const std::filesystem::path& path, const Settings& settings);

}  // namespace lumbatec
