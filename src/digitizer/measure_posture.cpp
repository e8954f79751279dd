#include "digitizer/measure_posture.h"

#include <cmath>

#include "model/geometry.h"
#include "model/number_text.h"

namespace lumbatec {
namespace {

double RoundAngle(double degrees) { return std::floor(10 * degrees + 0.5) / 10; }
double RoundMetres(double metres) { return std::floor(1000 * metres + 0.5) / 1000; }
double Sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
double ArcSin(double s) { return Deg(std::asin(s)); }

// Lengths of the head and trunk constructions: the pivot of the head lies on the trunk
// line 0.0339 m beyond the shoulder landmark, 0.15565 m below the head top; the hip joint
// lies 0.0484 m from the trochanter along the pelvis, 0.28995 m below the shoulder.
constexpr double kNeckOffset = 0.0339;
constexpr double kHeadLength = 0.15565;
constexpr double kPelvisLength = 0.0484;
constexpr double kTrunkLength = 0.28995;
// The segments from head top to ankle are 0.96 of the body height; the rest is the ankle's
// height above the floor.
constexpr double kAnkleHeightRatio = 0.04;

}  // namespace

double DirectionAngle(double dx, double dy) {
  double base = 0;
  if (std::abs(dy) < 0.001) {
    base = 0;
  } else if (std::abs(dx) < 0.001) {
    base = 90;
  } else {
    base = Deg(std::atan(std::abs(dy / dx)));
  }
  if (dx < 0 && dy >= 0) return 180 - base;
  if (dx < 0 && dy < 0) return 180 + base;
  if (dx >= 0 && dy < 0) return 360 - base;
  return base;
}

double IncludedAngle(double a, double b, double c) {
  if (std::abs(a * b) < 1e-38) return 0;
  const double q = (a * a + b * b - c * c) / (2 * a * b);
  if (q > 0.9999) return 0;
  if (q < -0.9999) return 180;
  return Deg(std::acos(q));
}

float UsableCameraAngle(float degrees) {
  return degrees < 10 || degrees > 170 || std::isnan(degrees) ? kSideViewAngle : degrees;
}

float CameraAngleFromText(std::string_view text) {
  const std::optional<double> number = ParseNumber(text);
  return number ? UsableCameraAngle(static_cast<float>(*number)) : kSideViewAngle;
}

Measurement MeasurePosture(const PostureFrame& frame, Facing facing, float cameraAngle, double Ht) {
  const auto& p = frame.points;
  const bool left = facing == Facing::Left;
  const float c = UsableCameraAngle(cameraAngle);
  // Horizontal picture distances are shortened by sin(c) when the camera looks obliquely.
  const double k = 1 / SinDeg(c);
  const auto dk = [&](int i, int j) { return std::hypot((p[i].X - p[j].X) * k, p[i].Y - p[j].Y); };

  MeasuredPosture m;
  m.cameraAngle = c;

  // Neck: the head line against the trunk line, through the head's pivot construction.
  const double phiH = DirectionAngle(p[Head].X - p[Shoulder].X, p[Shoulder].Y - p[Head].Y);
  const double phiT =
      DirectionAngle(p[Shoulder].X - p[Trochanter].X, p[Trochanter].Y - p[Shoulder].Y);
  double delta = phiT - phiH;
  if (left) delta = -delta;
  const double theta = std::abs(delta);
  const double alpha = ArcSin(kNeckOffset * SinDeg(theta) / kHeadLength);
  double nk = Sign(delta) * (theta + alpha);
  if (nk > 180) nk -= 360;
  if (nk < -180) nk += 360;
  m.Nk = RoundAngle(nk);
  const double u = std::abs(kNeckOffset * CosDeg(theta) + kHeadLength * CosDeg(alpha)) /
                   (kNeckOffset + kHeadLength);

  // Trunk inclination from the vertical, forward positive.
  double t = phiT <= 270 ? 90 - phiT : 450 - phiT;
  if (left) t = -t;
  m.T = RoundAngle(t);

  m.Rh =
      RoundAngle(IncludedAngle(dk(Shoulder, Trochanter), dk(Trochanter, Knee), dk(Shoulder, Knee)));
  m.K = RoundAngle(IncludedAngle(dk(Trochanter, Knee), dk(Knee, Ankle), dk(Trochanter, Ankle)));

  // Ankle: the shank against the horizontal, 90 for a vertical shank.
  const double b = std::abs(p[Ankle].X - p[Knee].X) * k;
  double v = IncludedAngle(dk(Knee, Ankle), b, std::abs(p[Knee].Y - p[Ankle].Y));
  if (b < 1e-38) v = 90;
  const bool kneeBehind = left ? p[Knee].X > p[Ankle].X : p[Knee].X < p[Ankle].X;
  if (kneeBehind) v = 180 - v;
  v = RoundAngle(v);
  if (p[Knee].Y > p[Ankle].Y) v = -v;
  m.V = v;

  // Scale: the body length in picture units, the head and trunk corrected for their
  // constructions, the pelvis inclination taken once with the measured T and K.
  const double pelvis = -17.519 - 0.11863 * m.T + 0.22687 * m.K + 0.0011904 * m.T * m.K +
                        0.00499 * m.T * m.T - 0.000753 * m.K * m.K;
  const double psi = m.T - pelvis;
  const double beta = ArcSin(kPelvisLength * SinDeg(psi) / kTrunkLength);
  const double w = std::abs(kPelvisLength * CosDeg(psi) + kTrunkLength * CosDeg(beta)) /
                   (kPelvisLength + kTrunkLength);
  const double bodyLength = dk(Head, Shoulder) / u + dk(Shoulder, Trochanter) / w +
                            dk(Trochanter, Knee) + dk(Knee, Ankle);
  const double s = bodyLength / (1 - kAnkleHeightRatio) / Ht;  // picture units per metre
  if (!(Ht > 0) || !std::isfinite(Ht)) {
    return {false, {}, "身長が正しくないため、姿勢を計測できません"};
  }
  if (!(s > 0) || !std::isfinite(s)) {
    return {false, {}, "姿勢フレームの点がすべて同じ位置にあるため、姿勢を計測できません"};
  }

  const bool loadBehind = left ? p[Load].X > p[Trochanter].X : p[Load].X < p[Trochanter].X;
  const double ld = std::abs((p[Load].X - p[Trochanter].X) * k) / s;
  m.Ld = RoundMetres(loadBehind ? -ld : ld);
  const double lh = std::abs(p[Load].Y - p[Ankle].Y) / s;
  m.Lh = RoundMetres((p[Load].Y > p[Ankle].Y ? -lh : lh) + kAnkleHeightRatio * Ht);
  return {true, m, ""};
}

void PutMeasuredPosture(const MeasuredPosture& posture, ParameterSet& set) {
  set.Nk = posture.Nk;
  set.T = posture.T;
  set.Rh = posture.Rh;
  set.K = posture.K;
  set.V = posture.V;
  set.Ld = posture.Ld;
  set.Lh = posture.Lh;
}

}  // namespace lumbatec
