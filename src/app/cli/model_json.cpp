/*
 * Serialises a computed ModelState into one JSON object holding nested objects results,
 * intermediates, segments, strength and posture, in that order. Its other output is an object
 * holding only an error's tag and message. Each section is built from a local table of names and
 * values and written through one JsonWriter. The names in these tables are exactly the keys of the
 * output, so renaming an entry changes the format that readers of the JSON see.
 */
#include "app/cli/model_json.h"

#include <utility>

#include "app/cli/json_writer.h"

namespace lumbatec {
namespace {

void WriteResults(JsonWriter& j, const Results& r) {
  j.BeginObject("results");
  // Results are written by index through ResultKey and ResultValue, so all kResultCount results
  // appear in index order.
  for (int i = 0; i < kResultCount; ++i) j.Number(ResultKey(i), ResultValue(r, i));
  j.EndObject();
}

void WriteIntermediates(JsonWriter& j, const ModelState& m) {
  const LoadValues& l = m.loads;
  const ContactForces& c = m.contacts;
  // The array order is the order of the members in the output. BackRestActive is converted to a
  // number so that it can share this table of doubles. Any value that is not finite is written as
  // null by JsonNumber.
  const std::pair<const char*, double> values[] = {
      {"Uw", l.Uw},
      {"B", l.B},
      {"Ld1", l.Ld1},
      {"Ld2", l.Ld2},
      {"LoadRise", l.LoadRise},
      {"ML5S1", l.ML5S1},
      {"AbdominalPressure", l.AbdominalPressure},
      {"Fa", l.Fa},
      {"D", l.D},
      {"Ra", m.posture.Ra},
      {"Tu", m.posture.Tu},
      {"TrunkOffset", m.posture.TrunkOffset},
      {"Sa", m.working.Sa},
      {"Ea", m.working.Ea},
      {"MAgf", m.capacity.MAgf},
      {"ACGux", m.bodies.ACGux},
      {"ACGbux", m.bodies.ACGbux},
      {"F1h", c.F1h},
      {"F1v", c.F1v},
      {"F2h", c.F2h},
      {"F2v", c.F2v},
      {"RestH", c.RestH},
      {"RestV", c.RestV},
      {"BackRestActive", static_cast<double>(c.BackRestActive)},
  };
  j.BeginObject("intermediates");
  for (const auto& [key, value] : values) j.Number(key, value);
  j.EndObject();
}

void WriteSegments(JsonWriter& j, const SegmentTable& s) {
  const std::pair<const char*, double> values[] = {
      {"FootLen", s.FootLen},         {"FootFront", s.FootFront},
      {"FootRear", s.FootRear},       {"AnkleHt", s.AnkleHt},
      {"ShankLen", s.ShankLen},       {"ThighLen", s.ThighLen},
      {"PelvisLen", s.PelvisLen},     {"TrunkLen", s.TrunkLen},
      {"ShoulderDrop", s.ShoulderDrop}, {"NeckLen", s.NeckLen},
      {"HeadHalf", s.HeadHalf},       {"UpperArmLen", s.UpperArmLen},
      {"ForearmGrip", s.ForearmGrip}, {"HandLen", s.HandLen},
      {"MassFoot", s.MassFoot},       {"MassShank", s.MassShank},
      {"MassThigh", s.MassThigh},     {"MassPelvis", s.MassPelvis},
      {"MassTrunk", s.MassTrunk},     {"MassNeck", s.MassNeck},
      {"MassHead", s.MassHead},       {"MassUpperArm", s.MassUpperArm},
      {"MassForearmHand", s.MassForearmHand}, {"MassHand", s.MassHand},
  };
  j.BeginObject("segments");
  for (const auto& [key, value] : values) j.Number(key, value);
  j.EndObject();
}

void WriteJointValues(JsonWriter& j, const char* key, const JointValues& v) {
  j.BeginObject(key);
  // The loop runs to kJointCount - 1, so the last entry of kJointNames and kJointFields is not
  // written. Each value is read through a member pointer into the JointValues.
  for (int i = 0; i < kJointCount - 1; ++i) j.Number(kJointNames[i], v.*kJointFields[i]);
  j.EndObject();
}

void WritePosture(JsonWriter& j, const Posture& p) {
  // Each point is written under its name as a two-element array [x, y].
  const std::pair<const char*, Point> points[] = {
      {"FloorPoint", p.FloorPoint},       {"ToePoint", p.ToePoint},
      {"HeelPoint", p.HeelPoint},         {"AnklePoint", p.AnklePoint},
      {"KneePoint", p.KneePoint},         {"HipPoint", p.HipPoint},
      {"L5S1Point", p.L5S1Point},         {"ShoulderPoint", p.ShoulderPoint},
      {"C7Point", p.C7Point},             {"HeadBasePoint", p.HeadBasePoint},
      {"HeadCentre", p.HeadCentre},       {"ElbowPoint", p.ElbowPoint},
      {"GripPoint", p.GripPoint},         {"LoadPoint", p.LoadPoint},
      {"CmFoot", p.CmFoot},               {"CmShank", p.CmShank},
      {"CmThigh", p.CmThigh},             {"CmPelvis", p.CmPelvis},
      {"CmTrunk", p.CmTrunk},             {"CmNeck", p.CmNeck},
      {"CmUpperArm", p.CmUpperArm},       {"CmForearm", p.CmForearm},
      {"Contact1Point", p.Contact1Point}, {"Contact2Point", p.Contact2Point},
  };
  j.BeginObject("posture");
  for (const auto& [key, point] : points) j.Point(key, point.x, point.y);
  j.EndObject();
}

}  // namespace

// The outer object has no key. The strength object wraps two joint tables so that the mean and the
// SD sit side by side under one key.
std::string MakeEvaluationJson(const ModelState& m) {
  JsonWriter j;
  j.BeginObject();
  WriteResults(j, m.working.results);
  WriteIntermediates(j, m);
  WriteSegments(j, m.segments);
  j.BeginObject("strength");
  WriteJointValues(j, "StrengthMean", m.capacity.StrengthMean);
  WriteJointValues(j, "StrengthSD", m.capacity.StrengthSD);
  j.EndObject();
  WritePosture(j, m.posture);
  j.EndObject();
  return j.Text();
}

// Produces {"error":{"tag":…,"message":…}} from the failed check, with no evaluation data.
std::string MakeInputErrorJson(const InputCheck& check) {
  JsonWriter j;
  j.BeginObject();
  j.BeginObject("error");
  j.String("tag", check.tag);
  j.String("message", check.message);
  j.EndObject();
  j.EndObject();
  return j.Text();
}

}  // namespace lumbatec
