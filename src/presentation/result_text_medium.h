// Where the result text goes: the result window's narrow text box or the printed report.
// The two carry the same report; paper keeps most two-line entries on one line and words
// a few of them differently.
#pragma once

namespace lumbatec {

enum class Medium { Screen, Paper };

}  // namespace lumbatec
