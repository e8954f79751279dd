// The list of stored sets: showing, storing, deleting, sorting, browsing and
// recalculating them, and keeping the list's controls in line with it.
#include <cmath>

#include "main_window/main_controller.h"
#include "main_window/path_text.h"
#include "model/number_text.h"
#include "model/refresh_fm_lim.h"
#include "model/run_model.h"
#include "workbook/stored_results.h"
#include "workbook/text_codec.h"

namespace lumbatec {
namespace {

// Strips only spaces from both ends; empty or all-space text gives "".
std::string Trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return "";
  const size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(begin, end - begin + 1));
}

// Pairs each input box with its stored column. StoreWorkingSet reads the boxes in this order, so
// the first unreadable box in this order is the one focused.
constexpr std::pair<Field, StoredSet::Column> kStoredFields[] = {
    {Field::Age, StoredSet::Age},          {Field::Ht, StoredSet::Height},
    {Field::Bw, StoredSet::Weight},        {Field::Nk, StoredSet::NeckAngle},
    {Field::T, StoredSet::TrunkIncli},     {Field::Rh, StoredSet::HipAngle},
    {Field::K, StoredSet::KneeAngle},      {Field::V, StoredSet::AnkleAngle},
    {Field::Lw, StoredSet::LoadWeight},    {Field::Ld, StoredSet::LoadDist},
    {Field::Lh, StoredSet::LoadHeight},    {Field::La, StoredSet::LoadAngle},
    {Field::Lmax, StoredSet::BackStrength}};

}  // namespace

// Positions are one-based. Any position outside 1..Count, including 1 on an empty list, gives
// emptyListSet.
const StoredSet& MainController::SetAt(int position) const {
  if (position >= 1 && position <= s_.list.Count()) return s_.list.sets[position - 1];
  return s_.emptyListSet;
}

void MainController::ShowSet() { ShowSetCalculated(); }

// Returns false at once while UiReady is already false. UiReady is then held false while the
// controls are filled, so their handlers ignore the changes. The name combo, scroll bar and
// up-down follow only a position that is in range, but the label always shows current.
bool MainController::ShowSetCalculated() {
  if (!s_.UiReady) return false;
  s_.UiReady = false;
  ParameterList& list = s_.list;
  const int count = list.Count();
  const int current = list.current;
  if (current > 0 && current <= count) {
    s_.cmbPName.index = current - 1;
    s_.cmbPName.text = list.sets[current - 1].Name;
    s_.hsPara.value = current;
    // The arrows step from the number shown, however it was reached.
    s_.udCRec.value = current;
  }
  s_.lblCRec = std::to_string(current);

  // The ground-contact rules change the stored set itself.
  StoredSet shown = SetAt(current);
  PutStoredInputs(shown.Numbers, s_.form);
  if (current >= 1 && current <= count) list.sets[current - 1].Numbers = shown.Numbers;

  DigitizerLink& dg = s_.digitizer;
  dg.proposedName = shown.Name;
  dg.postureFrame = shown.Landmarks;
  // The sum of absolute values is 0 only when every landmark is 0, and such a set asks for no
  // redraw.
  double landmarkSum = 0;
  for (double v : shown.Landmarks) landmarkSum += std::abs(v);
  // A redraw is requested only for a set shown from the main window while the digitizer is open
  // and not busy.
  if (s_.ShowOrigin == kOriginMain && dg.open && !dg.busy && landmarkSum > 0) {
    dg.redrawRequest = true;
    view_.StartDigitizerRedrawTimer(10);
  }

  // UiReady is restored before the calculation. A failed calculation clears the results and
  // restores the previous set.
  s_.UiReady = true;
  const ParameterSet previous = s_.model.previous;
  return ShowOutcome(CalculateWithFmLim(s_.form, s_.model), ClearScope::All, previous);
}

