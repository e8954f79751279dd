/*
 * Turns a metafile's bytes into a WmfPicture. An optional placeable header supplies bounds and
 * units per inch, and the standard header sizes the object table. Each record is then played in
 * order against one drawing state. Create records fill the first free table slot, select records
 * copy an object into the state, and each shape copies the pen, brush and fill rule current when
 * its record plays. Save and restore records stack whole states. After the last record, Frame sets
 * the logical rectangle and the pixel size from the header bounds or the window records.
 */
#include "digitizer/wmf_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <variant>

#include "workbook/text_codec.h"

namespace lumbatec {
namespace {

// When the first four bytes read as this value, the 22-byte placeable header comes before the
// standard header.
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
// Header bounds become pixels at this many dots per inch: at 1440 units per inch, a width of 2880
// units gives 192 pixels.
constexpr double kScreenDpi = 96;
// The larger side is cut to this and the other side keeps the ratio.
constexpr int kMaxPixels = 4000;       // larger pictures are shown at this size
// Checked before each record, so shapes added by the record that crosses the limit are kept.
constexpr size_t kMaxShapes = 200000;  // a picture with more is cut there

// Little-endian reads over the bytes; reading past the end gives 0 and marks failure.
class Bytes {
 public:
  // A range that starts past its end (a header cut short) is empty and already failed.
  Bytes(std::string_view data, size_t begin, size_t end)
      : data_(data), at_(std::min(begin, end)), end_(end), ok_(begin <= end) {}
  // Each read joins its bytes lowest first. On a short range it returns 0, clears Ok and jumps to
  // the end, so every later read on the same range also fails.
  std::uint16_t U16() { return static_cast<std::uint16_t>(Take(2)); }
  std::int16_t I16() { return static_cast<std::int16_t>(Take(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Take(4)); }
  std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)); }
  // Red is the lowest byte, then green, then blue; the top byte is dropped.
  WmfColour Colour() {
    const std::uint32_t v = U32();
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16)};
  }
  // Records give y before x; y is read into a variable first so the order is fixed.
  Point PointYX() {
    const double y = I16();
    return {static_cast<double>(I16()), y};
  }
  // Point arrays give x first.
  Point PointXY() {
    const double x = I16();
    return {x, static_cast<double>(I16())};
  }
  // The view points into the caller's bytes. Asking for more than is left gives an empty view and
  // fails the range.
  std::string_view Raw(size_t n) {
    if (n > end_ - at_) {
      ok_ = false;
      at_ = end_;
      return {};
    }
    const std::string_view s = data_.substr(at_, n);
    at_ += n;
    return s;
  }
  size_t Left() const { return end_ - at_; }
  bool Ok() const { return ok_; }

 private:
  // For example, the bytes 0x34 0x12 give 0x1234.
  std::uint64_t Take(size_t n) {
    if (n > end_ - at_) {
      ok_ = false;
      at_ = end_;
      return 0;
    }
    std::uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= std::uint64_t(std::uint8_t(data_[at_ + i])) << (8 * i);
    at_ += n;
    return v;
  }
  std::string_view data_;
  size_t at_;
  size_t end_;
  bool ok_;
};

using GdiObject = std::variant<std::monostate, WmfPen, WmfBrush, WmfFont>;

// The device context state the records change.
struct DrawState {
  WmfPen pen;
  WmfBrush brush;
  WmfFont font;
  WmfColour textColour;
  // Text shapes copy these until SETBKCOLOR or SETBKMODE change them, so the background starts
  // white and opaque.
  WmfColour backColour{255, 255, 255};
  bool opaqueBack = true;
  int textAlign = 0;
  bool winding = false;
  // Set by MOVETO and moved along by each LINETO.
  Point position;
};

// Text bytes of a font's character set: code page 932 for Japanese and default fonts,
// Latin-1 for the others; undecodable bytes are dropped rather than failing the picture.
std::string DecodeText(std::string_view bytes) {
  // Cutting at the first NUL drops the padding after a face name or string.
  const size_t nul = bytes.find('\0');
  if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
  // When the bytes are not valid code page 932, the whole string is read as Latin-1 instead.
  Result<std::string> decoded = DecodeCp932(bytes);
  if (decoded.IsOk()) return decoded.Value();
  std::string latin;
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      latin += static_cast<char>(c);
    } else {
      // Bytes from 0x80 up become two UTF-8 bytes: 0xE9 gives 0xC3 0xA9.
      latin += static_cast<char>(0xC0 | (c >> 6));
      latin += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return latin;
}

