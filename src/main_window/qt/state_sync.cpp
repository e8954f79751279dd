/*
 * Copies a MainState snapshot into the main window's Qt controls in one pass. SyncWidgets blocks
 * the signals of the input controls and the spin-box editors, then fills the parameter list, the
 * command enablement, the input form, the cmbG2 choice, the result graphs and the problem marking,
 * and lays the canvas out last. SetCaption and SetEntries write a label's text or a combo's item
 * list only when it differs from what is shown, so a repeated sync leaves those widgets as they
 * are. The blockers live in a vector for the whole call and release their controls when it
 * returns, after Relayout.
 */
#include "main_window/qt/state_sync.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <vector>

#include "main_window/qt/graph_widget.h"
#include "main_window/qt/name_combo_box.h"
#include "main_window/qt/result_window.h"
#include "main_window/qt/scaled_canvas.h"
#include "main_window/qt/spin_box_field.h"

namespace lumbatec {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

void SetCaption(QLabel* label, const std::string& caption) {
  // Comparing first means a label whose text is already right gets no setText call.
  if (label->text() != Q(caption)) label->setText(Q(caption));
}

void SetCheck(QCheckBox* box, const CheckBoxState& state) {
  box->setChecked(state.checked);
  box->setEnabled(state.enabled);
}

void SetEntries(QComboBox* box, const std::vector<std::string>& entries, int index) {
  QStringList items;
  for (const std::string& e : entries) items << Q(e);
  QStringList shown;
  for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
  // The items are replaced only when some text or the count differs; an unchanged list keeps its
  // items and only its selection is set below.
  if (shown != items) {
    box->clear();
    box->addItems(items);
  }
  // An index at or past the item count selects nothing: index 3 with three items becomes -1.
  box->setCurrentIndex(index < box->count() ? index : -1);
}

void SyncList(const MainState& s, MainWidgets& w) {
  w.cmbPName->Show(s.cmbPName.entries, s.cmbPName.index, s.cmbPName.text);
  SetCaption(w.lblCRec, s.lblCRec);
  // The range is set before the value so the value is clamped to the new range, not the old one.
  w.hsPara->setRange(s.hsPara.minimum, s.hsPara.maximum);
  w.hsPara->setPageStep(s.hsPara.largeChange);
  // One arrow click moves the list by exactly one set.
  w.hsPara->setSingleStep(1);
  w.hsPara->setValue(s.hsPara.value);
  w.udCRec->SetRange(s.udCRec.minimum, s.udCRec.maximum, s.udCRec.value);
}

// Each flag that drives both a button and a menu action sets the two together, so they never
// disagree.
void SyncCommands(const CommandStates& c, MainWidgets& w) {
  const MainMenuActions& m = w.menu;
  w.cmdParaOverWriteSave->setEnabled(c.overwriteSave);
  m.ParaOverWriteSave->setEnabled(c.overwriteSave);
  w.cmdParaDel->setEnabled(c.deleteSet);
  m.ParaDel->setEnabled(c.deleteSet);
  m.NewFileNameSave->setEnabled(c.saveAs);
  m.OverWriteSave->setEnabled(c.saveFile);
  w.cmdParaAddSave->setEnabled(c.addSave);
  m.ParaAddSave->setEnabled(c.addSave);
  m.TopPara->setEnabled(c.firstLast);
  m.BottomPara->setEnabled(c.firstLast);
  m.UpSort->setEnabled(c.sort);
  m.DownSort->setEnabled(c.sort);
  m.AllReCalc->setEnabled(c.recalculateAll);
  // This action may not exist, so it is checked for null before use.
  if (m.Digitize) m.Digitize->setEnabled(c.digitize);
}

void SyncInputs(const InputForm& f, MainWidgets& w) {
  (f.male ? w.opMale : w.opFemale)->setChecked(true);
  (f.standing ? w.opStand : w.opSit)->setChecked(true);
  SetCheck(w.chkBackRest, f.chkBackRest);
  SetEntries(w.cmbGP1, f.cmbGP1.entries, f.cmbGP1.index);
  SetEntries(w.cmbGP2, f.cmbGP2.entries, f.cmbGP2.index);
  SetCheck(w.chkBalance, f.chkBalance);
  SetCheck(w.chkRelation, f.chkRelation);
  // Any kind other than Pull or Push selects opHold.
  QRadioButton* kind = f.forceKind == ForceKind::Pull   ? w.opPull
                       : f.forceKind == ForceKind::Push ? w.opPush
                                                        : w.opHold;
  kind->setChecked(true);
  SetCaption(w.lblLa, f.lblLa);
  // w.fields and f.text are indexed alike, from 0 to kFieldCount - 1.
  for (int i = 0; i < kFieldCount; ++i) w.fields[i]->SetText(Q(f.text[i]));
  SetEntries(w.cmbJG, f.cmbJG.entries, f.cmbJG.index);
  SetCaption(w.lblFmLim, f.lblFmLim);
}

void SetGraphLabel(ScaledCanvas& canvas, QLabel* label, const GraphLabel& graphLabel) {
  SetCaption(label, graphLabel.caption);
  canvas.SetAnchor(label, graphLabel);
}

// The graphs of the latest calculation; what a cleared result leaves: blank boxes, the
// neutral captions of lblFc, lblFm and lblFrc, empty limit labels and the scale labels as
// they were.
void SyncResults(const ResultDisplay& r, MainWidgets& w) {
  // Built on every call, even when all results are present, so each missing group has its fallback
  // ready.
  const ClearedResults cleared = MakeClearedResults(ClearScope::All);
  ScaledCanvas& canvas = *w.canvas;
  if (r.force) {
    w.picFc->SetList(r.force->picFc);
    SetGraphLabel(canvas, w.lblFc, r.force->lblFc);
    SetGraphLabel(canvas, w.lblFm, r.force->lblFm);
    SetGraphLabel(canvas, w.lblFcLimG, r.force->lblFcLimG);
    SetGraphLabel(canvas, w.lblFmLimG, r.force->lblFmLimG);
  } else {
    w.picFc->SetList(cleared.picFc);
    SetCaption(w.lblFc, cleared.lblFc);
    SetCaption(w.lblFm, cleared.lblFm);
    SetGraphLabel(canvas, w.lblFcLimG, cleared.lblFcLimG);
    SetGraphLabel(canvas, w.lblFmLimG, cleared.lblFmLimG);
  }
  if (r.moments) {
    w.picMom1->SetList(r.moments->picMom1);
    w.picMom2->SetList(r.moments->picMom2);
    SetGraphLabel(canvas, w.lblMomG50, r.moments->lblMomG50);
    SetGraphLabel(canvas, w.lblMomG100, r.moments->lblMomG100);
    SetGraphLabel(canvas, w.lblG250, r.moments->lblG250);
    SetGraphLabel(canvas, w.lblG2100, r.moments->lblG2100);
  } else {
    w.picMom1->SetList(cleared.picMom1);
    w.picMom2->SetList(cleared.picMom2);
  }
  w.picPS->SetList(r.figure ? r.figure->picPS : cleared.picPS);
  // The friction bar is always drawn, from the result when there is one, else from the cleared
  // default.
  const FrictionBar& friction = r.friction ? *r.friction : *cleared.friction;
  w.picFrc->SetList(friction.picFrc);
  SetGraphLabel(canvas, w.lblFrc, friction.lblFrc);
  // The result text is written whether or not the results were cleared.
  w.frmRst->SetText(r.txtRst);
}

// The status line names the problem; its box is framed in red with the same text as tip.
void SyncProblem(const std::optional<InputProblem>& problem, MainWidgets& w) {
  // With no problem the status line gets an empty text.
  SetCaption(w.lblStatus, problem ? problem->message : std::string());
  for (int i = 0; i < kFieldCount; ++i) {
    // Only the field the problem names gets the message. Every other field, and all of them when
    // there is no problem or the problem names no field, get an empty text.
    const bool failed = problem && problem->field && static_cast<int>(*problem->field) == i;
    w.fields[i]->SetFailed(failed ? Q(problem->message) : QString());
  }
}

}  // namespace

