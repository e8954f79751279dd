// The report's PDF file: named as the window and the command line name it, and written
// through SafeWrite like every file of the program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "workbook/file_result.h"

namespace lumbatec {

// The name with ".pdf" appended unless it ends in ".pdf" already (in any case).
std::string WithPdfExtension(std::string path);

// Writes the PDF through SafeWrite (temporary file, backup "<name>.bak"). An existing file
// that is no PDF (it does not start with "%PDF-") is never replaced: the analyst may have
// named a workbook or another document by mistake.
Status WritePdfFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lumbatec
