// The evaluation of a set as one JSON object: results, intermediate values, segments,
// strength and posture.
#pragma once

#include <string>

#include "model/model_state.h"
#include "model/read_inputs.h"

namespace lumbatec {

std::string MakeEvaluationJson(const ModelState& m);
std::string MakeInputErrorJson(const InputCheck& check);

}  // namespace lumbatec
