// Why the inputs could not be calculated, told in the main window's status line with the
// box marked: a box that fails its reading (blank, not a number, outside its valid range),
// a value far outside what the model is made for, or results that are not numbers.
#pragma once

#include <optional>
#include <string>

#include "model/model_state.h"
#include "model/read_inputs.h"

namespace lumbatec {

struct InputProblem {
  std::optional<Field> field;  // the box responsible; none when no single box is
  std::string message;         // "年齢設定エラー：年齢(歳)は……"
};

// The accepted values of a box in words, as the messages give them ("0より大きく150以下").
std::string AcceptedRangeText(Field field);

// The problem of a failed reading of the input controls.
InputProblem DescribeReadFailure(const InputForm& form, const InputCheck& check);

// A read value outside the range the model is made for, in reading order.
std::optional<InputProblem> CheckModelRange(const ParameterSet& working);

// Results of the latest run that are not finite numbers. The box responsible is the first,
// in reading order, whose value replaced by the default set's gives finite results.
std::optional<InputProblem> CheckResultsFinite(const ModelState& m);

}  // namespace lumbatec
