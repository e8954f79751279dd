// Display lists: pictures as plain lists of lines, rectangles, circles and texts in the
// user coordinates of their box, with colours as palette indices. The graphs of the main
// window, the posture figure and the printed page are built as display lists; one
// renderer paints them on screen and on paper, and tests compare their text dumps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/geometry.h"

namespace lumbatec {

// Indices of the classic 16-colour palette used by the pictures.
inline constexpr int kBlack = 0;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kDarkYellow = 6;
inline constexpr int kGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;
inline constexpr int kPaletteSize = 16;

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The red-green-blue value of a palette index; an index outside 0..15 gives black.
Rgb PaletteColour(int index);

// The coordinate window of a box: the user coordinates of its top-left corner and its
// width and height in user units. x grows to the right, y downwards.
struct UserScale {
  double left = 0;
  double top = 0;
  double width = 1;
  double height = 1;
};

// Line weights: multiples of the target's base line (one logical pixel on the screen, a
// fine pen on paper).
inline constexpr double kThinLine = 1;
inline constexpr double kFigureLine = 2;  // the posture figure's body, floor and marks
inline constexpr double kBoldLine = 3;    // the outline of a bar beyond its limit
inline constexpr double kThickLine = 4;   // the support range of the feet

struct LineItem {
  Point from;
  Point to;
  int colour = kBlack;
  double weight = kThinLine;
};

enum class FillMode {
  None,       // transparent: outline only
  Solid,      // filled with the fill colour
  DiagCross,  // diagonal cross-hatch in the fill colour, the background shows through
};

// A rectangle between two opposite corners (in any order). The fill is painted first,
// then the outline on the same corners when there is one. A rectangle of zero width or
// height shows as its outline, a line.
struct RectItem {
  Point corner1;
  Point corner2;
  FillMode fill = FillMode::None;
  int fillColour = kBlack;
  std::optional<int> outline = kBlack;  // none: no outline
  double outlineWeight = kThinLine;
};

// A circle outline, filled when it has a fill colour; its radius is in user units along x and along y alike.
struct CircleItem {
  Point centre;
  double radius = 0;
  int colour = kBlack;
  std::optional<int> fill;  // palette index the disc is filled with; none: outline only
  double weight = kThinLine;
};

// A rectangle between two opposite corners, in user units.
struct ClipBox {
  Point corner1;
  Point corner2;
};

// From here on, only what lies inside the box (and inside the list's own box) shows; none:
// the whole box again.
struct ClipItem {
  std::optional<ClipBox> box;
};

enum class HAlign { Left, Centre, Right };

// One line of text. The anchor's x is the left edge, the middle or the right edge of the
// text by the alignment; the top of the text lies at anchor.y + vShift × its line height
// (0: top at the anchor, -0.5: centred on it, -1.25: a quarter line above it).
struct TextItem {
  Point anchor;
  std::string text;  // UTF-8
  HAlign align = HAlign::Left;
  double vShift = 0;
  double fontSize = 0;     // height of the font in user units (pixel size); 0: the renderer's
  std::string fontFamily;  // empty: the renderer's default face
  int colour = kBlack;
};

using Primitive = std::variant<LineItem, RectItem, CircleItem, TextItem, ClipItem>;

struct DisplayList {
  UserScale scale;
  std::optional<int> background;  // palette index the box is cleared to; none: untouched
  double hatchPeriod = 0;         // user units along x between parallel hatch lines;
                                  // 0: the device's own pattern
  std::vector<Primitive> items;   // in drawing order

  void AddLine(Point from, Point to, int colour = kBlack, double weight = kThinLine);
  // A bar: a rectangle filled with its colour, then outlined in black on the same corners.
  void AddBar(Point corner1, Point corner2, int colour, double outlineWeight = kThinLine);
  void AddRect(const RectItem& rect);
  void AddCircle(Point centre, double radius, int colour = kBlack, double weight = kThinLine);
  void AddText(const TextItem& text);
  // Cuts what follows to the box, or (none) lets it show in the whole box again.
  void AddClip(std::optional<ClipBox> box);
};

// A box of the given user scale on a white background with nothing drawn on it: what a
// cleared picture box shows.
DisplayList MakeBlankBox(const UserScale& scale);

// The list as text, one line per item after a header with the scale, for golden files.
// Numbers have four decimals, so the dump does not depend on the last bits of a double; a
// weight is written only when it is not the thin line's.
std::string DumpDisplayList(const DisplayList& list);

}  // namespace lumbatec
