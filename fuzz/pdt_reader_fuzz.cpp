// Fuzz target of the parameter file reader: any bytes give a list or a message, never a
// crash; a list that was read writes a file that reads back to the same file again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_input.h"
#include "workbook/parameter_file.h"

using namespace lumbatec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto first = ReadParameterFile(bytes);
  if (!first.IsOk()) {
    FUZZ_CHECK(!first.Message().empty());
    return 0;
  }
  const ParameterList& list = first.Value().list;
  FUZZ_CHECK(list.Count() <= kListCapacity);
  FUZZ_CHECK(list.current == 1);
  const ParameterFileOptions options = first.Value().options.value_or(ParameterFileOptions{});

  // Names holding a double quote cannot be written; that is refused with a message.
  auto written = WriteParameterFileBytes(list, options);
  if (!written.IsOk()) {
    FUZZ_CHECK(!written.Message().empty());
    return 0;
  }
  auto second = ReadParameterFile(written.Value());
  FUZZ_CHECK(second.IsOk());
  FUZZ_CHECK(second.Value().list.Count() == list.Count());
  FUZZ_CHECK(second.Value().options == options);
  auto rewritten = WriteParameterFileBytes(second.Value().list, options);
  FUZZ_CHECK(rewritten.IsOk());
  FUZZ_CHECK(rewritten.Value() == written.Value());
  return 0;
}
