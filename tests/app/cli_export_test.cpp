/*
 * Tests of the export subcommand on a scratch workbook of two sets, one with stored results and
 * one without. Export must copy stored values, evaluate missing ones without touching the
 * workbook, and give the same table in code page 932 on request. When arguments or paths are
 * wrong, it must write no CSV.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sstream>

#include "app/cli/cli_args.h"
#include "app/cli/evaluate_command.h"
#include "app/cli/export_command.h"
#include "main_window/default_set.h"
#include "workbook/text_codec.h"
#include "cli_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::FileBytes;
using test::RunCli;
using test::ScratchWorkbook;

// Cell `column` (0-based) of CSV line `line`, for lines without quoted commas after the name.
std::string Cell(const std::string& csv, int line, int column) {
  std::istringstream lines(csv);
  std::string text;
  for (int i = 0; i <= line; ++i) std::getline(lines, text);
  std::istringstream cells(text);
  std::string cell;
  for (int i = 0; i <= column; ++i) std::getline(cells, cell, ',');
  // Each getline reads one cell, so after column + 1 reads, cell holds the wanted column.
  return cell;
}

constexpr int kFcColumn = 32;  // after the 19 inputs, the facing and 12 landmarks

// A workbook saved with results: set 1 carries stored ones, set 2 was stored without.
std::vector<StoredSet> StoredAndUnstored() {
  StoredSet stored = DefaultStoredSet();
  stored.Name = "保存済み";
  stored.Results.fill(7.25f);
  StoredSet bent = DefaultStoredSet();
  bent.Name = "前屈";
  bent.Numbers[StoredSet::TrunkIncli] = 70;
  return {stored, bent};
}

struct ExportFile : ScratchWorkbook {
  // The options {1, 2} replace ScratchWorkbook's default {1, 1}, which makes this the workbook
  // saved with results that the comment above describes.
  ExportFile() : ScratchWorkbook("task.pdt", StoredAndUnstored(), {1, 2}) {}
  fs::path csv = folder / "task.csv";
};

TEST(CliExport, StoredResultsAsStoredAndMissingOnesEvaluatedWithoutTouchingTheFile) {
  ExportFile f;
  const std::string before = FileBytes(f.path);
  const CliRun r = RunCli(RunExportCommand, {f.path.string(), "-o", f.csv.string()});
  ASSERT_EQ(kExitDone, r.status) << r.err;
  // Export only reads: the workbook is byte for byte the same, and no backup file appears.
  EXPECT_EQ(before, FileBytes(f.path));
  EXPECT_FALSE(fs::exists(f.folder / "task.bak"));

  const std::string csv = FileBytes(f.csv);
  // The UTF-8 table starts with a byte order mark (EF BB BF) and then the header row.
  ASSERT_EQ(0u, csv.find("\xEF\xBB\xBFName,Sex,"));
  EXPECT_EQ("\"保存済み\"", Cell(csv, 1, 0));
  EXPECT_EQ("7.25", Cell(csv, 1, kFcColumn));

  // The evaluated Fc is evaluate's, in the single precision of stored results.
  const CliRun json = RunCli(RunEvaluateCommand, {"TrunkIncli=70"});
  const size_t at = json.out.find("\"Fc\":");
  ASSERT_NE(std::string::npos, at);
  // The five characters of "\"Fc\":" are skipped, and the number is narrowed to float to compare
  // with the stored single precision of the CSV cell.
  const float fc = static_cast<float>(std::stod(json.out.substr(at + 5)));
  EXPECT_EQ(fc, std::stof(Cell(csv, 2, kFcColumn)));
}

TEST(CliExport, CodePage932IsTheSameTableEncoded) {
  ExportFile f;
  const fs::path sjis = f.folder / "sjis.csv";
  ASSERT_EQ(kExitDone, RunCli(RunExportCommand, {f.path.string(), "-o", f.csv.string()}).status);
  ASSERT_EQ(kExitDone, RunCli(RunExportCommand, {f.path.string(), "-o", sjis.string(), "--encoding",
                                              "cp932"}).status);
  const Result<std::string> decoded = DecodeCp932(FileBytes(sjis));
  ASSERT_TRUE(decoded.IsOk());
  // substr(3) drops the UTF-8 byte order mark, which the code page 932 file lacks; apart from it,
  // the decoded text must match.
  EXPECT_EQ(FileBytes(f.csv).substr(3), decoded.Value());
}

TEST(CliExport, ErrorsGiveStatusesAndWriteNothing) {
  ExportFile f;
  const std::string pdt = f.path.string(), csv = f.csv.string();
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{pdt}, kExitUsage},
      {{pdt, "-o", csv, "--set", "1"}, kExitUsage},
      {{pdt, "-o", csv, "--encoding", "latin1"}, kExitUsage},
      {{(f.folder / "missing.pdt").string(), "-o", csv}, kExitFailed},
      {{pdt, "-o", (f.folder / "no" / "such" / "folder.csv").string()}, kExitFailed},
  };
  // A missing -o or an option export does not take is a usage error. A missing workbook or output
  // folder is a failure. Either way a message is written and task.csv never appears.
  for (const Case& c : cases) {
    const CliRun r = RunCli(RunExportCommand, c.args);
    EXPECT_EQ(c.status, r.status) << c.args.back();
    EXPECT_FALSE(r.err.empty());
    EXPECT_FALSE(fs::exists(f.csv));
  }
}

}  // namespace
}  // namespace lumbatec
