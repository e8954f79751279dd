// The set a new program run shows at position 1.
#pragma once

#include "workbook/stored_set.h"

namespace lumbatec {

// Sex 1, age 30, 170 cm, 65 kg, standing, no back rest, neck 0, trunk 40, lumbar 100,
// knee 130, ankle 80, load 25 kg at 50 cm and 70 cm held, back strength 100, both feet,
// no second contact; facing "R", no landmarks, results 0.
StoredSet DefaultStoredSet();

}  // namespace lumbatec
