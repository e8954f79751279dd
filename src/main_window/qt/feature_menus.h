// The menu items of the windows beyond the sets one by one: the task chart and the what-if
// curves under "計算(&C)", the comparison under "パラメータ(&P)", and the table export under
// "ファイル(&F)". Each window is opened once and raised when asked again.
#pragma once

class QMenu;

namespace lumbatec {

class MainWindow;

void AddCsvExportItem(MainWindow& main, QMenu* file);       // "CSV出力(&V)..."
void AddComparisonItem(MainWindow& main, QMenu* parameter); // "比較(&M)..."
void AddChartItems(MainWindow& main, QMenu* calc);          // "結果の推移(&G)...", "感度分析(&S)..."

// The table of all stored sets as CSV, the encoding chosen in the save dialog.
void ExportWorkbookCsvWithDialog(MainWindow& main);

}  // namespace lumbatec
