/*
 * Computes the second ground contact's report values from the model state: whether it bears part
 * of the body, and its force and moments from the components F2h and F2v, scaled by kGravity.
 */
#include "presentation/result_text_contact.h"

#include <cmath>

#include "model/geometry.h"

namespace lumbatec {
namespace {

int Sign(double x) { return (x > 0) - (x < 0); }

}  // namespace

bool SecondContactInUse(const ModelState& m) {
  const Posture& p = m.posture;
  const bool standing = m.working.Stnd == 1;
  const double r = standing ? p.Contact1Point.x : p.HipPoint.x;
  const double c = standing ? m.working.results.ACGx : m.bodies.UpperBody.X;
  const double contact = p.Contact2Point.x - r;
  // Example: reference x 0, centre 0.10 and contact 0.15 give equal signs and 0.15 >= 0.10, so it
  // is in use; a contact at -0.15 or at 0.05 is not.
  return std::fabs(contact) > 0.01 && Sign(c - r) == Sign(contact) &&
         std::fabs(contact) >= std::fabs(c - r);
}

double CalcContactForce(const ContactForces& c) {
  return std::sqrt(c.F2h * c.F2h + c.F2v * c.F2v) * kGravity;
}

double CalcContactMomentAboutHip(const ModelState& m) {
  const Posture& p = m.posture;
  const ContactForces& c = m.contacts;
  return (c.F2h * (p.Contact2Point.y - p.HipPoint.y) + c.F2v * (p.Contact2Point.x - p.HipPoint.x)) *
         kGravity;
}

double CalcContactMomentAboutFirstContact(const ModelState& m) {
  const Posture& p = m.posture;
  const ContactForces& c = m.contacts;
  return (c.F2h * (p.Contact2Point.y - p.Contact1Point.y) +
          c.F2v * (p.Contact2Point.x - p.Contact1Point.x)) *
         kGravity;
}

}  // namespace lumbatec
