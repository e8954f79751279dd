/*
 * Adds the menu items for the CSV export, the comparison, the task chart and the what-if windows.
 * Each item is an action named for lookup and connected with the main window as context, so the
 * connection ends with that window. The CSV export refuses an empty list before it asks for a
 * path, and it maps the chosen filter to an encoding.
 */
#include "main_window/qt/feature_menus.h"

#include <QAction>
#include <QMenu>

#include "main_window/qt/chart_export.h"
#include "main_window/qt/comparison_window.h"
#include "main_window/qt/main_window.h"
#include "main_window/qt/task_chart_window.h"
#include "main_window/qt/what_if_window.h"
#include "main_window/workbook_csv.h"

namespace lumbatec {
namespace {

// The window of this kind the main window already has, or a new one; shown and raised.
template <class Window>
void OpenWindow(MainWindow& main) {
  // Windows are built with the main window as their Qt parent, so one made earlier is found among
  // its direct children and reused.
  Window* window = main.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window) window = new Window(main);
  window->show();
  window->raise();
  window->activateWindow();
}

void AddItem(QMenu* menu, const char* name, const char* caption, QObject* context,
             std::function<void()> handler) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  QObject::connect(action, &QAction::triggered, context, std::move(handler));
}

}  // namespace

void AddCsvExportItem(MainWindow& main, QMenu* file) {
  AddItem(file, "ExportCsv", "CSV出力(&V)...", &main, [&main] { ExportWorkbookCsvWithDialog(main); });
}

void AddComparisonItem(MainWindow& main, QMenu* parameter) {
  AddItem(parameter, "Compare", "比較(&M)...", &main, [&main] { OpenWindow<ComparisonWindow>(main); });
}

void AddChartItems(MainWindow& main, QMenu* calc) {
  AddItem(calc, "TaskChart", "結果の推移(&G)...", &main,
          [&main] { OpenWindow<TaskChartWindow>(main); });
  AddItem(calc, "WhatIf", "感度分析(&S)...", &main, [&main] { OpenWindow<WhatIfWindow>(main); });
}

void ExportWorkbookCsvWithDialog(MainWindow& main) {
  const MainState& s = main.Controller().State();
  // Without stored sets there is nothing to export, so the message is shown before any dialog.
  if (s.list.Count() == 0) {
    ShowExportProblem(&main, "保存されたセットがありません。");
    return;
  }
  const std::optional<ExportTarget> target = AskExportTarget(
      &main, QStringLiteral("CSV出力"),
      {QStringLiteral("CSV UTF-8 BOM付き (*.csv)"), QStringLiteral("CSV Shift-JIS (*.csv)")},
      QString::fromStdString(ProposedCsvPath(s)));
  if (!target) return;
  // Filter 0 is UTF-8 with BOM and filter 1 is Shift-JIS. Both use *.csv, so only the index tells
  // them apart.
  const CsvEncoding encoding = target->filter == 0 ? CsvEncoding::Utf8Bom : CsvEncoding::Cp932;
  ShowExportProblem(&main, WriteWorkbookCsv(s, target->path, encoding));
}

}  // namespace lumbatec
