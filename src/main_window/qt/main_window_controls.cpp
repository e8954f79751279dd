// The main window's controls, their places at design size (twips) and the events they
// forward to the controller.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "main_window/qt/graph_widget.h"
#include "main_window/qt/main_window.h"
#include "main_window/qt/name_combo_box.h"
#include "main_window/qt/scaled_canvas.h"
#include "main_window/qt/spin_box_field.h"

namespace lumbatec {
namespace {

// Sizes and places in this file are in twips at design size, and ScaledCanvas turns them into
// pixels. Rows are 300 tall and labels 240, so a caption placed 30 lower than its row sits centred
// on it.
constexpr double kRowHeight = 300;  // text boxes, combo boxes
constexpr double kLabelHeight = 240;
constexpr double kOptionHeight = 270;
// The whole SpinBoxField, text box and arrows together, is this wide.
constexpr double kFieldWidth = 905;  // text box and arrows
// Left column: subject and posture; right column: angles and load.
constexpr double kColALeft = 120;
// Where a column's numeric boxes start. AddNumericField picks kColABox only when left equals
// kColALeft exactly; any other left puts the box at kColBBox.
constexpr double kColABox = 1330;
constexpr double kColBLeft = 2330;
constexpr double kColBBox = 3800;

// The widget is created as a child of the canvas, so Qt's parent ownership deletes it with the
// canvas. It gets its object name and its design place in one step.
template <class W>
W* Make(ScaledCanvas* canvas, const char* name, const ControlPlace& place) {
  auto* widget = new W(canvas);
  widget->setObjectName(QString::fromLatin1(name));
  canvas->Place(widget, place);
  return widget;
}

// Plain captions get no object name and are not kept in w_; nothing refers to them after they are
// built.
QLabel* Caption(ScaledCanvas* canvas, const char* text, const ControlPlace& place,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(QString::fromUtf8(text), canvas);
  label->setAlignment(align);
  canvas->Place(label, place);
  return label;
}

// Buttons in one QButtonGroup exclude each other, which is Qt's default for a button group. The
// group belongs to the window, not to the canvas.
QRadioButton* Option(ScaledCanvas* canvas, const char* name, const char* text,
                     const ControlPlace& place, QButtonGroup* group) {
  auto* button = Make<QRadioButton>(canvas, name, place);
  button->setText(QString::fromUtf8(text));
  group->addButton(button);
  return button;
}

QCheckBox* Check(ScaledCanvas* canvas, const char* name, const char* text,
                 const ControlPlace& place) {
  auto* box = Make<QCheckBox>(canvas, name, place);
  box->setText(QString::fromUtf8(text));
  return box;
}

QGroupBox* Frame(ScaledCanvas* canvas, const char* title, const ControlPlace& place) {
  auto* frame = new QGroupBox(QString::fromUtf8(title), canvas);
  canvas->Place(frame, place);
  return frame;
}

QPushButton* Button(ScaledCanvas* canvas, const char* name, const char* text,
                    const ControlPlace& place) {
  auto* button = Make<QPushButton>(canvas, name, place);
  button->setText(QString::fromUtf8(text));
  return button;
}

// The array is indexed by the Field's integer value, so its order must follow the Field enum and
// hold kFieldCount names. Only valid Field values may be passed.
const char* FieldName(Field field) {
  static const char* const names[kFieldCount] = {"txtAge", "txtHt", "txtBw",  "txtNk", "txtT",
                                                 "txtRh",  "txtK",  "txtV",   "txtLw", "txtLd",
                                                 "txtLh",  "txtLa", "txtLmax"};
  return names[static_cast<int>(field)];
}

}  // namespace

// Builds the row for the current set number, the name box and the save and delete buttons. Each
// event runs its controller call inside Forward, which ends with Sync so the controls show the new
// state.
void MainWindow::BuildListControls() {
  ScaledCanvas* c = w_.canvas;
  Caption(c, "パラメータNo.", {kColALeft, 120, 1200, kLabelHeight});
  w_.lblCRec = Make<QLabel>(c, "lblCRec", {1350, 90, 600, kRowHeight});
  // A sunken panel label shows the set number; the arrows and scroll bar beside it change that
  // number.
  w_.lblCRec->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  w_.lblCRec->setAlignment(Qt::AlignCenter);
  w_.udCRec = Make<SpinArrows>(c, "udCRec", {1950, 90, 255, kRowHeight});
  w_.hsPara = Make<QScrollBar>(c, "hsPara", {2300, 105, 2405, 270});
  w_.hsPara->setOrientation(Qt::Horizontal);
  Caption(c, "パラメータ名", {4890, 120, 1080, kLabelHeight});
  w_.cmbPName = Make<NameComboBox>(c, "cmbPName", {5970, 90, 3540, kRowHeight});
  w_.cmdParaAddSave = Button(c, "cmdParaAddSave", "追加保存", {kColALeft, 480, 1100, 360});
  w_.cmdParaOverWriteSave = Button(c, "cmdParaOverWriteSave", "上書保存", {1290, 480, 1100, 360});
  w_.cmdParaDel = Button(c, "cmdParaDel", "削除", {2460, 480, 900, 360});

  connect(w_.udCRec, &SpinArrows::valueChanged, this,
          [this](int v) { Forward([&] { controller_.OnUpDown(v); }); });
  connect(w_.hsPara, &QScrollBar::valueChanged, this,
          [this](int v) { Forward([&] { controller_.OnScrollBar(v); }); });
  // NameComboBox reports chosen only for an entry picked in its open list. Typed text comes
  // through the line edit's textEdited, so a name being typed never selects a set.
  connect(w_.cmbPName, &NameComboBox::chosen, this,
          [this](int i) { Forward([&] { controller_.OnNameChosen(i); }); });
  // textEdited fires only for the user's own edits and not for text that Sync writes, so showing
  // the state does not echo back into the controller.
  connect(w_.cmbPName->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
    Forward([&] { controller_.OnNameEdited(t.toStdString()); });
  });
  connect(w_.cmdParaAddSave, &QPushButton::clicked, this,
          [this] { Forward([&] { controller_.OnAddSave(); }); });
  connect(w_.cmdParaOverWriteSave, &QPushButton::clicked, this,
          [this] { Forward([&] { controller_.OnOverwriteSave(); }); });
  connect(w_.cmdParaDel, &QPushButton::clicked, this,
          [this] { Forward([&] { controller_.OnDelete(); }); });
}

