// The pictures the digitizer shows: image files in the formats Qt reads (BMP, JPEG, PNG,
// ...), turned upright by their orientation tag, Windows metafiles through the metafile
// reader, and the built-in drawing for an empty path.
#pragma once

#include <QImage>
#include <QString>

#include "digitizer/wmf_picture.h"

namespace lumbatec {

// A null image when the file cannot be read as a picture.
QImage LoadPictureFile(const QString& path);
// Paints the metafile's shapes on white at its natural pixel size.
QImage RenderWmf(const WmfPicture& picture);

}  // namespace lumbatec