// Overwrite is allowed at capacity; adding is not. The name and every box are checked before the
// list changes. A blank box is stored as kEmptyMarker, while an unreadable box gets the focus and
// stops the store with nothing changed.
bool MainController::StoreWorkingSet(StoreMode mode) {
  ParameterList& list = s_.list;
  if (mode != StoreMode::Overwrite && list.Count() >= kListCapacity) return false;

  // A set is stored only when it can be written and read back unchanged.
  const std::string name = Trimmed(s_.cmbPName.text);
  const Status storable = CheckStorableName(name);
  if (!storable.IsOk()) {
    view_.ShowMessage({"姿勢パラメータセットの保存", storable.Message(), MessageIcon::Warning});
    return false;
  }
  StoredSet set;
  for (const auto& [field, column] : kStoredFields) {
    const std::string& text = s_.form.Text(field);
    if (IsBlank(text)) {
      set.Numbers[column] = kEmptyMarker;
      continue;
    }
    const std::optional<double> value = ParseNumber(text);
    if (!value) {
      view_.FocusField(field);
      view_.ShowMessage(
          {MessageOfField(field), "正しい数値を入力してください！", MessageIcon::Warning});
      return false;
    }
    set.Numbers[column] = *value;
  }

  // An empty list gets one slot at position 1, whatever the mode. Before inserts at current,
  // pushing the shown set down. After inserts behind it and moves current onto the new slot; for
  // example, current 3 becomes 4. Overwrite reuses current.
  if (list.Count() == 0) {
    list.current = 1;
    list.sets.emplace_back();
  } else if (mode == StoreMode::Before) {
    list.sets.insert(list.sets.begin() + (list.current - 1), StoredSet{});
  } else if (mode == StoreMode::After) {
    list.sets.insert(list.sets.begin() + list.current, StoredSet{});
    ++list.current;
  }

  const InputForm& f = s_.form;
  set.Name = name;
  // Sex is 1 for male and 2 for female, StandSit is 1 for standing and 2 for sitting, and the back
  // rest counts only when sitting.
  set.Numbers[StoredSet::Sex] = f.male ? 1 : 2;
  set.Numbers[StoredSet::StandSit] = f.standing ? 1 : 2;
  set.Numbers[StoredSet::BackRestUse] = !f.standing && f.chkBackRest.checked ? 1 : 0;
  set.Numbers[StoredSet::GroundPoint1] = f.cmbGP1.index;
  set.Numbers[StoredSet::GroundPoint2] = f.cmbGP2.index;
  set.FDirec = s_.settings.BaseFacing;
  set.Landmarks = s_.digitizer.postureFrame;
  list.sets[list.current - 1] = set;
  // The results stored are those of the latest calculation of the working set, not a fresh run of
  // the stored inputs.
  StoreResults();

  // The name entries are kept parallel to the list. Overwrite replaces the entry at the position,
  // and the other modes insert a new entry there.
  WithUiCleared([&] {
    std::vector<std::string>& entries = s_.cmbPName.entries;
    const int at = list.current - 1;
    if (mode == StoreMode::Overwrite && at < static_cast<int>(entries.size())) {
      entries.erase(entries.begin() + at);
    }
    entries.insert(entries.begin() + at, name);
    s_.cmbPName.index = at;
    s_.cmbPName.text = name;
  });
  UpdateCommandStates();
  return true;
}

// Does nothing on an empty list; otherwise it writes into the current set.
void MainController::StoreResults() {
  if (s_.list.Count() == 0) return;
  s_.list.sets[s_.list.current - 1].Results = StoredResultsOf(s_.model.working.results);
}

void MainController::AfterListChange() {
  SetUpScrollBar();
  SetUpUpDown();
  UpdateCommandStates();
}

void MainController::OnOverwriteSave() {
  if (!s_.UiReady || s_.list.Count() == 0) return;
  if (!StoreWorkingSet(StoreMode::Overwrite)) return;
  SaveAfterChange();
  AfterListChange();
}

void MainController::OnAddSave() {
  if (!s_.UiReady || s_.list.Count() >= kListCapacity) return;
  // AddPosition 2 stores after the current set; any other value stores before it.
  const StoreMode mode = s_.settings.AddPosition == 2 ? StoreMode::After : StoreMode::Before;
  if (!StoreWorkingSet(mode)) return;
  SaveAfterChange();
  AfterListChange();
}

