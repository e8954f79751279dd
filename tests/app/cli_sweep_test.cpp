/*
 * Tests of the sweep subcommand, which steps one input from a start to an end by a step. For each
 * value it writes a CSV row of the chosen results, with rows ended by CR LF. Rows whose input is
 * invalid get empty cells, and malformed arguments give a usage status.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/cli_args.h"
#include "app/cli/evaluate_command.h"
#include "app/cli/sweep_command.h"
#include "workbook/number_forms.h"
#include "cli_test_support.h"

namespace lumbatec {
namespace {

using test::CliRun;
using test::RunCli;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

double JsonNumber(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\":");
  EXPECT_NE(std::string::npos, at) << key;
  // The number starts after the key, its two quotes and the colon: key.size() + 3 characters past
  // the match.
  return std::stod(json.substr(at + key.size() + 3));
}

// At the value the set already holds, the curve gives what evaluate gives for the set
// (the lumbar angle 100 agrees with 90 - T - V + K there).
TEST(CliSweep, TheCurvePassesThroughTheEvaluatedSet) {
  const CliRun r = RunCli(RunSweepCommand, {"TrunkIncli", "30", "50", "10", "LoadWeight=15",
                                            "--criterion", "2", "--results", "Fc,FcLim,FmLim"});
  ASSERT_EQ(kExitDone, r.status) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  // The values 30, 40 and 50 plus the header make four lines; getline leaves the CR of each CR LF.
  ASSERT_EQ(4u, lines.size());
  EXPECT_EQ("TrunkIncli,Fc,FcLim,FmLim\r", lines[0]);
  EXPECT_EQ(0u, lines[2].find("40,"));

  const CliRun json = RunCli(RunEvaluateCommand, {"LoadWeight=15", "--criterion", "2"});
  ASSERT_EQ(kExitDone, json.status);
  const std::string expected = "40," + FormatPlain(JsonNumber(json.out, "Fc")) + "," +
                               FormatPlain(JsonNumber(json.out, "FcLim")) + "," +
                               FormatPlain(JsonNumber(json.out, "FmLim")) + "\r";
  // The row at 40 must equal evaluate's numbers for the same set, formatted by FormatPlain as
  // sweep formats them.
  EXPECT_EQ(expected, lines[2]);
  EXPECT_NE(lines[1].substr(0, lines[1].find(',', 3)), lines[3].substr(0, lines[3].find(',', 3)));
}

TEST(CliSweep, AllResultsByDefaultAndEmptyCellsWhereTheInputIsInvalid) {
  const CliRun r = RunCli(RunSweepCommand, {"LoadAngle", "-181", "-179", "1"});
  ASSERT_EQ(kExitDone, r.status) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(4u, lines.size());
  EXPECT_EQ(0u, lines[0].find("LoadAngle,Fc,Fs,"));
  // The load angles -181 and -180 are invalid, so the row is the value and 59 commas: one empty
  // cell for each result of the full default list.
  EXPECT_EQ("-181" + std::string(59, ',') + "\r", lines[1]);
  EXPECT_EQ("-180" + std::string(59, ',') + "\r", lines[2]);
  EXPECT_EQ(0u, lines[3].find("-179,"));
  // At -179 the input is valid, so the row holds all the numbers and runs past 200 characters.
  EXPECT_GT(lines[3].size(), 200u);
}

TEST(CliSweep, ErrorsGiveStatuses) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"TrunkIncli", "0", "10"}, kExitUsage},
      {{"Sex", "1", "2", "1"}, kExitUsage},
      {{"TrunkIncli", "0", "10", "0"}, kExitUsage},
      {{"TrunkIncli", "10", "0", "1"}, kExitUsage},
      {{"TrunkIncli", "0", "1e6", "1"}, kExitUsage},
      {{"TrunkIncli", "0", "10", "x"}, kExitUsage},
      {{"TrunkIncli", "0", "10", "1", "--results", "Fc,Nope"}, kExitUsage},
      {{"TrunkIncli", "0", "10", "1", "work.pdt"}, kExitUsage},
      {{"TrunkIncli", "0", "10", "1", "Age=0"}, kExitInvalidInput},
  };
  // No case may write CSV, and each must leave a message. The cases are a missing step, a zero
  // step, an end below the start, too many steps, a step that is no number, an unknown result
  // name, a file argument, and an input that cannot be stepped. Only Age=0, a well-formed argument
  // with an invalid value, gives the invalid-input status.
  for (const Case& c : cases) {
    const CliRun r = RunCli(RunSweepCommand, c.args);
    EXPECT_EQ(c.status, r.status) << c.args.back();
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(r.err.empty());
  }
}

}  // namespace
}  // namespace lumbatec
