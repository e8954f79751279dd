// The calculation pipeline of the main window: reading the inputs, running the model,
// presenting or clearing the results, and the back-muscle limit.
#include "main_window/calculate_from_inputs.h"
#include "main_window/main_controller.h"
#include "model/number_text.h"
#include "model/read_inputs.h"
#include "model/refresh_fm_lim.h"
#include "model/run_model.h"
#include "presentation/result_text.h"

namespace lumbatec {

bool MainController::RecalculateFromInputs() {
  const ParameterSet previous = s_.model.previous;
  return ShowOutcome(CalculateFromInputs(s_.form, s_.model), ClearScope::KeepFriction, previous);
}

void MainController::CalculateAndPresent() {
  RunModel(s_.model);
  if (PresentIfFinite(ClearScope::KeepFriction))
    CopyInputFields(s_.model.working, s_.model.previous);
}

void MainController::OnRecalculate() {
  const ParameterSet previous = s_.model.previous;
  if (ShowOutcome(CalculateWithFmLim(s_.form, s_.model), ClearScope::All, previous)) return;
  const InputProblem& problem = *s_.inputProblem;
  if (problem.field) view_.FocusField(*problem.field);
  const std::string title = problem.field ? MessageOfField(*problem.field) : "計算エラー";
  view_.ShowMessage({title, "正しい数値を入力してください！", MessageIcon::Warning});
}

void MainController::OnCriterionChosen(int index) {
  if (!s_.UiReady) return;
  WithUiCleared([&] {
    s_.form.cmbJG.index = index;
    s_.settings.CompressionCriterion = index + 1;
  });
  RecalculateFromInputs();
}

void MainController::OnGraphChosen(int index) {
  if (!s_.UiReady) return;
  WithUiCleared([&] {
    s_.cmbG2.index = index;
    s_.settings.DefaultGraph = index + 1;
  });
  RecalculateFromInputs();
}

void MainController::PresentResults() {
  ResultDisplay& r = s_.results;
  r.txtRst = MakeResultText(s_.model);
  ResultGraphs graphs = MakeResultGraphs(s_.model, GraphModeOf(s_.settings.DefaultGraph));
  r.force = std::move(graphs.force);
  r.moments = std::move(graphs.moments);
  r.friction = std::move(graphs.friction);
  r.figure = MakePostureFigure(s_.model);
}

void MainController::ClearResults(ClearScope scope) {
  ResultDisplay& r = s_.results;
  r.txtRst.clear();
  r.force.reset();
  r.moments.reset();
  r.figure.reset();
  s_.form.lblFmLim = "Fmlim";
  if (scope == ClearScope::All) r.friction.reset();
}

bool MainController::RefreshFmLimAndPresent() {
  const ParameterSet previous = s_.model.previous;
  return ShowOutcome(RefreshFmLim(s_.form, s_.model), ClearScope::All, previous);
}

// The outcome of a calculation that kept its inputs as the previous set: shown, or, when it
// failed, cleared with the previous set as it was before.
bool MainController::ShowOutcome(const InputCheck& check, ClearScope scope,
                                 const ParameterSet& previousBefore) {
  if (AcceptInputs(check, scope) && PresentIfFinite(scope)) return true;
  s_.model.previous = previousBefore;
  return false;
}

// A failed box, or a value outside what the model is made for, is a failed reading: the
// results are cleared and the problem kept for the status line until a calculation works.
bool MainController::AcceptInputs(const InputCheck& check, ClearScope scope) {
  std::optional<InputProblem> problem =
      check.Valid() ? CheckModelRange(s_.model.working) : DescribeReadFailure(s_.form, check);
  if (!problem) return true;
  s_.inputProblem = std::move(problem);
  ClearResults(scope);
  return false;
}

// Results that are not numbers are never shown: they fail the reading of the box behind them.
bool MainController::PresentIfFinite(ClearScope scope) {
  if (std::optional<InputProblem> problem = CheckResultsFinite(s_.model)) {
    s_.inputProblem = std::move(problem);
    ClearResults(scope);
    return false;
  }
  s_.inputProblem.reset();
  if (!displayNotPainted_) PresentResults();
  return true;
}

}  // namespace lumbatec