// A selected name decides which set is deleted. Deleting the last remaining set keeps it as
// emptyListSet. current then moves back one, but never below 1; deleting set 1 of 3 therefore
// shows the former set 2. SavePolicy 1 writes the workbook at once.
void MainController::OnDelete() {
  ParameterList& list = s_.list;
  if (!s_.UiReady || list.Count() == 0) return;
  if (s_.cmbPName.index >= 0) list.current = s_.cmbPName.index + 1;
  const std::string text = "姿勢パラメータNo." + std::to_string(list.current) + " [" +
                           Trimmed(s_.cmbPName.text) + "]を削除してよろしいですか";
  if (!view_.AskYesNo({"姿勢パラメータセット削除", text, true, MessageIcon::Question})) return;

  if (list.Count() == 1) s_.emptyListSet = list.sets.front();
  list.sets.erase(list.sets.begin() + (list.current - 1));
  WithUiCleared([&] {
    s_.cmbPName.entries.erase(s_.cmbPName.entries.begin() + (list.current - 1));
    list.current = std::max(1, list.current - 1);
    if (list.Count() > 0) {
      s_.cmbPName.index = list.current - 1;
      s_.cmbPName.text = s_.cmbPName.entries[list.current - 1];
    } else {
      s_.cmbPName.index = -1;
      s_.cmbPName.text.clear();
    }
  });
  NoteChange();
  if (s_.settings.SavePolicy == 1) WriteWorkbookOrAsk();
  AfterListChange();
  s_.ShowOrigin = kOriginMain;
  ShowSet();
}

void MainController::OnSort(SortOrder order) {
  ParameterList& list = s_.list;
  if (!s_.UiReady || list.Count() == 0) return;
  const char* title = order == SortOrder::Ascending ? "昇順ソート" : "降順ソート";
  if (!view_.AskYesNo({title, "実行してよろしいですか", false, MessageIcon::Question})) return;
  // A position, not a name, is remembered, so after sorting the same position is selected even if
  // it now holds another set.
  const int remembered = s_.cmbPName.index;

  // Exchange sort on the names by their character codes, as the workbooks always sorted.
  std::vector<StoredSet>& sets = list.sets;
  for (size_t i = 0; i + 1 < sets.size(); ++i) {
    for (size_t j = i + 1; j < sets.size(); ++j) {
      const bool exchange =
          order == SortOrder::Ascending ? sets[i].Name > sets[j].Name : sets[i].Name < sets[j].Name;
      if (exchange) std::swap(sets[i], sets[j]);
    }
  }
  NoteChange();
  if (s_.settings.SavePolicy == 1) WriteWorkbookOrAsk();

  WithUiCleared([&] {
    FillNameBox();
    // When the remembered index is out of range, FillNameBox's choice of the first entry stands.
    if (remembered >= 0 && remembered < list.Count()) {
      s_.cmbPName.index = remembered;
      s_.cmbPName.text = s_.cmbPName.entries[remembered];
    }
  });
  list.current = s_.cmbPName.index + 1;
  UpdateCommandStates();
  s_.ShowOrigin = kOriginMain;
  ShowSet();
}

void MainController::OnNameChosen(int index) {
  if (!s_.UiReady || index < 0 || index >= s_.list.Count()) return;
  s_.cmbPName.index = index;
  s_.list.current = index + 1;
  ShowSet();
}

void MainController::OnNameEdited(const std::string& text) { s_.cmbPName.text = text; }

// Position 1 is accepted even on an empty list, which shows emptyListSet.
void MainController::GoTo(int position) {
  if (!s_.UiReady || position < 1 || position > std::max(1, s_.list.Count())) return;
  s_.list.current = position;
  s_.ShowOrigin = kOriginMain;
  ShowSet();
}

void MainController::OnScrollBar(int value) {
  s_.hsPara.value = value;
  GoTo(value);
}

void MainController::OnUpDown(int value) {
  s_.udCRec.value = value;
  GoTo(value);
}

void MainController::OnFirstSet() {
  if (s_.list.Count() > 1) GoTo(1);
}

void MainController::OnLastSet() {
  if (s_.list.Count() >= 2) GoTo(s_.list.Count());
}

// Runs only when results are saved (SaveResults 2). Each set becomes current and is calculated.
// Sets whose display will not be painted skip building the results display, and the flag is reset
// before the progress check so that the final ShowSet presents in full. done counts finished sets,
// so a cancel after 4 of 10 reports 4.
void MainController::OnRecalculateAll() {
  ParameterList& list = s_.list;
  if (!s_.UiReady || list.Count() == 0 || s_.settings.SaveResults != 2) return;
  if (!view_.AskYesNo({"全計算", "保存済みの全姿勢パラメータセットの計算結果を更新してよいですか",
                       false, MessageIcon::Question})) {
    return;
  }
  const int remembered = s_.cmbPName.index;
  const int count = list.Count();
  int done = 0;
  while (done < count) {
    list.current = done + 1;
    displayNotPainted_ = !view_.ProgressPaintsNext(done + 1, count);
    // A set whose inputs fail validation keeps its former results.
    if (ShowSetCalculated()) StoreResults();
    displayNotPainted_ = false;
    ++done;
    if (!view_.ShowProgress(done, count)) break;
  }
  view_.EndProgress();
  NoteChange();  // until the fresh results are written
  if (done == count) {
    WriteWorkbookOrAsk();
  } else {
    // Cancelled: the sets already done keep their new results; the file is left as it was.
    view_.ShowMessage({"全計算",
                       "全計算を中止しました。\r\n" + std::to_string(done) +
                           "件のセットの計算結果を更新しました（ファイルは未保存です）",
                       MessageIcon::Information});
  }
  WithUiCleared([&] {
    if (remembered >= 0 && remembered < list.Count()) s_.cmbPName.index = remembered;
  });
  // With no name selected (index -1), current becomes 1.
  list.current = std::max(0, s_.cmbPName.index) + 1;
  UpdateCommandStates();
  s_.ShowOrigin = kOriginMain;
  ShowSet();
}