// Adds one SpinBoxField, with its caption in one of three layouts. With captionAbove, a 2400-wide
// caption takes the given top and the box moves down by one label height. For Lw at 3960, the
// caption spans 3960 to 4200 and the box starts at 4200. Otherwise a nonempty caption sits beside
// the box, and an empty caption adds no label.
void MainWindow::AddNumericField(Field field, const char* caption, double left, double top,
                                 double labelWidth, bool captionAbove) {
  ScaledCanvas* c = w_.canvas;
  const double boxLeft = left == kColALeft ? kColABox : kColBBox;
  if (captionAbove) {
    Caption(c, caption, {left, top, 2400, kLabelHeight});
    top += kLabelHeight;
  } else if (*caption != '\0') {
    Caption(c, caption, {left, top + 30, labelWidth, kLabelHeight});
  }
  // Make names the outer SpinBoxField first. The name then moves to the inner edit and the outer
  // widget is left unnamed.
  auto* box = Make<SpinBoxField>(c, FieldName(field), {boxLeft, top, kFieldWidth, kRowHeight});
  box->Edit()->setObjectName(QString::fromLatin1(FieldName(field)));
  box->setObjectName(QString());
  // The arrows take the field name with its first three characters replaced by "ud", for example
  // "txtAge" becomes "udAge" and "txtLmax" becomes "udLmax".
  box->Arrows()->setObjectName(QString::fromLatin1(FieldName(field)).replace(0, 3, "ud"));
  // The box is stored by the Field's integer value, in the same order FieldName uses.
  w_.fields[static_cast<int>(field)] = box;

  connect(box->Edit(), &QLineEdit::textEdited, this, [this, field](const QString& t) {
    Forward([&] { controller_.OnFieldEdited(field, t.toStdString()); });
  });
  // A commit sends the text on screen again and then commits it. Both calls run inside one
  // Forward, so Sync runs once, after the commit.
  connect(box->Edit(), &SelectAllLineEdit::committed, this, [this, field] {
    Forward([&] {
      controller_.OnFieldEdited(field, w_.FieldBox(field)->Edit()->text().toStdString());
      controller_.OnFieldCommitted(field);
    });
  });
  // Any positive step counts as Up; zero or negative counts as Down.
  connect(box->Arrows(), &SpinArrows::stepped, this, [this, field](int d) {
    Forward([&] { controller_.OnSpin(field, d > 0 ? SpinDirection::Up : SpinDirection::Down); });
  });
}

