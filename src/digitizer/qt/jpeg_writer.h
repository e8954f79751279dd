// The JPEG writer of "イメージ保存": a picture file encoded as JPEG into bytes, its
// failures told apart for their messages.
#pragma once

#include <QString>

#include <string>

#include "digitizer/digitizer_view.h"

namespace lumbatec {

JpegResult EncodeJpegFile(const QString& source, int quality, std::string& bytes);

}  // namespace lumbatec
