/*
 * Loads a digitizer picture: the built-in drawing resource for an empty path, a metafile rendered
 * by RenderWmf when its first four bytes or its extension mark it as one, and otherwise whatever
 * QImageReader decodes.
 */
#include "digitizer/qt/picture_loader.h"

#include <QFile>
#include <QImageReader>

namespace lumbatec {
namespace {

bool LooksLikeWmf(const QByteArray& head, const QString& path) {
  static const QByteArray kPlaceable("\xD7\xCD\xC6\x9A", 4);
  return head.startsWith(kPlaceable) || path.endsWith(QStringLiteral(".wmf"), Qt::CaseInsensitive);
}

}  // namespace

QImage LoadPictureFile(const QString& path) {
  if (path.isEmpty()) return QImage(QStringLiteral(":/digitizer/builtin_drawing.png"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = file.peek(4);
  if (LooksLikeWmf(head, path)) {
    const QByteArray bytes = file.readAll();
    const Result<WmfPicture> wmf = ReadWmf(std::string_view(bytes.constData(), bytes.size()));
    if (wmf.IsOk()) return RenderWmf(wmf.Value());
    // A metafile that does not parse goes back to the start and is tried as an ordinary image.
    file.seek(0);
  }
  QImageReader reader(&file);
  reader.setAutoTransform(true);  // a phone photo stands upright
  return reader.read();
}

}  // namespace lumbatec
