/*
 * Holds the sixteen-colour palette and builds display lists, where each Add method appends one
 * primitive to items in call order. DumpDisplayList writes the box, the background and an optional
 * hatch period, then one line per item. Numbers are fixed at four decimals, so two lists can be
 * compared as text.
 */
#include "presentation/display_list.h"

#include <array>
#include <cstdio>

namespace lumbatec {
namespace {

// PaletteColour looks colours up in this table by index.
constexpr std::array<Rgb, kPaletteSize> kPalette = {{
    {0, 0, 0},        // 0 black
    {0, 0, 128},      // 1 blue
    {0, 128, 0},      // 2 green
    {0, 128, 128},    // 3 cyan
    {128, 0, 0},      // 4 red
    {128, 0, 128},    // 5 magenta
    {128, 128, 0},    // 6 dark yellow
    {192, 192, 192},  // 7 light grey
    {128, 128, 128},  // 8 grey
    {0, 0, 255},      // 9 light blue
    {0, 255, 0},      // 10 light green
    {0, 255, 255},    // 11 light cyan
    {255, 0, 0},      // 12 light red
    {255, 0, 255},    // 13 light magenta
    {255, 255, 0},    // 14 yellow
    {255, 255, 255},  // 15 white
}};

// Four decimals; a negative zero is written as zero so that dumps stay stable.
std::string Num(double v) {
  // For example, −0.00001 prints as "-0.0000" and is rewritten to "0.0000".
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", v);
  std::string s = buffer;
  if (s == "-0.0000") s = "0.0000";
  return s;
}

std::string Pt(Point p) { return Num(p.x) + " " + Num(p.y); }

const char* FillName(FillMode fill) {
  switch (fill) {
    case FillMode::None: return "none";
    case FillMode::Solid: return "solid";
    case FillMode::DiagCross: return "diagcross";
  }
  return "?";
}

const char* AlignName(HAlign align) {
  switch (align) {
    case HAlign::Left: return "left";
    case HAlign::Centre: return "centre";
    case HAlign::Right: return "right";
  }
  return "?";
}

std::string Weight(double weight) {
  // The default thin weight is left out, so most lines dump without a weight field.
  return weight == kThinLine ? std::string() : " weight " + Num(weight);
}

std::string Dump(const LineItem& l) {
  return "line " + Pt(l.from) + " " + Pt(l.to) + " colour " + std::to_string(l.colour) +
         Weight(l.weight);
}

std::string Dump(const RectItem& r) {
  std::string s = "rect " + Pt(r.corner1) + " " + Pt(r.corner2) + " fill " + FillName(r.fill);
  // The fill colour is written only when there is a fill, and the outline weight only when there
  // is an outline.
  if (r.fill != FillMode::None) s += " " + std::to_string(r.fillColour);
  s += " outline " + (r.outline ? std::to_string(*r.outline) : std::string("none"));
  if (r.outline) s += Weight(r.outlineWeight);
  return s;
}

std::string Dump(const CircleItem& c) {
  return "circle " + Pt(c.centre) + " r " + Num(c.radius) + " colour " + std::to_string(c.colour) +
         (c.fill ? " fill " + std::to_string(*c.fill) : "") + Weight(c.weight);
}

std::string Dump(const ClipItem& c) {
  if (!c.box) return "clip off";
  return "clip " + Pt(c.box->corner1) + " " + Pt(c.box->corner2);
}

std::string Dump(const TextItem& t) {
  return "text " + Pt(t.anchor) + " align " + AlignName(t.align) + " vshift " + Num(t.vShift) +
         " size " + Num(t.fontSize) + " font \"" + t.fontFamily + "\" colour " +
         std::to_string(t.colour) + " \"" + t.text + "\"";
}

}  // namespace

Rgb PaletteColour(int index) {
  // Indices outside 0 to kPaletteSize − 1 fall back to black.
  if (index < 0 || index >= kPaletteSize) return kPalette[kBlack];
  return kPalette[index];
}

void DisplayList::AddLine(Point from, Point to, int colour, double weight) {
  items.emplace_back(LineItem{from, to, colour, weight});
}

void DisplayList::AddBar(Point corner1, Point corner2, int colour, double outlineWeight) {
  // A bar is always solid, with a black outline of the given weight.
  items.emplace_back(RectItem{corner1, corner2, FillMode::Solid, colour, kBlack, outlineWeight});
}

void DisplayList::AddRect(const RectItem& rect) { items.emplace_back(rect); }

void DisplayList::AddCircle(Point centre, double radius, int colour, double weight) {
  // Circles added here carry no fill.
  items.emplace_back(CircleItem{centre, radius, colour, std::nullopt, weight});
}

void DisplayList::AddText(const TextItem& text) { items.emplace_back(text); }

// An empty box ends clipping, and the dump writes it as "clip off".
void DisplayList::AddClip(std::optional<ClipBox> box) { items.emplace_back(ClipItem{box}); }

DisplayList MakeBlankBox(const UserScale& scale) {
  DisplayList list;
  list.scale = scale;
  list.background = kWhite;
  return list;
}

std::string DumpDisplayList(const DisplayList& list) {
  const UserScale& s = list.scale;
  std::string out = "box " + Num(s.left) + " " + Num(s.top) + " " + Num(s.width) + " " +
                    Num(s.height) + "\n";
  out += "background " +
         (list.background ? std::to_string(*list.background) : std::string("none")) + "\n";
  // The hatch line appears only when a non-zero period is set.
  if (list.hatchPeriod != 0) out += "hatch " + Num(list.hatchPeriod) + "\n";
  for (const Primitive& item : list.items) {
    // std::visit picks the Dump overload for whichever primitive the variant holds.
    out += std::visit([](const auto& p) { return Dump(p); }, item) + "\n";
  }
  return out;
}

}  // namespace lumbatec
