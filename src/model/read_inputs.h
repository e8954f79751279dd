// Reading and checking the input controls into the working set.
#pragma once

#include <string>

#include "model/input_form.h"
#include "model/model_state.h"

namespace lumbatec {

// The outcome of reading the inputs: the tag names the failing field ("Age", "Ht", ...)
// and is empty when every field is valid; the message is the title of the warning.
struct InputCheck {
  std::string tag;
  std::string message;
  bool Valid() const { return tag.empty(); }
};

// Reads the fields in order and stops at the first failure; fields before it are
// already taken into the working set. Enables the back-rest box exactly when sitting.
// The criterion and the contact codes are read only when every check passed.
InputCheck ReadInputs(InputForm& form, ModelState& m);

// The text box a failed tag refers to.
Field FieldOfTag(const std::string& tag);
// The message of a field's failed check ("年齢設定エラー" for Age).
std::string MessageOfField(Field field);

}  // namespace lumbatec
