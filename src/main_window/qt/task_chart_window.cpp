/*
 * Builds the trend chart window: a quantity combo and an export button above a ChartWidget and a
 * status line. The chart widget calls the maker lambda with its size; the lambda rebuilds chart_
 * from source_'s sets and Options and keeps it, so a click can be mapped back to a set. Follow
 * runs on construction, on every MainWindow::StateShown and on window activation. It lets source_
 * catch up with the list and settings, and refreshes only when the sets, the current set or the
 * digitizer's frame rate changed. Exports rebuild the chart at a fixed size instead of reusing
 * chart_.
 */
#include "main_window/qt/task_chart_window.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "main_window/qt/chart_export.h"
#include "main_window/qt/chart_widget.h"
#include "main_window/qt/main_window.h"

namespace lumbatec {
namespace {

constexpr double kExportWidth = 1000;
constexpr double kExportHeight = 500;

QString Q(const std::string& text) { return QString::fromStdString(text); }

EvaluationSettings SettingsOf(const MainState& s) {
  // The braced values must follow the field order of EvaluationSettings.
  return {s.settings.AnthropometryMethod, s.settings.CompressionCriterion};
}

std::optional<double> LoadedVideoFrameRate(MainWindow& main) {
  DigitizerWindow* digitizer = main.Digitizer();
  if (!digitizer) return std::nullopt;
  const VideoPlayer& player = digitizer->Controller().Player();
  // nullopt when there is no digitizer, no open video or a rate that is not above zero; the
  // negated comparison also rejects NaN.
  if (!player.IsOpen() || !(player.FramesPerSecond() > 0)) return std::nullopt;
  return player.FramesPerSecond();
}

}  // namespace

TaskChartWindow::TaskChartWindow(MainWindow& main)
    : QWidget(&main, Qt::Window), main_(main) {
  setObjectName(QStringLiteral("frmTaskChart"));
  setWindowTitle(QStringLiteral("結果の推移"));
  quantityBox_ = new QComboBox;
  quantityBox_->setObjectName(QStringLiteral("cmbQuantity"));
  for (const ChartQuantity& q : ChartQuantities()) quantityBox_->addItem(Q(q.caption));
  // From the combo's own signal, ChooseQuantity finds the index already matching and does not set
  // it again.
  connect(quantityBox_, &QComboBox::currentIndexChanged, this, [this](int i) { ChooseQuantity(i); });
  auto* exportButton = new QPushButton(QStringLiteral("図の保存(&S)..."));
  connect(exportButton, &QPushButton::clicked, this, [this] { Export(); });
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("表示する値:")));
  top->addWidget(quantityBox_, 1);
  top->addWidget(exportButton);

  chartWidget_ = new ChartWidget;
  // Building the list also stores the whole chart in chart_ as a side effect; ClickAt reads it.
  chartWidget_->SetMaker([this](double w, double h) {
    chart_ = MakeTaskChart(source_.Sets(), Options(w, h));
    return chart_.list;
  });
  connect(chartWidget_, &ChartWidget::Clicked, this, [this](QPointF at) { ClickAt(at); });
  status_ = new QLabel;
  status_->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(chartWidget_, 1);
  layout->addWidget(status_);
  resize(900, 520);
  connect(&main_, &MainWindow::StateShown, this, [this] { Follow(); });
  // The first Follow fills the status and the current set before the window is first shown.
  Follow();
}

void TaskChartWindow::ChooseQuantity(int index) {
  // An index outside ChartQuantities(), including -1 from an empty combo, is ignored.
  if (index < 0 || index >= static_cast<int>(ChartQuantities().size())) return;
  quantity_ = index;
  // When called from code the combo is moved to match; from the combo's own signal it already
  // matches.
  if (quantityBox_->currentIndex() != index) quantityBox_->setCurrentIndex(index);
  chartWidget_->Refresh();
}

void TaskChartWindow::Follow() {
  const MainState& s = main_.Controller().State();
  const bool changed = source_.Follow(s.list, SettingsOf(s));
  // list.current is one-based and current_ zero-based: current 3 gives 2, and an empty list gives
  // -1.
  const int current = s.list.Count() > 0 ? s.list.current - 1 : -1;
  const std::optional<double> rate = LoadedVideoFrameRate(main_);
  // The rates are compared as optionals, so a video opening or closing counts as a change.
  if (!changed && current == current_ && rate == framesPerSecond_) return;
  current_ = current;
  framesPerSecond_ = rate;
  QString status = QStringLiteral("%1 セット。点をクリックするとそのセットをメイン画面に表示します。")
                       .arg(s.list.Count());
  // The note appears only when source_ had to evaluate sets that had no stored result.
  if (source_.EvaluatedCount() > 0) {
    status += QStringLiteral("計算結果が保存されていない %1 セットは、この図のために計算しました "
                             "(ファイルは変わりません)。")
                  .arg(source_.EvaluatedCount());
  }
  status_->setText(status);
  chartWidget_->Refresh();
}

bool TaskChartWindow::event(QEvent* event) {
  // Activation checks again, then the event is handled as usual.
  if (event->type() == QEvent::WindowActivate) Follow();
  return QWidget::event(event);
}

TaskChartOptions TaskChartWindow::Options(double width, double height) const {
  TaskChartOptions o;
  o.quantity = ChartQuantities()[quantity_];
  o.compressionCriterion = main_.Controller().State().settings.CompressionCriterion;
  // Without a current set, o.current keeps its default.
  if (current_ >= 0) o.current = current_;
  o.framesPerSecond = framesPerSecond_;
  o.width = width;
  o.height = height;
  return o;
}

void TaskChartWindow::ClickAt(QPointF at) {
  chartWidget_->List();  // the chart of the widget's present size
  // The set is zero-based, while OnScrollBar takes the one-based position, hence the + 1.
  const std::optional<int> set = FindTaskChartSet(chart_, {at.x(), at.y()});
  // nullopt when the click hits no point of the chart.
  if (!set) return;
  // A click shows the set as browsing to it does (the digitizer follows a frame's set).
  main_.Apply([position = *set + 1](MainController& c) { c.OnScrollBar(position); });
}

std::string TaskChartWindow::ExportPng(const std::string& path) const {
  return WriteListPng(MakeTaskChart(source_.Sets(), Options(kExportWidth, kExportHeight)).list,
                      path);
}

std::string TaskChartWindow::ExportPdf(const std::string& path) const {
  return WriteListsPdf({MakeTaskChart(source_.Sets(), Options(kExportWidth, kExportHeight)).list},
                       path);
}

void TaskChartWindow::Export() {
  const std::optional<ExportTarget> target =
      AskExportTarget(this, QStringLiteral("図の保存"),
                      {QStringLiteral("PNG 画像 (*.png)"), QStringLiteral("PDF (*.pdf)")},
                      QStringLiteral("結果の推移.png"));
  if (!target) return;
  // Filter 0 is PNG and any other is PDF; an empty string from the writer means success and is
  // passed on as such.
  ShowExportProblem(this, target->filter == 0 ? ExportPng(target->path) : ExportPdf(target->path));
}

}  // namespace lumbatec
