// The second ground contact as the report describes it: whether it bears part of the
// body, and its force and moment in newtons.
#pragma once

#include "model/model_state.h"

namespace lumbatec {

// Whether the second contact bears part of the body: it lies beyond the centre of gravity
// as seen from the reference point, more than 1 cm from that point. Standing: the first
// contact's x and ACGx; sitting: the hip joint's x and the upper body's centre x.
bool SecondContactInUse(const ModelState& m);

// Magnitude of the second contact's force (or of the back rest's, which the same two
// values then hold), in newtons.
double CalcContactForce(const ContactForces& c);
// Moment of the second contact's force about the hip joint (sitting), Nm.
double CalcContactMomentAboutHip(const ModelState& m);
// Moment of the second contact's force about the first contact (standing), Nm.
double CalcContactMomentAboutFirstContact(const ModelState& m);

}  // namespace lumbatec
