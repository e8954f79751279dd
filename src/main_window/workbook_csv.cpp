/*
 * Exports the state's sets, with missing results computed under the current settings and without a
 * cache, and proposes an export path next to the workbook.
 */
#include "main_window/workbook_csv.h"

#include "main_window/set_outcomes.h"
#include "workbook/file_access.h"

namespace lumbatec {

std::string WriteWorkbookCsv(const MainState& s, const std::string& path, CsvEncoding encoding) {
  const EvaluationSettings settings{s.settings.AnthropometryMethod,
                                    s.settings.CompressionCriterion};
  const std::vector<StoredSet> sets =
      WithOutcomeResults(s.list, CalcSetOutcomes(s.list, settings));
  // Message is empty on success.
  return WriteCsvFile(PathFromUtf8(path), sets, encoding).Message();
}

std::string ProposedCsvPath(const MainState& s) {
  // An untitled workbook proposes the state's folder; a saved one, its own name with the extension
  // replaced ("work.pdt" gives "work.csv").
  if (s.filePath.empty()) return Utf8FromPath(PathFromUtf8(s.folder) / "無題.csv");
  return Utf8FromPath(PathFromUtf8(s.filePath).replace_extension(".csv"));
}

}  // namespace lumbatec
