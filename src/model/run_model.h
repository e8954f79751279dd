// The model's stages on the shared state, and RunModel, which runs them in order.
#pragma once

#include "model/model_state.h"

namespace lumbatec {

// Body segments from sex, age, height and weight.
void RunSegments(ModelState& m);
// Posture, with Sa and Ea written into the working set and the contact forces reset.
void RunPosture(ModelState& m);
// Centres of gravity of the three free bodies; ACGx and ACGWy into the results.
void RunCentresOfGravity(ModelState& m);
// Contact forces from the free bodies.
void RunContactForces(ModelState& m);
// Lumbar and neck loads; their results and the kept FmLim into the results.
void RunLoads(ModelState& m);
// Joint moments and strength capacity.
void RunMomentsAndCapacity(ModelState& m);

// All stages in order on the working set.
void RunModel(ModelState& m);

}  // namespace lumbatec
