// Fuzz target of the reader of the recent workbooks' list: any bytes give at most eight
// distinct, non-empty UTF-8 paths without line breaks, never a crash; the list written reads
// back unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_input.h"
#include "main_window/recent_files.h"
#include "main_window/text_file_decoding.h"

using namespace lumbatec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> paths = ReadRecentFilesText(bytes);
  FUZZ_CHECK(paths.size() <= kMaxRecentFiles);
  for (size_t i = 0; i < paths.size(); ++i) {
    FUZZ_CHECK(!paths[i].empty());
    FUZZ_CHECK(IsValidUtf8(paths[i]));
    FUZZ_CHECK(paths[i].find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(std::find(paths.begin() + static_cast<std::ptrdiff_t>(i) + 1, paths.end(),
                         paths[i]) == paths.end());
  }
  FUZZ_CHECK(ReadRecentFilesText(RecentFilesText(paths)) == paths);
  return 0;
}