void SyncWidgets(const MainState& state, MainWidgets& w) {
  // Every control whose signals must stay quiet while it is set; cmbG2 is included because it is
  // set below.
  std::vector<QObject*> controls = {
      w.cmbPName, w.hsPara,      w.udCRec, w.opMale, w.opFemale,   w.opStand,
      w.opSit,    w.chkBackRest, w.cmbGP1, w.cmbGP2, w.chkBalance, w.chkRelation,
      w.opHold,   w.opPush,      w.opPull, w.cmbJG,  w.cmbG2};
  // Each field's editor is blocked as well, since SyncInputs writes its text.
  for (SpinBoxField* field : w.fields) controls.push_back(field->Edit());
  std::vector<QSignalBlocker> blockers;
  // Reserving first means emplace_back never has to move the blockers already made.
  blockers.reserve(controls.size());
  for (QObject* control : controls) blockers.emplace_back(control);

  SyncList(state, w);
  SyncCommands(state.commands, w);
  SyncInputs(state.form, w);
  SetEntries(w.cmbG2, state.cmbG2.entries, state.cmbG2.index);
  SyncResults(state.results, w);
  SyncProblem(state.inputProblem, w);
  // The layout comes last, after every caption and anchor has been set, while the signals are
  // still blocked.
  w.canvas->Relayout();
}

}  // namespace lumbatec
