// Joint moments of the link-segment model, worked down the body from the hands to the
// feet. Forces in newtons as loads on the body (vertical down, horizontal forward).
#pragma once

#include "model/contacts.h"

namespace lumbatec {

// Nm: a joint moment smaller than this is rounding noise around an exact 0 and is +0.
inline constexpr double kMomentNoise = 1e-9;

// Moments in Nm, signed, one side (one arm or one leg): Elbow and Shoulder hold the mean
// of the two arms; ElbowL/ElbowG and ShoulderL/ShoulderG the load and support sides when
// the second contact is one hand or one elbow (else 0); Head is the given neck moment;
// Total is the sum of the absolute moments of all joints of both sides. Every moment
// but Head that is smaller than kMomentNoise is +0.
JointValues CalcJointMoments(const ParameterSet& set, const SegmentTable& seg,
                              const Posture& p, const ContactForces& contacts, double momHead);

}  // namespace lumbatec