// Read appends to picture_ and fills objects_, so one Reader serves one ReadWmf call.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}

  Result<WmfPicture> Read() {
    size_t at = 0;
    std::optional<std::array<double, 4>> bounds;  // left, top, right, bottom
    // Only used with bounds; kept when the placeable header gives 0.
    double unitsPerInch = 1440;
    Bytes head(data_, 0, data_.size());
    if (head.U32() == kPlaceableKey) {
      // The word after the key is skipped; the bounds follow as left, top, right, bottom.
      head.U16();
      const double l = head.I16(), t = head.I16(), r = head.I16(), b = head.I16();
      const double inch = head.U16();
      if (inch > 0) unitsPerInch = inch;
      bounds = std::array<double, 4>{l, t, r, b};
      // The standard header starts after the 22 placeable bytes; the bytes after the units per
      // inch are not read.
      at = 22;
    }
    Bytes meta(data_, at, data_.size());
    const std::uint16_t type = meta.U16();
    const std::uint16_t headerWords = meta.U16();
    meta.U16();  // version
    meta.U32();  // size in words
    const std::uint16_t objectCount = meta.U16();
    // A file shorter than the header fails Ok. The type must be 1 or 2, and the header must be 9
    // words.
    if (!meta.Ok() || (type != 1 && type != 2) || headerWords != 9) {
      return Result<WmfPicture>::Failure("メタファイルではありません");
    }
    // One slot per object the header announces. A creation with every slot taken is lost.
    objects_.assign(objectCount, std::monostate{});
    // The standard header is 9 words, which is 18 bytes.
    at += 18;
    // A record needs at least its size and function, 6 bytes.
    while (at + 6 <= data_.size() && picture_.shapes.size() < kMaxShapes) {
      Bytes record(data_, at, data_.size());
      // The record's size in 16-bit words, its 6 header bytes included.
      const std::uint64_t words = record.U32();
      const std::uint16_t function = record.U16();
      // Function 0 ends the file. A size under 3 words, or one past the data, stops reading and
      // keeps the shapes found so far.
      if (function == 0 || words < 3 || words * 2 > data_.size() - at) break;
      // Bounded by the record's own size, so reading past its parameters fails this range instead
      // of reading the next record.
      Bytes params(data_, at + 6, at + static_cast<size_t>(words) * 2);
      Play(function, params);
      at += static_cast<size_t>(words) * 2;
    }
    Frame(bounds, unitsPerInch);
    return picture_;
  }

 private:
  // With bounds, the pixel size comes from them; the window comes from the window records if any
  // were played, else from the bounds. Without bounds, the window extent in logical units is taken
  // as pixels. Example: bounds 0, 0, 1440, 720 at 1440 units per inch give 96 by 48 pixels.
  void Frame(const std::optional<std::array<double, 4>>& bounds, double unitsPerInch) {
    WmfPicture& p = picture_;
    double pixelsW = 0, pixelsH = 0;
    if (bounds) {
      const auto& [l, t, r, b] = *bounds;
      pixelsW = std::abs(r - l) * kScreenDpi / unitsPerInch;
      pixelsH = std::abs(b - t) * kScreenDpi / unitsPerInch;
      if (!windowSet_) {
        windowOrg_ = {std::min(l, r), std::min(t, b)};
        windowExt_ = {std::abs(r - l), std::abs(b - t)};
      }
    } else {
      pixelsW = std::abs(windowExt_.x);
      pixelsH = std::abs(windowExt_.y);
    }
    p.left = windowOrg_.x;
    p.top = windowOrg_.y;
    // A zero extent becomes 1, so the rectangle never has a zero side.
    p.width = windowExt_.x == 0 ? 1 : windowExt_.x;
    p.height = windowExt_.y == 0 ? 1 : windowExt_.y;
    const double largest = std::max({pixelsW, pixelsH, 1.0});
    // For example, 8000 by 2000 gives a shrink of 0.5 and 4000 by 1000 pixels.
    const double shrink = largest > kMaxPixels ? kMaxPixels / largest : 1;
    // At least one pixel each way, even when a side is 0.
    p.pixelWidth = std::max(1, static_cast<int>(std::lround(pixelsW * shrink)));
    p.pixelHeight = std::max(1, static_cast<int>(std::lround(pixelsH * shrink)));
  }

  // The pen, brush and fill rule are copied now, so later state changes leave shapes already added
  // as they are.
  WmfShape Shape(WmfShapeKind kind) const {
    WmfShape s;
    s.kind = kind;
    s.pen = state_.pen;
    s.brush = state_.brush;
    s.winding = state_.winding;
    return s;
  }

  void Add(WmfShape shape) { picture_.shapes.push_back(std::move(shape)); }

  // The lowest empty slot gets the object, so a freed index is the next one reused.
  void Create(GdiObject object) {
    for (GdiObject& slot : objects_) {
      if (std::holds_alternative<std::monostate>(slot)) {
        slot = std::move(object);
        return;
      }
    }
  }

  // An empty or out-of-range index changes nothing. The object is copied into the state, so
  // deleting it later does not change what is drawn.
  void Select(std::uint16_t index) {
    if (index >= objects_.size()) return;
    const GdiObject& o = objects_[index];
    if (const auto* pen = std::get_if<WmfPen>(&o)) state_.pen = *pen;
    if (const auto* brush = std::get_if<WmfBrush>(&o)) state_.brush = *brush;
    if (const auto* font = std::get_if<WmfFont>(&o)) state_.font = *font;
  }

  // Each point takes 4 bytes. A count the record cannot hold gives no points at all: a count of 3
  // needs 12 bytes.
  std::vector<Point> Points(Bytes& b, size_t count) {
    std::vector<Point> points;
    if (count * 4 > b.Left()) return points;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i) points.push_back(b.PointXY());
    return points;
  }

  // Parameters come in reverse order: bottom, right, top, left. A rounded rectangle's corner
  // height and width come before them.
  void Box(WmfShapeKind kind, Bytes& b) {
    WmfShape s = Shape(kind);
    if (kind == WmfShapeKind::RoundRect) {
      const double h = b.I16();
      s.corner = {static_cast<double>(b.I16()), h};
    }
    const double bottom = b.I16(), right = b.I16(), top = b.I16(), left = b.I16();
    // A short record adds no shape.
    if (!b.Ok()) return;
    s.points = {{left, top}, {right, bottom}};
    Add(std::move(s));
  }

  void Text(Point at, std::string_view bytes) {
    WmfShape s = Shape(WmfShapeKind::Text);
    s.points = {at};
    s.text = {DecodeText(bytes), state_.font,       state_.textColour,
              state_.textAlign,  state_.opaqueBack, state_.backColour};
    Add(std::move(s));
  }

  // Applies one record to the state or adds its shapes; unknown functions are skipped. A state
  // record whose parameters run short takes the zeros the reads give.
  void Play(std::uint16_t function, Bytes& b) {
    switch (function) {
      case 0x020B:
        windowOrg_ = b.PointYX();
        // Once any window record is played, Frame no longer takes the window from the placeable
        // bounds.
        windowSet_ = true;
        break;  // SETWINDOWORG
      case 0x020C:
        windowExt_ = b.PointYX();
        windowSet_ = true;
        break;  // SETWINDOWEXT
      case 0x0201:
        state_.backColour = b.Colour();
        break;  // SETBKCOLOR
      case 0x0102:
        // Mode 2 is opaque; every other value is transparent.
        state_.opaqueBack = b.U16() == 2;
        break;  // SETBKMODE
      case 0x0209:
        state_.textColour = b.Colour();
        break;  // SETTEXTCOLOR
      case 0x012E:
        state_.textAlign = b.U16();
        break;  // SETTEXTALIGN
      case 0x0106:
        // Mode 2 picks the winding rule; other values give alternate.
        state_.winding = b.U16() == 2;
        break;  // SETPOLYFILLMODE
      case 0x012D:
        Select(b.U16());
        break;        // SELECTOBJECT
      case 0x01F0: {  // DELETEOBJECT
        const std::uint16_t i = b.U16();
        // The freed slot is the one the next creation takes.
        if (i < objects_.size()) objects_[i] = std::monostate{};
        break;
      }
      case 0x001E:
        // Each RESTOREDC pops one saved state, whatever its parameter says; with nothing saved, it
        // is ignored.
        saved_.push_back(state_);
        break;      // SAVEDC
      case 0x0127:  // RESTOREDC
        if (!saved_.empty()) {
          state_ = saved_.back();
          saved_.pop_back();
        }
        break;
      case 0x02FA: {  // CREATEPENINDIRECT
        WmfPen pen;
        const std::uint16_t style = b.U16();
        pen.width = b.I16();
        // The pen's second width value is skipped.
        b.I16();
        pen.colour = b.Colour();
        // Only the low four bits are the line style; style 5 draws nothing.
        pen.style = style & 0x0F;
        pen.visible = pen.style != 5;
        Create(pen);
        break;
      }
      case 0x02FC: {  // CREATEBRUSHINDIRECT
        WmfBrush brush;
        const std::uint16_t style = b.U16();
        brush.colour = b.Colour();
        const std::uint16_t hatch = b.U16();
        // Style 1 is hollow. Style 2 is hatched, with the hatch capped at 5. Every other style
        // fills solid.
        brush.visible = style != 1;
        brush.hatch = style == 2 ? std::min<int>(hatch, 5) : -1;
        Create(brush);
        break;
      }
      case 0x02FB: {  // CREATEFONTINDIRECT
        WmfFont font;
        font.height = std::abs(static_cast<double>(b.I16()));
        if (font.height == 0) font.height = 12;
        b.I16();
        // The skipped value before this is the width. The escapement is in tenths of a degree: 900
        // gives 90.
        font.escapement = b.I16() / 10.0;
        b.I16();
        font.weight = b.I16();
        font.italic = b.U8() != 0;
        font.underline = b.U8() != 0;
        b.Raw(6);  // strike-out, character set, precisions, quality, pitch and family
        // The face takes at most 32 bytes and ends at its NUL.
        font.face = DecodeText(b.Raw(std::min<size_t>(32, b.Left())));
        Create(font);
        break;
      }
      // Palettes, pattern brushes and regions are not drawn, but they take their slot in
      // the object table; a pattern brush selected fills nothing.
      case 0x00F7:  // CREATEPALETTE
      case 0x01F9:  // CREATEPATTERNBRUSH
      case 0x06FF:  // CREATEREGION
      case 0x0142:  // DIBCREATEPATTERNBRUSH
        // Selecting one of these puts a hollow brush in place of the current brush.
        Create(WmfBrush{false});
        break;
      case 0x0214:
        state_.position = b.PointYX();
        break;        // MOVETO
      case 0x0213: {  // LINETO
        const Point to = b.PointYX();
        // A short LINETO neither draws nor moves the current point.
        if (!b.Ok()) break;
        WmfShape s = Shape(WmfShapeKind::Polyline);
        s.points = {state_.position, to};
        state_.position = to;
        Add(std::move(s));
        break;
      }
      case 0x041B:
        Box(WmfShapeKind::Rectangle, b);
        break;
      case 0x0418:
        Box(WmfShapeKind::Ellipse, b);
        break;
      case 0x061C:
        Box(WmfShapeKind::RoundRect, b);
        break;
      case 0x0324:    // POLYGON
      case 0x0325: {  // POLYLINE
        WmfShape s = Shape(function == 0x0324 ? WmfShapeKind::Polygon : WmfShapeKind::Polyline);
        // The count comes before the points. Fewer than 2 points adds nothing.
        s.points = Points(b, b.U16());
        if (s.points.size() >= 2) Add(std::move(s));
        break;
      }
      case 0x0538: {  // POLYPOLYGON
        const std::uint16_t polygons = b.U16();
        std::vector<size_t> counts;
        // All counts come before any points; reading stops at the first count that fails.
        for (std::uint16_t i = 0; i < polygons && b.Ok(); ++i) counts.push_back(b.U16());
        for (size_t count : counts) {
          WmfShape s = Shape(WmfShapeKind::Polygon);
          // Polygons take their points in turn from the bytes after the counts.
          s.points = Points(b, count);
          if (s.points.size() >= 2) Add(std::move(s));
        }
        break;
      }
      case 0x0521: {  // TEXTOUT
        const std::uint16_t count = b.U16();
        const std::string_view text = b.Raw(count);
        // Strings are padded to an even length: a count of 5 skips one byte before y and x.
        b.Raw(count % 2);
        const Point at = b.PointYX();
        if (b.Ok()) Text(at, text);
        break;
      }
      case 0x0A32: {  // EXTTEXTOUT
        // Unlike TEXTOUT, the position comes before the count and options.
        const Point at = b.PointYX();
        const std::uint16_t count = b.U16();
        const std::uint16_t options = b.U16();
        // Bits 2 and 4 (opaque and clipped) put a rectangle of four 16-bit values before the text.
        if (options & 0x0006) b.Raw(8);  // the clipping or opaque rectangle
        const std::string_view text = b.Raw(count);
        if (b.Ok()) Text(at, text);
        break;
      }
      default:
        break;  // records that draw nothing here
    }
  }

  std::string_view data_;
  WmfPicture picture_;
  std::vector<GdiObject> objects_;
  DrawState state_;
  std::vector<DrawState> saved_;
  Point windowOrg_{0, 0};
  // With no bounds and no window extent record, the picture is 1 by 1.
  Point windowExt_{1, 1};
  bool windowSet_ = false;
};

}  // namespace

// The picture returned holds its own decoded strings, so it outlives the bytes.
Result<WmfPicture> ReadWmf(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace lumbatec
