/*
 * Fills only the numbers of the stored set a new run shows.
 */
#include "main_window/default_set.h"

namespace lumbatec {

StoredSet DefaultStoredSet() {
  StoredSet set;
  set.Numbers = {1, 30, 170, 65, 1, 0, 0, 40, 100, 130, 80, 25, 50, 70, 0, 100, 0, 0};
  return set;
}

}  // namespace lumbatec
