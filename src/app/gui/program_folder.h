// Where the program keeps its files: the settings file, the default workbook and the
// temporary pictures. The executable's folder when it is writable (a portable install, the
// build tree), else the per-user data folder.
#pragma once

#include <string>
#include <vector>

namespace lumbatec {

// The program folder with a trailing separator.
std::string ProgramFolder();
// Where "readme.txt" may lie besides the program folder: beside the executable and in the
// install's share folder.
std::vector<std::string> HelpTextFolders();

}  // namespace lumbatec
