/*
 * Reads a picture file with QImageReader and re-encodes it as JPEG at the given quality into
 * memory, and each failing step returns its own JpegResult.
 */
#include "digitizer/qt/jpeg_writer.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace lumbatec {

JpegResult EncodeJpegFile(const QString& source, int quality, std::string& bytes) {
  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) return JpegResult::CannotOpen;
  QImageReader reader(&file);
  const QImage image = reader.read();
  if (image.isNull()) return JpegResult::FormatError;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  if (!writer.write(image)) {
    return writer.error() == QImageWriter::DeviceError ? JpegResult::CannotWrite
                                                       : JpegResult::OtherFailure;
  }
  // bytes is assigned only on success; on every early return it keeps what the caller passed in.
  bytes.assign(buffer.data().constData(), static_cast<size_t>(buffer.data().size()));
  return JpegResult::Written;
}

}  // namespace lumbatec