// Builds the left column: sex, age, height and weight, stand or sit with the back rest, the two
// contact points and the two check boxes.
void MainWindow::BuildSubjectControls() {
  ScaledCanvas* c = w_.canvas;
  Frame(c, "性別", {kColALeft, 1000, 2085, 620});
  // The group is owned by the window and only makes the two buttons exclusive; the frame above is
  // purely visual.
  auto* sex = new QButtonGroup(this);
  w_.opMale = Option(c, "opMale", "男性", {270, 1280, 850, kOptionHeight}, sex);
  w_.opFemale = Option(c, "opFemale", "女性", {1200, 1280, 850, kOptionHeight}, sex);
  AddNumericField(Field::Age, "年齢(歳)", kColALeft, 1710, 1200, false);
  AddNumericField(Field::Ht, "身長Ht(cm)", kColALeft, 2070, 1200, false);
  AddNumericField(Field::Bw, "体重Bw(kg)", kColALeft, 2430, 1200, false);

  Frame(c, "立位・座位", {kColALeft, 2820, 2085, 920});
  auto* stand = new QButtonGroup(this);
  w_.opStand = Option(c, "opStand", "立位", {270, 3100, 850, kOptionHeight}, stand);
  w_.opSit = Option(c, "opSit", "座位 -", {270, 3400, 830, kOptionHeight}, stand);
  // The back-rest box shares the row of the sit option, to its right.
  w_.chkBackRest = Check(c, "chkBackRest", "背もたれ", {1110, 3400, 1050, kOptionHeight});

  Caption(c, "第１接地点", {kColALeft, 3900, 1200, kLabelHeight});
  w_.cmbGP1 = Make<QComboBox>(c, "cmbGP1", {kColABox, 3870, 875, kRowHeight});
  Caption(c, "第２接地点", {kColALeft, 4260, 1200, kLabelHeight});
  w_.cmbGP2 = Make<QComboBox>(c, "cmbGP2", {kColABox, 4230, 875, kRowHeight});
  w_.chkBalance = Check(c, "chkBalance", "姿勢の重心補正", {kColALeft, 4680, 2085, kOptionHeight});
  w_.chkRelation =
      Check(c, "chkRelation", "パラメータ間の連動", {kColALeft, 4980, 2085, kOptionHeight});

  // clicked fires only on user action, never when Sync calls setChecked, so showing the state
  // triggers none of these handlers.
  connect(w_.opMale, &QRadioButton::clicked, this,
          [this] { Forward([&] { controller_.OnSexChosen(true); }); });
  connect(w_.opFemale, &QRadioButton::clicked, this,
          [this] { Forward([&] { controller_.OnSexChosen(false); }); });
  connect(w_.opStand, &QRadioButton::clicked, this,
          [this] { Forward([&] { controller_.OnStandChosen(); }); });
  connect(w_.opSit, &QRadioButton::clicked, this,
          [this] { Forward([&] { controller_.OnSitChosen(); }); });
  connect(w_.chkBackRest, &QCheckBox::clicked, this,
          [this](bool on) { Forward([&] { controller_.OnBackRestClicked(on); }); });
  // activated fires only when the user picks an entry, not when the index is set in code.
  connect(w_.cmbGP1, &QComboBox::activated, this,
          [this](int i) { Forward([&] { controller_.OnFirstContactChosen(i); }); });
  connect(w_.cmbGP2, &QComboBox::activated, this,
          [this](int i) { Forward([&] { controller_.OnSecondContactChosen(i); }); });
  connect(w_.chkBalance, &QCheckBox::clicked, this,
          [this](bool on) { Forward([&] { controller_.OnBalanceClicked(on); }); });
  connect(w_.chkRelation, &QCheckBox::clicked, this,
          [this](bool on) { Forward([&] { controller_.OnRelationClicked(on); }); });
}