// Places the named set by comparing it with trimmed names, as though the list were sorted. A name
// before the first goes Before position 1, and a name after the last goes After the last. An equal
// name overwrites that set, and a name between neighbours goes after the lower one: with A, C, E,
// "D" goes in after C, as set 3. If no place is found, nothing is stored and nothing is said.
void MainController::StoreDigitizedSet(const std::string& name) {
  ParameterList& list = s_.list;
  const int count = list.Count();
  int position = 0;
  StoreMode mode = StoreMode::Overwrite;
  if (count == 0) {
    position = 1;
  } else if (Trimmed(list.sets.front().Name) > name) {
    position = 1;
    mode = StoreMode::Before;
  } else if (Trimmed(list.sets.back().Name) < name) {
    position = count;
    mode = StoreMode::After;
  } else {
    for (int i = 1; i <= count && position == 0; ++i) {
      if (Trimmed(list.sets[i - 1].Name) == name) position = i;
    }
    for (int i = 1; i < count && position == 0; ++i) {
      if (Trimmed(list.sets[i - 1].Name) < name && Trimmed(list.sets[i].Name) > name) {
        position = i;
        mode = StoreMode::After;
      }
    }
  }
  if (position == 0) return;
  s_.cmbPName.text = name;
  list.current = position;
  if (!StoreWorkingSet(mode)) return;
  SaveAfterChange();
  AfterListChange();
}

// The entries are rebuilt from the list, and the first is selected, or none when the list is
// empty.
void MainController::FillNameBox() {
  s_.cmbPName.entries.clear();
  for (const StoredSet& set : s_.list.sets) s_.cmbPName.entries.push_back(set.Name);
  s_.cmbPName.index = s_.list.Count() > 0 ? 0 : -1;
  s_.cmbPName.text = s_.list.Count() > 0 ? s_.cmbPName.entries[0] : "";
}

void MainController::SetUpScrollBar() {
  WithUiCleared([&] {
    ScrollRange& r = s_.hsPara;
    const int count = s_.list.Count();
    r.minimum = 1;
    if (count > 0) {
      r.maximum = count;
      // The large step is a twentieth of the count, rounded, but at least 1: 50 sets give 3, 30
      // give 2 and 10 give 1.
      r.largeChange = std::max(1, static_cast<int>(count / 20.0 + 0.5));
    } else {
      // An empty list still has a range of 1..1, and current is reset to 1 to match.
      s_.list.current = 1;
      r.maximum = 1;
    }
    r.value = s_.list.current;
  });
}

void MainController::SetUpUpDown() {
  WithUiCleared([&] {
    ScrollRange& r = s_.udCRec;
    r.minimum = 1;
    if (s_.list.Count() > 0) {
      r.maximum = s_.list.Count();
    } else {
      r.maximum = 1;
      s_.list.current = 1;
    }
    r.value = s_.list.current;
  });
}

// Saving to the file needs both sets and unsaved changes. Adding stops at capacity, and first,
// last and sort need at least two sets.
void MainController::UpdateCommandStates() {
  const int count = s_.list.Count();
  CommandStates& c = s_.commands;
  c.overwriteSave = c.deleteSet = c.saveAs = count > 0;
  c.saveFile = count > 0 && s_.Modified;
  c.addSave = count < kListCapacity;
  c.firstLast = c.sort = count > 1;
  c.recalculateAll = count > 0 && s_.settings.SaveResults == 2;
  c.digitize = !s_.digitizer.open;
}

}  // namespace lumbatec
