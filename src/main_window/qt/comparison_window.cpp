/*
 * Compares two chosen sets and lays their pages out one above the other in one tall ChartWidget
 * inside a scroll area. A choice in either box, or StateShown from the main window, leads to
 * Follow. Follow refills both boxes and clamps the choices, then Recalculate rebuilds both sets
 * and FitPages sizes the widget. The pages are always made at kPageWidth units. The screen scales
 * them to the viewport width, while PDF and print fit the same lists to A4.
 */
#include "main_window/qt/comparison_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

#include "main_window/compared_sets.h"
#include "main_window/qt/chart_export.h"
#include "main_window/qt/chart_widget.h"
#include "main_window/qt/main_window.h"
#include "presentation/placed_list.h"

namespace lumbatec {
namespace {

// 1000 × 1.414 gives pages 1414 units high; fonts come out at 14 units.
constexpr double kPageRatio = 1.414;  // A4 portrait
constexpr double kPageWidth = 1000;   // page units of the printed pages
constexpr double kPageGap = 12;       // pixels between pages on the screen

QString Q(const std::string& text) { return QString::fromStdString(text); }

void FillChoices(QComboBox* box, const std::vector<std::string>& choices, int chosen) {
  // Without the blocker, clearing and refilling would fire currentIndexChanged and call Choose
  // again in the middle of Follow.
  const QSignalBlocker block(box);
  box->clear();
  for (const std::string& c : choices) box->addItem(Q(c));
  // With no choices, count − 1 is −1, which leaves the box without a selection.
  box->setCurrentIndex(std::min(chosen, box->count() - 1));
}

}  // namespace

ComparisonWindow::ComparisonWindow(MainWindow& main) : QWidget(&main, Qt::Window), main_(main) {
  setObjectName(QStringLiteral("frmCompare"));
  setWindowTitle(QStringLiteral("比較"));
  boxA_ = new QComboBox;
  boxA_->setObjectName(QStringLiteral("cmbA"));
  boxB_ = new QComboBox;
  boxB_->setObjectName(QStringLiteral("cmbB"));
  auto* print = new QPushButton(QStringLiteral("印刷(&P)..."));
  auto* pdf = new QPushButton(QStringLiteral("PDF保存(&E)..."));
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("A:")));
  top->addWidget(boxA_, 1);
  top->addWidget(new QLabel(QStringLiteral("→  B:")));
  top->addWidget(boxB_, 1);
  top->addWidget(print);
  top->addWidget(pdf);
  status_ = new QLabel;
  pages_ = new ChartWidget;
  // Each page is scaled from its 1000-unit width to the widget width w. For example, with w = 700,
  // each page is 989.8 px high and the second one starts at 1001.8.
  pages_->SetMaker([this](double w, double h) {
    DisplayList all = MakeBlankBox({0, 0, w, h});
    const std::vector<DisplayList> pages = Pages(kPageWidth);
    const double pageHeight = w * kPageRatio;
    for (size_t i = 0; i < pages.size(); ++i) {
      const double top = i * (pageHeight + kPageGap);
      AddPlacedList(all, pages[i], {0, top, w, top + pageHeight});
    }
    return all;
  });
  scroll_ = new QScrollArea;
  scroll_->setWidget(pages_);
  scroll_->setBackgroundRole(QPalette::Dark);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(status_);
  layout->addWidget(scroll_, 1);
  resize(760, 900);

  const auto chosen = [this] { Choose(boxA_->currentIndex(), boxB_->currentIndex()); };
  connect(boxA_, &QComboBox::currentIndexChanged, this, chosen);
  connect(boxB_, &QComboBox::currentIndexChanged, this, chosen);
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  connect(pdf, &QPushButton::clicked, this, [this] { Export(); });
  connect(&main_, &MainWindow::StateShown, this, [this] { Follow(); });
  const MainState& s = main_.Controller().State();
  // B starts at the list's current entry when there are stored sets, otherwise at choice 0.
  Choose(0, s.list.Count() > 0 ? s.list.current : 0);
}

void ComparisonWindow::Choose(int a, int b) {
  // A box without a selection reports −1; it is read as choice 0.
  a_ = std::max(0, a);
  b_ = std::max(0, b);
  Follow();
}

void ComparisonWindow::Follow() {
  const std::vector<std::string> choices = ComparisonChoices(main_.Controller().State());
  const int count = static_cast<int>(choices.size());
  a_ = std::min(a_, count - 1);
  b_ = std::min(b_, count - 1);
  FillChoices(boxA_, choices, a_);
  FillChoices(boxB_, choices, b_);
  Recalculate();
}

void ComparisonWindow::Recalculate() {
  const MainState& s = main_.Controller().State();
  setA_ = ComparedChoice(s, a_);
  setB_ = ComparedChoice(s, b_);
  QString problem;
  // A set that cannot be calculated is empty. Its name goes into the status line, and Pages then
  // yields no pages.
  for (auto [set, box] : {std::pair{&setA_, boxA_}, {&setB_, boxB_}}) {
    if (!*set) problem += box->currentText() + QStringLiteral(" は入力値が正しくないため計算できません。");
  }
  status_->setText(problem);
  FitPages();
}

std::vector<DisplayList> ComparisonWindow::Pages(double width) const {
  if (!setA_ || !setB_) return {};
  const MainState& s = main_.Controller().State();
  ComparisonOptions o;
  o.mode = GraphModeOf(s.settings.DefaultGraph);
  o.compressionCriterion = s.settings.CompressionCriterion;
  o.width = width;
  o.height = width * kPageRatio;
  o.fontSize = width * 0.014;
  return MakeComparisonPages(*setA_, *setB_, o);
}

void ComparisonWindow::FitPages() {
  // The widget takes the viewport's width, and enough height for every page plus its gap. With a
  // 700 px viewport and 3 pages that is 3 × (989.8 + 12) = 3005.4, so 3006. With no pages it is
  // kept at 1 px.
  const int width = scroll_->viewport()->width();
  const size_t count = Pages(kPageWidth).size();
  const double height = count * (width * kPageRatio + kPageGap);
  pages_->resize(width, std::max(1, static_cast<int>(std::ceil(height))));
  pages_->Refresh();
}

void ComparisonWindow::resizeEvent(QResizeEvent* event) {
  // A new window size changes the viewport width, and the page heights follow from it.
  QWidget::resizeEvent(event);
  FitPages();
}

std::string ComparisonWindow::ExportPdf(const std::string& path) const {
  return WriteListsPdf(Pages(kPageWidth), path);
}

// ShowExportProblem stays silent on the empty message from a finished or cancelled print.
void ComparisonWindow::Print() { ShowExportProblem(this, PrintListPages(Pages(kPageWidth), this)); }

void ComparisonWindow::Export() {
  const std::optional<ExportTarget> target = AskExportTarget(
      this, QStringLiteral("PDF保存"), {QStringLiteral("PDF (*.pdf)")}, QStringLiteral("比較.pdf"));
  if (target) ShowExportProblem(this, ExportPdf(target->path));
}

}  // namespace lumbatec