// Five angle fields down the right column, 360 twips apart: 1000, 1360, 1720, 2080 and 2440.
void MainWindow::BuildPostureControls() {
  AddNumericField(Field::Nk, "頸前傾角Nk(度)", kColBLeft, 1000, 1450, false);
  AddNumericField(Field::T, "体幹前傾角T(度)", kColBLeft, 1360, 1450, false);
  AddNumericField(Field::Rh, "腰屈曲角Rh(度)", kColBLeft, 1720, 1450, false);
  AddNumericField(Field::K, "膝屈曲角K(度)", kColBLeft, 2080, 1450, false);
  AddNumericField(Field::V, "足屈曲角V(度)", kColBLeft, 2440, 1450, false);
}

void MainWindow::BuildLoadControls() {
  ScaledCanvas* c = w_.canvas;
  Frame(c, "力の向きLa(度)", {kColBLeft, 2820, 2470, 1040});
  // lblLa stands in the caption's place at the left of the La row, which is why La is added below
  // with an empty caption.
  w_.lblLa = Make<QLabel>(c, "lblLa", {2480, 3130, 1000, kLabelHeight});
  AddNumericField(Field::La, "", kColBLeft, 3070, 0, false);
  // Hold, push and pull form their own exclusive group, separate from the sex and stand groups.
  auto* kind = new QButtonGroup(this);
  w_.opHold = Option(c, "opHold", "荷物保持", {2430, 3480, 990, kOptionHeight}, kind);
  w_.opPush = Option(c, "opPush", "押す", {3470, 3480, 620, kOptionHeight}, kind);
  w_.opPull = Option(c, "opPull", "引く", {4130, 3480, 620, kOptionHeight}, kind);
  // Lw, Ld and Lh put their long captions above their boxes, 600 twips apart. Lmax, at 5790, goes
  // back to a caption beside its box.
  AddNumericField(Field::Lw, "荷物重量または力Lw(kg)", kColBLeft, 3960, 0, true);
  AddNumericField(Field::Ld, "荷物との水平距離Ld(cm)", kColBLeft, 4560, 0, true);
  AddNumericField(Field::Lh, "荷物の高さLh(cm)", kColBLeft, 5160, 0, true);
  AddNumericField(Field::Lmax, "背筋力Lmax(kg)", kColBLeft, 5790, 1450, false);

  Caption(c, "判定", {8550, 480, 960, kLabelHeight});
  // The criterion box sits at the far right, below the name box row, apart from the two columns.
  w_.cmbJG = Make<QComboBox>(c, "cmbJG", {8550, 720, 960, kRowHeight});
  w_.cmbJG->setToolTip(QStringLiteral("圧迫力の判定基準を指定します"));
  Caption(c, "脊柱起立筋筋力限界値", {885, 6150, 2800, kLabelHeight});
  // Built without Make, because it is placed with PlaceAutoWidth and a zero width, as the graph
  // labels are.
  w_.lblFmLim = new QLabel(c);
  w_.lblFmLim->setObjectName(QStringLiteral("lblFmLim"));
  c->PlaceAutoWidth(w_.lblFmLim, {885, 6390, 0, kLabelHeight});

  connect(w_.opHold, &QRadioButton::clicked, this,
          [this] { Forward([&] { controller_.OnForceKind(ForceKind::Hold); }); });
  connect(w_.opPush, &QRadioButton::clicked, this,
          [this] { Forward([&] { controller_.OnForceKind(ForceKind::Push); }); });
  connect(w_.opPull, &QRadioButton::clicked, this,
          [this] { Forward([&] { controller_.OnForceKind(ForceKind::Pull); }); });
  // Both handlers pass only what the user picked: the force kind or the entry index.
  connect(w_.cmbJG, &QComboBox::activated, this,
          [this](int i) { Forward([&] { controller_.OnCriterionChosen(i); }); });
}

}  // namespace lumbatec
