/*
 * Lists the comparison choices and evaluates one of them. Stored sets are calculated on copies of
 * the form and model.
 */
#include "main_window/compared_sets.h"

#include "model/refresh_fm_lim.h"

namespace lumbatec {

std::vector<std::string> ComparisonChoices(const MainState& s) {
  std::vector<std::string> choices = {kWorkingSetChoice};
  for (int i = 0; i < s.list.Count(); ++i) {
    choices.push_back("No." + std::to_string(i + 1) + " " + s.list.sets[i].Name);
  }
  return choices;
}

std::optional<ComparedSet> ComparedChoice(const MainState& s, int choice) {
  if (choice == 0) {
    if (!s.results.figure) return std::nullopt;
    return ComparedSet{kWorkingSetChoice, s.model.working, *s.results.figure};
  }
  // Choice k is sets[k - 1]: with one set, choice 2 gives none.
  if (choice < 1 || choice > s.list.Count()) return std::nullopt;
  const StoredSet& stored = s.list.sets[choice - 1];
  // Working on copies keeps the main window's form and model unchanged.
  InputForm form = s.form;
  ModelState m = s.model;
  StoredInputs inputs = stored.Numbers;
  PutStoredInputs(inputs, form);
  if (!CalculateWithFmLim(form, m).Valid()) return std::nullopt;
  return ComparedSet{stored.Name, m.working, MakePostureFigure(m)};
}

}  // namespace lumbatec
