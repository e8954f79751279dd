/*
 * Builds the sensitivity window: a side panel that picks the input to vary, its range and step,
 * and the results to plot, beside a curve chart and a sensitivity table, both ChartWidgets drawn
 * by makers. The controls feed three setters. ChooseInput resets the range to the field's spin
 * range. SetRange normalises the range and makes Follow recalculate. ChooseResults only redraws.
 * Follow compares the main window's form and model with base_ and recomputes curve_ and
 * sensitivity_ only when the working set changed or followed_ was cleared. The setters write their
 * values back into the controls under QSignalBlocker so the controls' signals do not call them
 * again.
 */
#include "main_window/qt/what_if_window.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "main_window/qt/chart_export.h"
#include "main_window/qt/chart_widget.h"
#include "main_window/qt/main_window.h"
#include "main_window/sensitivity_table.h"
#include "model/number_text.h"

namespace lumbatec {
namespace {

// The combo lists these fields in this order, so a combo index is an index into kFields.
constexpr Field kFields[] = {Field::Age, Field::Ht, Field::Bw, Field::Nk, Field::T,
                             Field::Rh,  Field::K,  Field::V,  Field::Lw, Field::Ld,
                             Field::Lh,  Field::La, Field::Lmax};
constexpr double kTableFont = 12;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The bounds allow ±10000 with one decimal; the step box narrows its range afterwards.
QDoubleSpinBox* NumberBox(const char* name) {
  auto* box = new QDoubleSpinBox;
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(-10000, 10000);
  box->setDecimals(1);
  return box;
}

// The working set as far as the curves depend on it.
bool SameWorkingSet(const WhatIfBase& a, const WhatIfBase& b) {
  const InputForm& f = a.form;
  const InputForm& g = b.form;
  // Only these members are compared; a change to anything else in the form or model leaves the
  // curves as they are.
  return f.text == g.text && f.male == g.male && f.standing == g.standing &&
         f.chkBackRest.checked == g.chkBackRest.checked && f.cmbGP1.index == g.cmbGP1.index &&
         f.cmbGP2.index == g.cmbGP2.index && f.cmbJG.index == g.cmbJG.index &&
         a.model.FmLim == b.model.FmLim &&
         a.model.AnthropometryMethod == b.model.AnthropometryMethod;
}

}  // namespace

WhatIfWindow::WhatIfWindow(MainWindow& main) : QWidget(&main, Qt::Window), main_(main) {
  setObjectName(QStringLiteral("frmWhatIf"));
  setWindowTitle(QStringLiteral("感度分析"));
  inputBox_ = new QComboBox;
  inputBox_->setObjectName(QStringLiteral("cmbInput"));
  for (Field f : kFields) inputBox_->addItem(Q(FieldCaption(f)));
  fromBox_ = NumberBox("txtFrom");
  toBox_ = NumberBox("txtTo");
  stepBox_ = NumberBox("txtStep");
  // The step cannot go below 0.1 in the box.
  stepBox_->setRange(0.1, 1000);
  resultList_ = new QListWidget;
  resultList_->setObjectName(QStringLiteral("lstResults"));
  for (const ChartQuantity& q : ChartQuantities()) {
    auto* item = new QListWidgetItem(Q(q.caption), resultList_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  auto* exportButton = new QPushButton(QStringLiteral("図の保存(&S)..."));

  auto* controls = new QGridLayout;
  controls->addWidget(new QLabel(QStringLiteral("変える入力:")), 0, 0);
  controls->addWidget(inputBox_, 0, 1, 1, 5);
  controls->addWidget(new QLabel(QStringLiteral("範囲:")), 1, 0);
  controls->addWidget(fromBox_, 1, 1);
  controls->addWidget(new QLabel(QStringLiteral("から")), 1, 2);
  controls->addWidget(toBox_, 1, 3);
  controls->addWidget(new QLabel(QStringLiteral("刻み")), 1, 4);
  controls->addWidget(stepBox_, 1, 5);
  controls->addWidget(new QLabel(QStringLiteral("表示する結果:")), 2, 0, 1, 6);
  controls->addWidget(resultList_, 3, 0, 1, 6);
  controls->addWidget(exportButton, 4, 0, 1, 6);
  auto* side = new QWidget;
  side->setLayout(controls);
  side->setMaximumWidth(360);

  chart_ = new ChartWidget;
  chart_->SetMaker([this](double w, double h) { return ChartList(w, h); });
  table_ = new ChartWidget;
  // Room for 17 lines at 1.4 times the font size: 12 × 1.4 × 17 = 285.6, truncated to 285 pixels.
  table_->setMinimumHeight(static_cast<int>(kTableFont * 1.4 * 17));
  table_->SetMaker([this](double w, double) { return TableList(w); });

  auto* right = new QVBoxLayout;
  right->addWidget(chart_, 3);
  right->addWidget(table_, 2);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(side);
  layout->addLayout(right, 1);
  resize(1150, 760);

  // max(0, i) maps -1, no selection, to the first field.
  connect(inputBox_, &QComboBox::currentIndexChanged, this,
          [this](int i) { ChooseInput(kFields[std::max(0, i)]); });
  // Finishing an edit in any of the three boxes reads all three together.
  const auto rangeEdited = [this] { SetRange(fromBox_->value(), toBox_->value(), stepBox_->value()); };
  for (QDoubleSpinBox* box : {fromBox_, toBox_, stepBox_}) {
    connect(box, &QDoubleSpinBox::editingFinished, this, rangeEdited);
  }
  // Any item change rebuilds the whole chosen list, in list order.
  connect(resultList_, &QListWidget::itemChanged, this, [this] {
    std::vector<int> chosen;
    for (int i = 0; i < resultList_->count(); ++i) {
      if (resultList_->item(i)->checkState() == Qt::Checked) chosen.push_back(i);
    }
    ChooseResults(chosen);
  });
  connect(exportButton, &QPushButton::clicked, this, [this] { Export(); });
  connect(&main_, &MainWindow::StateShown, this, [this] { Follow(); });

  // The results are chosen first so the recalculation that ChooseInput sets off draws with them.
  ChooseResults({0, 1});  // Fc and Fm
  ChooseInput(Field::T);
}

void WhatIfWindow::ChooseInput(Field field) {
  field_ = field;
  // The field's position in kFields, which is also its combo index.
  const int index = static_cast<int>(std::find(std::begin(kFields), std::end(kFields), field) -
                                     std::begin(kFields));
  if (inputBox_->currentIndex() != index) {
    const QSignalBlocker block(inputBox_);
    inputBox_->setCurrentIndex(index);
  }
  const SpinRange range = SpinRangeOf(field);
  // Choosing an input resets the step to 1.
  SetRange(range.minimum, range.maximum, 1);
}

void WhatIfWindow::SetRange(double from, double to, double step) {
  // The ends are ordered: from 50 and to 10 give 10 to 50.
  from_ = std::min(from, to);
  to_ = std::max(from, to);
  // A step of zero or less becomes 1.
  step_ = step > 0 ? step : 1;
  // The normalised values are written back so the boxes show what is used.
  for (auto [box, value] : {std::pair{fromBox_, from_}, {toBox_, to_}, {stepBox_, step_}}) {
    const QSignalBlocker block(box);
    box->setValue(value);
  }
  // Clearing followed_ makes Follow recalculate even when the working set is unchanged.
  followed_ = false;
  Follow();
}

void WhatIfWindow::ChooseResults(const std::vector<int>& quantities) {
  quantities_ = quantities;
  // Blocking keeps setCheckState from firing itemChanged and calling ChooseResults again.
  const QSignalBlocker block(resultList_);
  for (int i = 0; i < resultList_->count(); ++i) {
    const bool chosen = std::find(quantities.begin(), quantities.end(), i) != quantities.end();
    resultList_->item(i)->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
  }
  // Only the chart redraws; curve_ and the table are left as they are.
  chart_->Refresh();
}

void WhatIfWindow::Follow() {
  const MainState& s = main_.Controller().State();
  const WhatIfBase now{s.form, s.model};
  // Recalculates only on the first call, after a range change, or when SameWorkingSet finds a
  // difference.
  if (followed_ && SameWorkingSet(now, base_)) return;
  base_ = now;
  followed_ = true;
  Recalculate();
}

void WhatIfWindow::Recalculate() {
  curve_ = CalcWhatIfCurve(base_, field_, from_, to_, step_);
  // The sensitivity depends only on base_, not on the chosen field or range.
  sensitivity_ = CalcSensitivity(base_);
  chart_->Refresh();
  table_->Refresh();
}

DisplayList WhatIfWindow::ChartList(double width, double height) const {
  WhatIfChartOptions o;
  o.field = field_;
  // The chart marks the working set's present value of the varied input, read from the form's
  // text.
  o.current = ParseNumber(base_.form.Text(field_));
  for (int q : quantities_) o.quantities.push_back(ChartQuantities()[q]);
  // The combo index is zero-based and the criterion one-based: index 0 gives 1.
  o.compressionCriterion = base_.form.cmbJG.index + 1;
  o.width = width;
  o.height = height;
  return MakeWhatIfChart(curve_, o);
}

DisplayList WhatIfWindow::TableList(double width) const {
  // With no sensitivity rows, the table becomes a box three font heights tall holding a message.
  if (sensitivity_.empty()) {
    DisplayList list = MakeBlankBox({0, 0, width, kTableFont * 3});
    list.AddText({{kTableFont, kTableFont}, "入力値が正しくないため、感度を計算できません。",
                  HAlign::Left, 0, kTableFont, ""});
    return list;
  }
  // The working set's own Fc is passed as the baseline for the rows.
  return MakeSensitivityTable(sensitivity_, base_.model.working.results.Fc, width, kTableFont);
}

std::string WhatIfWindow::ExportPng(const std::string& path) const {
  return WriteListPng(ChartList(1000, 600), path);
}

std::string WhatIfWindow::ExportPdf(const std::string& path) const {
  // The PDF holds two lists, the curves at 1000 × 600 and the table at width 1000.
  return WriteListsPdf({ChartList(1000, 600), TableList(1000)}, path);
}

void WhatIfWindow::Export() {
  const std::optional<ExportTarget> target =
      AskExportTarget(this, QStringLiteral("図の保存"),
                      {QStringLiteral("PNG 画像 (*.png)"), QStringLiteral("PDF (*.pdf)")},
                      QStringLiteral("感度分析.png"));
  if (!target) return;
  // Filter 0 writes PNG, any other PDF; an empty result means success.
  ShowExportProblem(this, target->filter == 0 ? ExportPng(target->path) : ExportPdf(target->path));
}

}  // namespace lumbatec
