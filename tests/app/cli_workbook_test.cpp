/*
 * Tests of the subcommands that take a workbook file: evaluate, report, recalc, export and
 * measure. They cover one output line per set, report selection and encoding, and recalc storing
 * results through a temporary and a backup file. Recalc must refuse when the file changed under
 * it, a temporary file exists, the file is read-only, it holds too many sets, or another writer
 * holds the lock. Paths that are no workbook must get messages naming what they are, and error
 * output is checked line by line for the command's name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <sstream>

#include "app/cli/cli_args.h"
#include "app/cli/evaluate_command.h"
#include "app/cli/export_command.h"
#include "app/cli/measure_command.h"
#include "app/cli/workbook_commands.h"
#include "main_window/default_set.h"
#include "workbook/file_access.h"
#include "workbook/parameter_file.h"
#include "workbook/safe_write.h"
#include "cli_test_support.h"
#include "lock_holder.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::RunCli;
using Command = test::CliCommand;

// A subcommand run in a table of cases: its name and the options it needs besides the file.
struct CommandCase {
  Command run;
  const char* name;
  // Options that the command needs, placed before the file name in each run.
  std::vector<std::string> options = {};
};

// Every line a command writes to its error output starts with the command's name.
::testing::AssertionResult EveryLineStartsWith(const std::string& text, const std::string& prefix) {
  // An empty error output fails too, so a command that fails without a message is caught.
  if (text.empty()) return ::testing::AssertionFailure() << "no message";
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // rfind(prefix, 0) only looks for the prefix at position 0, which makes it a starts-with test.
    if (line.rfind(prefix, 0) != 0) return ::testing::AssertionFailure() << "line: " << line;
  }
  return ::testing::AssertionSuccess();
}

// A workbook of three sets: the default, one with a blank trunk angle, one sitting.
std::vector<StoredSet> ThreeSets() {
  StoredSet a = DefaultStoredSet();
  a.Name = "前屈";
  a.Numbers[StoredSet::TrunkIncli] = 70;
  StoredSet b = DefaultStoredSet();
  b.Name = "blank trunk";
  // kEmptyMarker stores the trunk angle as a blank field, which evaluate fills from the set before
  // it.
  b.Numbers[StoredSet::TrunkIncli] = kEmptyMarker;
  StoredSet c = DefaultStoredSet();
  c.Name = "seated";
  c.Numbers[StoredSet::StandSit] = 2;
  return {a, b, c};
}

struct WorkbookFile : test::ScratchWorkbook {
  WorkbookFile() : ScratchWorkbook("three.pdt", ThreeSets()) {}
};

TEST(CliEvaluateFile, OneLinePerSetAndBlankFieldsKeepThePreviousBox) {
  WorkbookFile file;
  const CliRun r = RunCli(RunEvaluateCommand, {file.path.string()});
  ASSERT_EQ(kExitDone, r.status) << r.err;
  std::istringstream lines(r.out);
  std::vector<std::string> json;
  for (std::string line; std::getline(lines, line);) json.push_back(line);
  ASSERT_EQ(3u, json.size());
  // The blank trunk angle keeps 70 from the set before: the same posture as set 1.
  const auto fc = [](const std::string& j) { return j.substr(0, j.find(",\"Fs\"")); };
  EXPECT_EQ(fc(json[0]), fc(json[1]));
  // Set 3 sits, so its Fc must differ from set 1's.
  EXPECT_NE(fc(json[0]), fc(json[2]));
}

TEST(CliEvaluateFile, AMissingFileFails) {
  const CliRun r = RunCli(RunEvaluateCommand, {"/nonexistent/x.pdt"});
  EXPECT_EQ(kExitFailed, r.status);
  EXPECT_TRUE(r.out.empty());
  // The failure message names the path it could not read.
  EXPECT_NE(std::string::npos, r.err.find("/nonexistent/x.pdt"));
}

TEST(CliReport, PrintsTheChosenSetsTextWithCrLf) {
  WorkbookFile file;
  const CliRun byName = RunCli(RunReportCommand, {file.path.string(), "--name", "seated"});
  ASSERT_EQ(kExitDone, byName.status) << byName.err;
  EXPECT_EQ(0u, byName.out.find("【１】結果の要約\r\n"));
  EXPECT_NE(std::string::npos, byName.out.find("座位"));
  const CliRun bySet = RunCli(RunReportCommand, {file.path.string(), "--set", "3"});
  // Sets are counted from 1: --set 3 and --name seated pick the same set and print the same
  // report.
  EXPECT_EQ(byName.out, bySet.out);

  const CliRun cp932 =
      RunCli(RunReportCommand, {file.path.string(), "--set", "3", "--encoding", "cp932"});
  ASSERT_EQ(kExitDone, cp932.status);
  EXPECT_LT(cp932.out.size(), bySet.out.size());  // two bytes a kanji instead of three
}

TEST(CliReport, ErrorsGiveMessagesAndStatuses) {
  WorkbookFile file;
  EXPECT_EQ(kExitFailed, RunCli(RunReportCommand, {file.path.string(), "--set", "4"}).status);
  EXPECT_EQ(kExitFailed, RunCli(RunReportCommand, {file.path.string(), "--name", "x"}).status);
  // --set 0 is a usage error because numbers start at 1, while --set 4 passes parsing and fails
  // for lack of a fourth set.
  EXPECT_EQ(kExitUsage, RunCli(RunReportCommand, {file.path.string(), "--set", "0"}).status);
  EXPECT_EQ(kExitUsage, RunCli(RunReportCommand, {}).status);
  EXPECT_EQ(kExitUsage,
            RunCli(RunReportCommand, {file.path.string(), "--encoding", "latin1"}).status);
}

TEST(CliRecalc, StoresResultsThroughTmpAndBak) {
  WorkbookFile file;
  const CliRun r = RunCli(RunRecalcCommand, {file.path.string()});
  ASSERT_EQ(kExitDone, r.status) << r.err;
  EXPECT_TRUE(fs::exists(BackupPath(file.path)));
  // The backup stays beside the workbook, and the temporary file is gone once it has replaced the
  // workbook.
  EXPECT_FALSE(fs::exists(TemporaryPath(file.path)));
  const Result<ParameterFileContents> read = ReadParameterFileAt(file.path);
  ASSERT_TRUE(read.IsOk());
  ASSERT_TRUE(read.Value().options.has_value());
  // The file was written with the default {1, 1}; after recalc its SaveResults option reads 2, and
  // results are stored.
  EXPECT_EQ(2, read.Value().options->SaveResults);
  const StoredSet& first = read.Value().list.sets[0];
  EXPECT_GT(first.Results[0], 0);  // Fc
  // Set 2's blank trunk angle keeps set 1's 70, so both store the same Fc.
  EXPECT_EQ(first.Results[0], read.Value().list.sets[1].Results[0]);
}

TEST(CliRecalc, RefusesWhenTheFileChangedBetweenItsReadAndItsWrite) {
  WorkbookFile file;
  ParameterList theirs;
  theirs.sets = {DefaultStoredSet()};
  std::ostringstream err;
  // The callback passed to RecalculateFile writes a one-set workbook over the file before recalc
  // writes. Recalc must notice the change, fail and leave the other writer's file as it is.
  const int status = RecalculateFile(ParseWorkbookArgs({file.path.string()}, false), err, [&] {
    ASSERT_TRUE(WriteParameterFile(file.path, theirs, {1, 1}).IsOk());
  });
  EXPECT_EQ(kExitFailed, status);
  EXPECT_TRUE(EveryLineStartsWith(err.str(), "lumbatec-cli recalc: "));
  EXPECT_NE(std::string::npos, err.str().find("ほかのプログラムで変更されています")) << err.str();
  EXPECT_EQ(1, ReadParameterFileAt(file.path).Value().list.Count());
}

TEST(CliRecalc, NeverDeletesATemporaryFileHoldingMoreSets) {
  WorkbookFile file;
  ParameterList more;
  more.sets.assign(5, DefaultStoredSet());
  const std::string bytes = WriteParameterFileBytes(more, {1, 1}).Value();
  {
    // A temporary file of five sets already lies beside the workbook. Recalc must fail with a
    // message naming it and its set count, and leave its bytes untouched.
    std::ofstream(TemporaryPath(file.path), std::ios::binary) << bytes;
  }
  std::ostringstream err;
  EXPECT_EQ(kExitFailed, RecalculateFile(ParseWorkbookArgs({file.path.string()}, false), err, [] {}));
  EXPECT_NE(std::string::npos, err.str().find("一時ファイル「three.tmp」（5件のセット）")) << err.str();
  std::ifstream in(TemporaryPath(file.path), std::ios::binary);
  EXPECT_EQ(bytes, std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST(CliRecalc, RefusesAReadOnlyWorkbookAndWritesALinkedOneAtItsTarget) {
  WorkbookFile file;
  const fs::path link = file.folder / "link.pdt";
  // The link holds a relative target, the workbook's name in the same folder.
  fs::create_symlink(file.path.filename(), link);
  // Run through the link, recalc writes the results into the target file, and the link remains a
  // link.
  ASSERT_EQ(kExitDone, RunCli(RunRecalcCommand, {link.string()}).status);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(2, ReadParameterFileAt(file.path).Value().options->SaveResults);

  // With only owner read permission, recalc fails with a read-only message, and the modification
  // time proves nothing was written.
  fs::permissions(file.path, fs::perms::owner_read);
  const auto before = fs::last_write_time(file.path);
  const CliRun r = RunCli(RunRecalcCommand, {link.string()});
  EXPECT_EQ(kExitFailed, r.status);
  EXPECT_NE(std::string::npos, r.err.find("読み取り専用")) << r.err;
  EXPECT_EQ(before, fs::last_write_time(file.path));
}

TEST(CliRecalc, RefusesAFileOfMoreThan2000SetsAndTheReadersSaySo) {
  WorkbookFile file;
  ParameterList list;
  // One set more than kListCapacity: the messages below show the capacity as 2000, so set 2001 is
  // not read.
  list.sets.assign(kListCapacity + 1, DefaultStoredSet());
  ASSERT_TRUE(WriteParameterFile(file.path, list, {1, 1}).IsOk());
  const auto before = fs::last_write_time(file.path);
  const CliRun recalc = RunCli(RunRecalcCommand, {file.path.string()});
  EXPECT_EQ(kExitFailed, recalc.status);
  EXPECT_NE(std::string::npos, recalc.err.find("2001件目からは読み込まれていません")) << recalc.err;
  // Recalc refuses without writing, since the sets past the capacity were never read.
  EXPECT_EQ(before, fs::last_write_time(file.path));

  // The commands that only read go on with the first 2000 sets and say the rest is left out.
  const CommandCase readers[] = {
      {RunEvaluateCommand, "evaluate", {}},
      {RunReportCommand, "report", {}},
      {RunMeasureCommand, "measure", {"--set", "1"}},
      {RunExportCommand, "export", {"-o", (file.folder / "out.csv").string()}},
  };
  for (const auto& reader : readers) {
    std::vector<std::string> args = reader.options;
    args.push_back(file.path.string());
    const CliRun r = RunCli(reader.run, args);
    // Each reader succeeds, and its whole error output is that single warning line with the
    // command's name.
    EXPECT_EQ(kExitDone, r.status) << reader.name << ": " << r.err;
    EXPECT_EQ("lumbatec-cli " + std::string(reader.name) + ": 「" + file.path.string() +
                  "」には2000件を超えるセットがあり、2001件目からは読み込まれていません。\n",
              r.err);
  }
}

// Two writers: recalc waits for another program's lock and refuses when it is kept; the
// other program's temporary file is never taken over.
TEST(CliRecalc, AnotherWritersLockMakesRecalcWaitOrRefuse) {
  WorkbookFile file;
  const WorkbookArgs args = ParseWorkbookArgs({file.path.string()}, false);
  {
    // LockHolder takes the workbook's lock as another program would; Taken confirms it holds it.
    test::LockHolder other(file.path);
    ASSERT_TRUE(other.Taken());
    // The temporary file made while the other holds the lock must come through untouched.
    std::ofstream(TemporaryPath(file.path), std::ios::binary) << "being written";
    const auto before = fs::last_write_time(file.path);
    std::ostringstream err;
    // With a wait of 0 ms, recalc tries the lock once and fails at once with the holder message.
    EXPECT_EQ(kExitFailed, RecalculateFile(args, err, [] {}, std::chrono::milliseconds(0)));
    EXPECT_NE(std::string::npos, err.str().find("が書き込み中です")) << err.str();
    EXPECT_EQ(before, fs::last_write_time(file.path));
    std::ifstream tmp(TemporaryPath(file.path), std::ios::binary);
    EXPECT_EQ("being written", std::string(std::istreambuf_iterator<char>(tmp), {}));
    fs::remove(TemporaryPath(file.path));
  }
  test::LockHolder other(file.path);
  // The lock is let go after 200 ms. The test expects recalc's default wait to outlast that, so
  // recalc succeeds.
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    other.Release();
  });
  std::ostringstream err;
  EXPECT_EQ(kExitDone, RecalculateFile(args, err, [] {})) << err.str();
  letGo.join();
}

// Honest messages: an empty workbook, a folder, a pipe; and "--" before a file name.
TEST(CliWorkbook, PathsThatAreNoWorkbookAreNamedAsWhatTheyAre) {
  WorkbookFile file;
  const fs::path empty = file.folder / "empty.pdt";
  // A workbook written from an empty list: a file that holds no set.
  ASSERT_TRUE(WriteParameterFile(empty, ParameterList{}, {1, 1}).IsOk());
  const fs::path pipe = file.folder / "pipe.pdt";
  // mkfifo makes a named pipe, a path that is neither a folder nor a regular file.
  ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
  const struct {
    fs::path path;
    const char* message;
  } cases[] = {
      {empty, "にはセットがありません"},
      {file.folder.Path(), "はフォルダーです"},
      {pipe, "は通常のファイルではありません"},
      {file.folder / "missing.pdt", "というファイルはありません"},
  };
  const CommandCase commands[] = {
      {RunEvaluateCommand, "evaluate", {}},
      {RunReportCommand, "report", {}},
      {RunRecalcCommand, "recalc", {}},
      {RunExportCommand, "export", {"-o", (file.folder / "out.csv").string()}},
      {RunMeasureCommand, "measure", {}},
  };
  for (const auto& c : cases) {
    for (const auto& command : commands) {
      if (c.path == empty && command.run == RunExportCommand) continue;  // a table of no rows
      std::vector<std::string> args = command.options;
      args.push_back(c.path.string());
      const CliRun r = RunCli(command.run, args);
      const std::string label = std::string(command.name) + " " + c.path.string();
      EXPECT_EQ(kExitFailed, r.status) << label;
      EXPECT_TRUE(EveryLineStartsWith(r.err, "lumbatec-cli " + std::string(command.name) + ": "))
          << label;
      EXPECT_NE(std::string::npos, r.err.find(c.message)) << label << ": " << r.err;
    }
  }
  // No command wrote the CSV for any of these paths.
  EXPECT_FALSE(fs::exists(file.folder / "out.csv"));
}

// "--" ends the options: what follows is a file, even when it looks like an option.
TEST(CliWorkbook, DoubleDashEndsTheOptions) {
  EXPECT_EQ("-x.pdt", ParseWorkbookArgs({"--", "-x.pdt"}, true).path);
  // IsHelp ignores a --help that comes after "--".
  EXPECT_FALSE(IsHelp({"--", "--help"}));
  for (Command command : {RunReportCommand, RunRecalcCommand, RunMeasureCommand}) {
    const CliRun r = RunCli(command, {"--", "--help"});
    EXPECT_EQ(kExitFailed, r.status);
    // After "--", the argument "--help" is taken as a file name, which does not exist.
    EXPECT_NE(std::string::npos, r.err.find("「--help」というファイルはありません")) << r.err;
  }
}

// A usage error names the command on both of its lines, the message and the hint.
TEST(CliWorkbook, UsageErrorsNameTheCommandOnEveryLine) {
  const CommandCase commands[] = {{RunReportCommand, "report"},
                                  {RunRecalcCommand, "recalc"},
                                  {RunExportCommand, "export"},
                                  {RunMeasureCommand, "measure"},
                                  {RunEvaluateCommand, "evaluate"}};
  for (const auto& command : commands) {
    // The unknown option --bogus gives the usage status, with both the message and the --help hint
    // prefixed by the command's name.
    const CliRun r = RunCli(command.run, {"--bogus", "1"});
    EXPECT_EQ(kExitUsage, r.status) << command.name;
    EXPECT_TRUE(EveryLineStartsWith(r.err, "lumbatec-cli " + std::string(command.name) + ": "))
        << command.name;
    EXPECT_NE(std::string::npos, r.err.find("--help を参照してください")) << r.err;
  }
}

TEST(CliRecalc, NothingIsWrittenOnError) {
  WorkbookFile file;
  const fs::path missing = file.folder / "missing.pdt";
  EXPECT_EQ(kExitFailed, RunCli(RunRecalcCommand, {missing.string()}).status);
  // A failing recalc on a missing workbook creates neither the workbook nor a backup.
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_FALSE(fs::exists(BackupPath(missing)));
}

}  // namespace
}  // namespace lumbatec
