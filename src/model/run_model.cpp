/*
 * Runs the model's stages on one shared ModelState. Each stage reads what earlier stages stored
 * (segments, posture, free bodies, contacts, loads) and copies its outputs into the working set's
 * results, so the stages must run in the order RunModel calls them. The posture stage also writes
 * Sa and Ea back into the working set, where later stages read them.
 */
#include "model/run_model.h"

#include "model/vector_state.h"

namespace lumbatec {

void RunSegments(ModelState& m) { m.segments = CalcSegments(m.working, m.AnthropometryMethod); }

void RunPosture(ModelState& m) {
  m.posture = CalcPosture(m.working, m.segments);
  m.working.Sa = m.posture.Sa;
  m.working.Ea = m.posture.Ea;
  // Contact forces belong to the previous posture, so they are reset. Code that runs the posture
  // without the contact stage then never sees contacts of an older posture.
  m.contacts = ContactForces{};
}

void RunCentresOfGravity(ModelState& m) {
  m.bodies = CalcFreeBodies(m.working, m.segments, m.posture);
  m.working.results.ACGx = m.bodies.WholeBody.X;
  m.working.results.ACGWy = m.bodies.WholeBody.W;
}

void RunContactForces(ModelState& m) {
  m.contacts = CalcContactForces(m.working, m.posture, m.bodies);
}

void RunLoads(ModelState& m) {
  m.loads = CalcLoads(m.working, m.segments, m.posture, m.contacts, m.CompressionCriterion);
  Results& r = m.working.results;
  r.Fc = m.loads.Fc;
  r.Fs = m.loads.Fs;
  r.Fm = m.loads.Fm;
  r.Fmab = m.loads.Fmab;
  r.Fcnk = m.loads.Fcnk;
  r.Fmnk = m.loads.Fmnk;
  r.Frc = m.loads.Frc;
  r.FcLim = m.loads.FcLim;
  // The loads do not compute FmLim. It is the limit kept in the state, copied here so that the
  // results carry it.
  r.FmLim = m.FmLim;
}

void RunMomentsAndCapacity(ModelState& m) {
  m.moments =
      CalcJointMoments(m.working, m.segments, m.posture, m.contacts, m.loads.MomHead);
  m.capacity = CalcCapacity(m.working, m.posture.TrunkOffset, m.contacts.BackRestActive,
                            m.loads.MomHead, m.moments);
  m.working.results.Mom = m.moments;
  m.working.results.MomP = m.capacity.MomP;
  m.working.results.MomMVC = m.capacity.MomMVC;
  m.working.results.MomTTM = m.capacity.MomTTM;
}

void RunModel(ModelState& m) {
  ClearUpperVectorState();
  RunSegments(m);
  RunPosture(m);
  RunCentresOfGravity(m);
  RunContactForces(m);
  RunLoads(m);
  RunMomentsAndCapacity(m);
}

}  // namespace lumbatec
