// Fuzz target of the metafile reader: any bytes give a picture or a message, never a crash;
// a picture has a size the window can show and shapes with the points their kind needs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "digitizer/wmf_picture.h"
#include "fuzz_input.h"

using namespace lumbatec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Result<WmfPicture> read = ReadWmf(bytes);
  if (!read.IsOk()) {
    FUZZ_CHECK(!read.Message().empty());
    return 0;
  }
  const WmfPicture& p = read.Value();
  FUZZ_CHECK(p.pixelWidth >= 1 && p.pixelWidth <= 4000);
  FUZZ_CHECK(p.pixelHeight >= 1 && p.pixelHeight <= 4000);
  FUZZ_CHECK(p.width != 0 && p.height != 0);
  for (const WmfShape& s : p.shapes) {
    const size_t needed = s.kind == WmfShapeKind::Text ? 1 : 2;
    FUZZ_CHECK(s.points.size() >= needed);
  }
  return 0;
}
