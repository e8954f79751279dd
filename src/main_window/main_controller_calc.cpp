// The calculation pipeline of the main window: reading the inputs, running the model,
// presenting or clearing the results, and the back-muscle limit.
#include "model/number_text.h"
#include "model/refresh_fm_lim.h"
#include "model/run_model.h"
#include "presentation/result_text.h"
#include "model/read_inputs.h"
#include "main_window/calculate_from_inputs.h"
#include "main_window/main_controller.h"

namespace lumbatec {

bool MainController::RecalculateFromInputs() {
  if (!CalculateFromInputs(s_.form, s_.model).Valid()) {
    ClearResults(ClearScope::KeepFriction);
    return false;
  }
  PresentResults();
  return true;
}

void MainController::CalculateAndPresent() {
  RunModel(s_.model);
  PresentResults();
  CopyInputFields(s_.model.working, s_.model.previous);
}

void MainController::OnRecalculate() {
  const InputCheck check = CalculateWithFmLim(s_.form, s_.model);
  if (!check.Valid()) {
    view_.FocusField(FieldOfTag(check.tag));
    view_.ShowMessage({check.message, "正しい数値を入力してください！", MessageIcon::Warning});
    ClearResults(ClearScope::All);
    return;
  }
  PresentResults();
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
  if (!RefreshFmLim(s_.form, s_.model).Valid()) {
    ClearResults(ClearScope::All);
    return false;
  }
  PresentResults();
  return true;
}

}  // namespace lumbatec
