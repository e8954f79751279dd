/*
 * Describes each result a line chart can plot: its caption, the colour the main window grades it
 * with, the fixed reference lines and the range its y axis must include. ResultCaption builds the
 * first eleven captions from a table and the rest from a joint word, group words, result key and
 * unit. ChartQuantities builds the offered list once, on first call, and FindChartQuantity
 * searches it by result key. The remaining functions switch on the quantity's kind.
 */
#include "presentation/chart_quantity.h"

#include <array>
#include <cmath>

#include "presentation/number_format.h"
#include "presentation/result_grading.h"
#include "presentation/result_graphs.h"

namespace lumbatec {
namespace {

// Result indices of the groups of twelve.
constexpr int kMomentsAt = 11;
// Each group starts twelve indices after the previous one, and kTotalJoint is the offset of the
// whole-body entry within a group, so the total acceptance is index 23 + 11 = 34.
constexpr int kAcceptanceAt = 23;
constexpr int kMvcAt = 35;
constexpr int kHoldingTimeAt = 47;
constexpr int kTotalJoint = 11;
// FcLim and FmLim are results themselves, so a LimitedForce entry keeps their index and its limit
// is read from the same set's results.
constexpr int kFcLimAt = 9;
constexpr int kFmLimAt = 10;

constexpr std::array<const char*, kJointCount> kJointWords = {
    "肘",   "肘(荷物保持側)", "肘(接地側)", "肩", "肩(荷物保持側)", "肩(接地側)",
    "L5/S1", "股関節",       "膝関節",     "足関節", "頸関節",     "全関節"};

// The words and unit of each group of twelve.
struct Group {
  int at;
  const char* what;
  const char* unit;
};
constexpr Group kGroups[] = {{kMomentsAt, "まわりモーメント", "Nm"},
                             {kAcceptanceAt, "まわり受容率", "0～1"},
                             {kMvcAt, "まわり％ＭＶＣ", "%"},
                             {kHoldingTimeAt, "まわり許容時間", "分"}};

constexpr const char* kFirstCaptions[] = {
    "腰部椎間板圧迫力 Fc (N)",         "腰部椎間板剪断力 Fs (N)",
    "脊柱起立筋筋力 Fm (N)",           "腹直筋筋力 Fmab (N)",
    "頸部椎間板圧迫力 Fcnk (N)",       "頸部筋力 Fmnk (N)",
    "必要最大静止摩擦係数 Frc",        "重心位置 ACGx (m, 足関節から前が＋)",
    "重心にかかる鉛直力 ACGWy (kgf)",  "腰部椎間板圧迫力の許容限界値 FcLim (N)",
    "脊柱起立筋筋力の許容限界値 FmLim (N)"};

// The result index is the group start plus the joint offset. Acceptance is stored as 0 to 1 but
// plotted in per cent (QuantityValue), so the caption's unit is rewritten. The 7 is the byte
// length of "(0～1)" in UTF-8, where the full-width tilde takes three bytes.
ChartQuantity Joint(int group, int joint, QuantityKind kind) {
  const int result = group + joint;
  std::string caption = ResultCaption(result);
  if (kind == QuantityKind::Acceptance) caption.replace(caption.rfind("(0～1)"), 7, "(%)");
  return {result, kind, caption, std::nullopt};
}

// This is the order offered. The moment loop covers every joint including the total. The
// acceptance and %MVC loops stop before kTotalJoint because their totals are already among the
// first nine entries. Only the two LimitedForce entries carry a limit index, which QuantityColour
// relies on.
std::vector<ChartQuantity> MakeQuantities() {
  std::vector<ChartQuantity> q = {
      {0, QuantityKind::LimitedForce, "腰部椎間板圧迫力 Fc (N)", kFcLimAt},
      {2, QuantityKind::LimitedForce, "脊柱起立筋筋力 Fm (N)", kFmLimAt},
      {1, QuantityKind::Force, "腰部椎間板剪断力 Fs (N)", std::nullopt},
      {4, QuantityKind::Force, "頸部椎間板圧迫力 Fcnk (N)", std::nullopt},
      {6, QuantityKind::Friction, "必要最大静止摩擦係数 Frc", std::nullopt},
      {7, QuantityKind::Gravity, "重心位置 ACGx (m, 足関節から前が＋)", std::nullopt},
      Joint(kAcceptanceAt, kTotalJoint, QuantityKind::Acceptance),
      Joint(kMvcAt, kTotalJoint, QuantityKind::Mvc),
      Joint(kHoldingTimeAt, kTotalJoint, QuantityKind::HoldingTime),
  };
  for (int j = 0; j < kJointCount; ++j) q.push_back(Joint(kMomentsAt, j, QuantityKind::Moment));
  for (int j = 0; j < kTotalJoint; ++j) {
    q.push_back(Joint(kAcceptanceAt, j, QuantityKind::Acceptance));
  }
  for (int j = 0; j < kTotalJoint; ++j) q.push_back(Joint(kMvcAt, j, QuantityKind::Mvc));
  return q;
}

}  // namespace

// Out-of-range indices give an empty caption. Example: 31 gives group (31 − 11) / 12 = 1, the
// acceptance group at 23, and joint word 31 − 23 = 8, followed by that group's words, the key and
// " (0～1)".
std::string ResultCaption(int result) {
  if (result < 0 || result >= kResultCount) return "";
  if (result < kMomentsAt) return kFirstCaptions[result];
  const Group& g = kGroups[(result - kMomentsAt) / kJointCount];
  return std::string(kJointWords[result - g.at]) + g.what + " " + ResultKey(result) + " (" +
         g.unit + ")";
}

const std::vector<ChartQuantity>& ChartQuantities() {
  // The list is built once, on first use, as a function-local static and returned by reference, so
  // callers may keep the reference.
  static const std::vector<ChartQuantity> quantities = MakeQuantities();
  return quantities;
}

// This is a linear search over the offered list by result key. Results not in the list, such as
// the limits themselves or the per-joint holding times, give none.
std::optional<ChartQuantity> FindChartQuantity(const std::string& key) {
  for (const ChartQuantity& q : ChartQuantities()) {
    if (ResultKey(q.result) == key) return q;
  }
  return std::nullopt;
}

double QuantityValue(const ChartQuantity& q, const Results& r) {
  const double v = ResultValue(r, q.result);
  return q.kind == QuantityKind::Acceptance ? v * 100 : v;
}

int QuantityColour(const ChartQuantity& q, const Results& r, int compressionCriterion,
                   const std::optional<SupportRange>& feet) {
  // The value is graded as plotted, so acceptance arrives here in per cent.
  const double v = QuantityValue(q, r);
  switch (q.kind) {
    // The force is graded against the limit read from the same results. This dereferences the
    // limit index, which MakeQuantities sets only for Fc and Fm.
    case QuantityKind::LimitedForce: return ForceColour(v, ResultValue(r, *q.limit));
    case QuantityKind::Friction: return FrictionColour(v);
    case QuantityKind::Gravity:
      if (!feet) return kLightCyan;
      // A point exactly on the heel or toe counts as inside the feet.
      return v < feet->heel || v > feet->toe ? kLightRed : kLightGreen;
    case QuantityKind::Acceptance:
      return SecondChartColour(GraphMode::Acceptance, v, AcceptanceThreshold(compressionCriterion));
    case QuantityKind::Mvc: return SecondChartColour(GraphMode::Mvc, v, 0);
    // The total moment (index 22) gets the darker cyan, setting it apart from the per-joint
    // moments.
    case QuantityKind::Moment: return q.result == kMomentsAt + kTotalJoint ? kCyan : kLightCyan;
    case QuantityKind::Force:
    case QuantityKind::HoldingTime: break;
  }
  return kLightCyan;
}

std::vector<ReferenceLine> FixedReferenceLines(const ChartQuantity& q, int compressionCriterion) {
  switch (q.kind) {
    case QuantityKind::Friction: return {{0.5, kDarkYellow, "0.5"}, {0.9, kRed, "0.9"}};
    case QuantityKind::Acceptance: {
      const double d = AcceptanceThreshold(compressionCriterion);
      // A whole-number threshold prints without decimals and any other with two: 50 gives "50%",
      // and 12.5 gives "12.50%".
      return {{d, kRed, FormatFixed(d, d == std::floor(d) ? 0 : 2) + "%"}, {95, kDarkYellow, "95%"}};
    }
    case QuantityKind::Mvc: return {{5, kDarkYellow, "5%"}, {50, kRed, "50%"}};
    default: return {};
  }
}

std::optional<AxisRange> BaseRange(const ChartQuantity& q) {
  switch (q.kind) {
    case QuantityKind::Acceptance:
    case QuantityKind::Mvc: return AxisRange{0, 100};
    case QuantityKind::HoldingTime: return AxisRange{0, 20};
    case QuantityKind::Friction: return AxisRange{0, 1};
    case QuantityKind::Gravity: return std::nullopt;
    // {0, 0} only makes the axis include zero, while Gravity returns none so its axis follows the
    // values alone.
    default: return AxisRange{0, 0};
  }
}

}  // namespace lumbatec
