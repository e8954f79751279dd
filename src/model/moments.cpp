#include "model/moments.h"

#include <initializer_list>

namespace lumbatec {
namespace {

// A force (h, v) in N, or the sum of the forces on the part beyond a joint.
struct Force {
  double h = 0;
  double v = 0;
  Force operator+(Force o) const { return {h + o.h, v + o.v}; }
  Force Scaled(double k) const { return {h * k, v * k}; }
};

// Moment about joint j of force f acting at point at: positive turns the part beyond
// the joint forward and down.
double LoadMoment(Force f, Point at, Point j) { return (at.x - j.x) * f.v + (at.y - j.y) * f.h; }

// Moment about a joint and the force passed on by the part beyond it.
struct JointLoad {
  double moment = 0;
  Force force;
  void Add(Force f, Point at, Point joint) {
    moment += LoadMoment(f, at, joint);
    force = force + f;
  }
};

JointLoad Mean(const JointLoad& a, const JointLoad& b) {
  return {(a.moment + b.moment) / 2, (a.force + b.force).Scaled(0.5)};
}

// Beyond the shoulder: the upper arm, the elbow's load passed on at the elbow, and the
// elbow's moment.
JointLoad ShoulderOf(const JointLoad& elbow, Force upperArm, const Posture& p) {
  JointLoad s;
  s.Add(upperArm, p.CmUpperArm, p.ShoulderPoint);
  s.Add(elbow.force, p.ElbowPoint, p.ShoulderPoint);
  s.moment += elbow.moment;
  return s;
}

}  // namespace

JointValues CalcJointMoments(const ParameterSet& set, const SegmentTable& s, const Posture& p,
                             const ContactForces& c, double momHead) {
  const double g = kGravity;
  const double code = set.GPoint2;
  const bool oneSided = code == 1 || code == 3;
  const Force load = {set.Lw * g * SinDeg(set.La), set.Lw * g * CosDeg(set.La)};
  const Force f2 = {c.F2h * g, c.F2v * g};
  const Force f1 = {c.F1h * g, c.F1v * g};
  const Force forearm = {0, s.MassForearmHand * g};
  const Force upperArm = {0, s.MassUpperArm * g};
  const Point c2 = p.Contact2Point;
  JointValues m;

  // Elbow and shoulder.
  JointLoad shoulder;
  if (oneSided) {
    JointLoad elbowL, elbowG;
    elbowL.Add(forearm, p.CmForearm, p.ElbowPoint);
    elbowL.Add(load, p.LoadPoint, p.ElbowPoint);
    elbowG.Add(forearm, p.CmForearm, p.ElbowPoint);
    if (code == 1) elbowG.Add(f2, c2, p.ElbowPoint);
    JointLoad shoulderL = ShoulderOf(elbowL, upperArm, p);
    JointLoad shoulderG = ShoulderOf(elbowG, upperArm, p);
    if (code == 3) shoulderG.Add(f2, c2, p.ShoulderPoint);  // the support acts at the elbow
    m.ElbowL = elbowL.moment;
    m.ElbowG = elbowG.moment;
    m.Elbow = Mean(elbowL, elbowG).moment;
    m.ShoulderL = shoulderL.moment;
    m.ShoulderG = shoulderG.moment;
    shoulder = Mean(shoulderL, shoulderG);
  } else {
    JointLoad elbow;
    elbow.Add(forearm, p.CmForearm, p.ElbowPoint);
    elbow.Add(load.Scaled(0.5), p.LoadPoint, p.ElbowPoint);
    if (code == 2) elbow.Add(f2.Scaled(0.5), c2, p.ElbowPoint);
    shoulder = ShoulderOf(elbow, upperArm, p);
    if (code == 4) shoulder.Add(f2.Scaled(0.5), c2, p.ShoulderPoint);
    m.Elbow = elbow.moment;
    m.ElbowL = m.ElbowG = m.ShoulderL = m.ShoulderG = 0;
  }
  m.Shoulder = shoulder.moment;

  // L5/S1, both arms together.
  JointLoad l5;
  l5.Add({0, s.MassTrunk * g}, p.CmTrunk, p.L5S1Point);
  l5.Add({0, s.MassNeck * g}, p.CmNeck, p.L5S1Point);
  l5.Add({0, s.MassHead * g}, p.HeadCentre, p.L5S1Point);
  l5.moment += 2 * LoadMoment(shoulder.force, p.ShoulderPoint, p.L5S1Point) + 2 * shoulder.moment;
  l5.force = l5.force + shoulder.force.Scaled(2);
  if (code == 5 || c.BackRestActive == 1) l5.Add(f2, c2, p.L5S1Point);
  m.L5S1 = l5.moment;

  // Hip, one leg carrying half.
  JointLoad hip;
  hip.Add({0, s.MassPelvis * g / 2}, p.CmPelvis, p.HipPoint);
  hip.Add(l5.force.Scaled(0.5), p.L5S1Point, p.HipPoint);
  hip.moment += l5.moment / 2;
  if (code == 6) hip.Add(f2.Scaled(0.5), c2, p.HipPoint);
  m.Hip = hip.moment;

  // Knee, one leg.
  JointLoad knee;
  knee.Add({0, s.MassThigh * g}, p.CmThigh, p.KneePoint);
  knee.Add(hip.force, p.HipPoint, p.KneePoint);
  knee.moment += hip.moment;
  if (code == 7) {
    knee.Add(f2.Scaled(0.5), c2, p.KneePoint);
  } else if (set.GPoint1 == 1) {
    knee.Add(f1.Scaled(0.5), p.Contact1Point, p.KneePoint);
  }
  m.Knee = knee.moment;

  // Ankle, one leg; kneeling leaves the ankle unloaded.
  m.Ankle = 0;
  if (set.GPoint1 == 0) {
    m.Ankle = LoadMoment({0, s.MassShank * g}, p.CmShank, p.AnklePoint) +
                 LoadMoment(knee.force, p.KneePoint, p.AnklePoint) + knee.moment;
  }

  // A moment the construction makes exactly 0 (sitting against the back rest, some
  // second contacts) comes out of the chain above as rounding noise of either sign, and
  // its sign would pick the strength row and the word of the result text. Below
  // kMomentNoise it is taken as +0; the chain itself used the values as computed.
  for (double* moment : {&m.Elbow, &m.ElbowL, &m.ElbowG, &m.Shoulder, &m.ShoulderL,
                         &m.ShoulderG, &m.L5S1, &m.Hip, &m.Knee, &m.Ankle}) {
    if (std::abs(*moment) < kMomentNoise) *moment = 0;
  }

  // Total over both sides.
  double total = oneSided ? std::abs(m.ElbowL) + std::abs(m.ElbowG) +
                                std::abs(m.ShoulderL) + std::abs(m.ShoulderG)
                          : 2 * std::abs(m.Elbow) + 2 * std::abs(m.Shoulder);
  total += std::abs(m.L5S1) + 2 * std::abs(m.Hip) + std::abs(momHead);
  if (set.Stnd == 1) total += 2 * std::abs(m.Knee) + 2 * std::abs(m.Ankle);
  m.Total = total;
  m.Head = momHead;
  return m;
}

}  // namespace lumbatec
