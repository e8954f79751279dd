/*
 * Turns a recording of page operations into two forms: a text dump for golden files, and one
 * display list per page for the shared renderer. Both walk the ops in order with std::visit. The
 * dump writes each op through its overloaded Dump, and MakePageLists starts a new list at every
 * NewPage and hands the other ops to ListAppender. All dumped numbers go through Num, so every
 * coordinate has four decimals.
 */
#include "presentation/page_recording.h"

#include <algorithm>
#include <cstdio>

namespace lumbatec {
namespace {

// Four decimals; a negative zero is written as zero so that dumps stay stable.
std::string Num(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", v);
  std::string s = buffer;
  // snprintf writes a tiny negative value such as -0.00001 as "-0.0000", so values on either side
  // of zero would dump differently without this mapping.
  if (s == "-0.0000") s = "0.0000";
  return s;
}

std::string Pt(Point p) { return Num(p.x) + " " + Num(p.y); }

std::string Dump(const PageText& t) {
  return "text " + Pt(t.at) + " size " + Num(t.fontSize) + " \"" + t.text + "\"";
}
std::string Weight(double weight) {
  // The comparison is exact, so only a weight equal to kThinLine is left out; 1.0000001 still
  // dumps as " weight 1.0000".
  return weight == kThinLine ? std::string() : " weight " + Num(weight);
}

const char* FillName(PageFill fill) {
  switch (fill) {
    case PageFill::Transparent: return " transparent";
    case PageFill::CrossHatch: return " hatch";
    case PageFill::Solid: return " solid";
  }
  // Reached only by a value outside the three named fills, such as one cast from an integer.
  return " ?";
}

std::string Dump(const PageLine& l) {
  return "line " + Pt(l.from) + " " + Pt(l.to) + Weight(l.weight) +
         (l.colour == kBlack ? std::string() : " colour " + std::to_string(l.colour));
}
std::string Dump(const PageRect& r) {
  return "rect " + Pt(r.corner1) + " " + Pt(r.corner2) + FillName(r.fill) + Weight(r.weight);
}
std::string Dump(const PageCircle& c) {
  return "circle " + Pt(c.centre) + " r " + Num(c.radius) + Weight(c.weight);
}
std::string Dump(const PageClip& c) {
  return c.box ? "clip " + Pt(c.box->corner1) + " " + Pt(c.box->corner2) : "clip off";
}
std::string Dump(const NewPage&) { return "newpage"; }

FillMode ListFill(PageFill fill) {
  switch (fill) {
    case PageFill::Transparent: return FillMode::None;
    case PageFill::CrossHatch: return FillMode::DiagCross;
    case PageFill::Solid: return FillMode::Solid;
  }
  return FillMode::None;
}

// Appends one operation to the display list of its page.
struct ListAppender {
  DisplayList& list;

  void operator()(const PageText& t) const {
    list.AddText(TextItem{t.at, t.text, HAlign::Left, 0, t.fontSize, "", kBlack});
  }
  void operator()(const PageLine& l) const { list.AddLine(l.from, l.to, l.colour, l.weight); }
  void operator()(const PageRect& r) const {
    // A page rectangle has no colours of its own, so both its fill and its outline are black.
    list.AddRect(RectItem{r.corner1, r.corner2, ListFill(r.fill), kBlack, kBlack, r.weight});
  }
  void operator()(const PageCircle& c) const {
    list.AddCircle(c.centre, c.radius, kBlack, c.weight);
  }
  void operator()(const PageClip& c) const { list.AddClip(c.box); }
  // MakePageLists handles page breaks before it visits, so this overload only makes the visitor
  // complete.
  void operator()(const NewPage&) const {}
};

}  // namespace

int PageRecording::PageCount() const {
  // The count starts at one, so an empty recording is one page, and a recording that ends with
  // NewPage counts the empty page after it.
  return 1 + static_cast<int>(std::count_if(ops.begin(), ops.end(), [](const PageOp& op) {
           return std::holds_alternative<NewPage>(op);
         }));
}

std::string DumpPageRecording(const PageRecording& recording) {
  const UserScale& w = recording.window;
  std::string out = "window " + Num(w.left) + " " + Num(w.top) + " " + Num(w.width) + " " +
                    Num(w.height) + "\n";
  for (const PageOp& op : recording.ops) {
    out += std::visit([](const auto& o) { return Dump(o); }, op) + "\n";
  }
  return out;
}

std::vector<DisplayList> MakePageLists(const PageRecording& recording, double hatchPeriod) {
  // Starts with one page so that ops before the first NewPage land on it; a trailing NewPage
  // leaves a last empty list, which agrees with PageCount.
  std::vector<DisplayList> pages(1);
  for (const PageOp& op : recording.ops) {
    if (std::holds_alternative<NewPage>(op)) {
      pages.emplace_back();
      continue;
    }
    std::visit(ListAppender{pages.back()}, op);
  }
  // Scale and hatch period are set after the loop so that pages added by emplace_back get them
  // too; background stays unset.
  for (DisplayList& page : pages) {
    page.scale = recording.window;
    page.hatchPeriod = hatchPeriod;
  }
  return pages;
}

}  // namespace lumbatec
