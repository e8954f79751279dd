/*
 * Names and writes the report's PDF: a missing ".pdf" is appended, and an existing file must start
 * with the PDF signature before SafeWrite may replace it.
 */
#include "workbook/pdf_file.h"

#include <fstream>
#include <system_error>

#include "workbook/file_access.h"
#include "workbook/safe_write.h"

namespace lumbatec {

std::string WithPdfExtension(std::string path) {
  // Only ASCII letters are lowercased, so "Report.PDF" is kept as it is and "a" (too short for a
  // tail) becomes "a.pdf".
  std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : "";
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (tail != ".pdf") path += ".pdf";
  return path;
}

Status WritePdfFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) {
    std::ifstream in(path, std::ios::binary);
    char head[5] = {};
    in.read(head, sizeof head);
    // A file shorter than five bytes, even an empty one, fails this comparison and is refused.
    if (std::string_view(head, static_cast<size_t>(in.gcount())) != "%PDF-") {
      return Status::Failure("「" + Utf8FromPath(path) +
                             "」はPDFファイルではないため、置き換えませんでした。" +
                             "別の名前を指定してください。");
    }
  }
  return SafeWrite(path, bytes);
}

}  // namespace lumbatec
