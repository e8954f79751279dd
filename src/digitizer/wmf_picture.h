// Windows metafiles (WMF) read into a list of shapes with their pens, brushes and fonts
// resolved, for the digitizer to paint: the records a drawing of this kind uses (lines,
// polylines, polygons, rectangles, ellipses, texts in code page 932), with or without the
// placeable header. Bitmaps, regions and clipping inside a metafile are not drawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/geometry.h"
#include "workbook/file_result.h"

namespace lumbatec {

struct WmfColour {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const WmfColour&, const WmfColour&) = default;
};

struct WmfPen {
  bool visible = true;  // PS_NULL draws nothing
  int style = 0;        // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
  double width = 0;     // logical units; 0: one pixel
  WmfColour colour;
};

struct WmfBrush {
  bool visible = true;  // BS_NULL / BS_HOLLOW fill nothing
  int hatch = -1;       // -1 solid; 0..5 the hatch styles
  WmfColour colour{255, 255, 255};
};

struct WmfFont {
  double height = 12;  // logical units of the character cell (the record's absolute value)
  int weight = 400;
  bool italic = false;
  bool underline = false;
  double escapement = 0;  // degrees counter-clockwise
  std::string face;       // UTF-8
};

struct WmfText {
  std::string utf8;
  WmfFont font;
  WmfColour colour;
  int align = 0;        // TA_ flags: 2 right, 6 centre, 8 bottom, 24 baseline
  bool opaque = false;  // background filled with backColour
  WmfColour backColour{255, 255, 255};
};

enum class WmfShapeKind { Polyline, Polygon, Rectangle, Ellipse, RoundRect, Text };

struct WmfShape {
  WmfShapeKind kind = WmfShapeKind::Polyline;
  std::vector<Point> points;  // polylines and polygons; two corners of boxes; text anchor
  Point corner;               // corner ellipse size of a rounded rectangle
  WmfPen pen;
  WmfBrush brush;
  bool winding = false;  // polygon fill rule: winding instead of alternate
  WmfText text;
};

struct WmfPicture {
  // The logical rectangle that maps onto the picture.
  double left = 0, top = 0, width = 1, height = 1;
  // The picture's natural size in pixels.
  int pixelWidth = 1, pixelHeight = 1;
  std::vector<WmfShape> shapes;
};

// Reads the metafile; a message when the bytes are not a metafile.
Result<WmfPicture> ReadWmf(std::string_view bytes);

}  // namespace lumbatec
