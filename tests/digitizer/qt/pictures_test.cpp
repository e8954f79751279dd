// Pictures the digitizer reads and writes: a metafile with Japanese text, a photo's
// orientation tag, and the JPEG writer's results.
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include "digitizer/qt/jpeg_writer.h"
#include "digitizer/qt/picture_loader.h"
#include "digitizer/wmf_test_file.h"

namespace lumbatec {
namespace {

// Dark pixels inside a rectangle of the image.
int DarkPixels(const QImage& image, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  }
  return dark;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class PictureTests : public QObject {
  Q_OBJECT
 private slots:
  void MetafileWithJapaneseTextRenders() {
    // Two inches by one at 96 dpi: 192 x 96 pixels. "荷物" in code page 932 in black, 40
    // pixels high, at the top left; a filled blue rectangle on the right.
    WmfTestFile f(2880, 1440, 1440);
    f.Font(-600, 128, "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e");
    f.Record(0x012D, {0});
    f.Record(0x012E, {0});  // top left alignment
    f.ExtTextOut(60, 60, "\x89\xd7\x95\xa8");
    f.Raw(0x02FC, std::string("\0\0", 2) + WmfTestFile::Colour(0, 0, 255) + std::string("\0\0", 2));
    f.Record(0x012D, {1});
    f.Record(0x041B, {1200, 2700, 300, 2100});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.wmf"));
    const std::string bytes = f.Bytes();
    Write(path, QByteArray(bytes.data(), static_cast<int>(bytes.size())));
    const QImage image = LoadPictureFile(path);
    QCOMPARE(image.size(), QSize(192, 96));
    // Two glyphs of about 40 x 40 pixels leave many dark pixels where they stand, none below.
    QVERIFY(DarkPixels(image, QRect(4, 4, 90, 44)) > 150);
    QCOMPARE(DarkPixels(image, QRect(4, 60, 90, 30)), 0);
    QCOMPARE(image.pixelColor(160, 50), QColor(0, 0, 255));
  }

  void PhotoStandsUprightByItsOrientationTag() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("phone.jpg"));
    QImage landscape(60, 40, QImage::Format_RGB32);
    landscape.fill(Qt::white);
    QImageWriter writer(path, "jpeg");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(landscape));
    QCOMPARE(LoadPictureFile(path).size(), QSize(40, 60));
  }

  void BuiltInDrawingAndUnreadableFiles() {
    QCOMPARE(LoadPictureFile(QString()).size(), QSize(438, 486));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.jpg"));
    Write(path, "not a picture");
    QVERIFY(LoadPictureFile(path).isNull());
    QVERIFY(LoadPictureFile(dir.filePath(QStringLiteral("missing.bmp"))).isNull());
  }

  void JpegWriterResults() {
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("tmp.bmp"));
    QImage frame(32, 24, QImage::Format_RGB32);
    frame.fill(Qt::red);
    QVERIFY(frame.save(bmp, "BMP"));
    std::string bytes;
    QCOMPARE(EncodeJpegFile(bmp, 50, bytes), JpegResult::Written);
    QVERIFY(bytes.rfind("\xFF\xD8", 0) == 0);
    QImage decoded;
    QVERIFY(decoded.loadFromData(QByteArray(bytes.data(), static_cast<int>(bytes.size())), "JPEG"));
    QCOMPARE(decoded.size(), QSize(32, 24));
    QCOMPARE(EncodeJpegFile(dir.filePath(QStringLiteral("missing.bmp")), 50, bytes),
             JpegResult::CannotOpen);
    const QString garbage = dir.filePath(QStringLiteral("garbage.bmp"));
    Write(garbage, "BM but nothing else");
    QCOMPARE(EncodeJpegFile(garbage, 50, bytes), JpegResult::FormatError);
  }
};

}  // namespace lumbatec

int RunPictureTests(int argc, char** argv) {
  lumbatec::PictureTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "pictures_test.moc"
