// Fuzz target of the settings file reader: any bytes give settings within their ranges,
// never a crash; the settings read write a file that reads back to the same settings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_input.h"
#include "workbook/settings_file.h"

using namespace lumbatec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Settings settings = ReadSettingsFile(bytes, "/program/");
  Settings corrected = settings;
  CorrectSettings(corrected);
  FUZZ_CHECK(corrected == settings);

  auto written = WriteSettingsFileBytes(settings);
  FUZZ_CHECK(written.IsOk());
  FUZZ_CHECK(ReadSettingsFile(written.Value(), "/elsewhere/") == settings);
  return 0;
}
