/*
 * Tests of the evaluate subcommand, each run into strings through RunCli with arguments as on the
 * command line. They cover the single-line JSON output, agreement with a direct model run on the
 * default inputs, the --fmlim option, invalid inputs, malformed arguments, "--", sitting postures
 * and the help text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "app/cli/cli_args.h"
#include "app/cli/evaluate_command.h"
#include "model/refresh_fm_lim.h"
#include "model/run_model.h"
#include "cli_test_support.h"

namespace lumbatec {
namespace {

using test::CliRun;

CliRun Evaluate(const std::vector<std::string>& args) {
  return test::RunCli(RunEvaluateCommand, args);
}

TEST(CliEvaluate, PrintsOneJsonObjectWithEverySection) {
  const CliRun r = Evaluate({});
  EXPECT_EQ(kExitDone, r.status);
  // Exactly one newline in the output: the whole evaluation is one JSON line holding every section
  // listed below.
  EXPECT_EQ(1, std::count(r.out.begin(), r.out.end(), '\n'));
  for (const char* key : {"\"results\":{\"Fc\":", "\"MomTTMTotal\":", "\"intermediates\":{\"Uw\":",
                          "\"BackRestActive\":0", "\"segments\":{\"FootLen\":",
                          "\"strength\":{\"StrengthMean\":{\"Elbow\":", "\"StrengthSD\":",
                          "\"posture\":{\"FloorPoint\":[0,0]", "\"Contact2Point\":["}) {
    EXPECT_NE(std::string::npos, r.out.find(key)) << key;
  }
}

TEST(CliEvaluate, MatchesTheModelRunOnTheDefaultSet) {
  // The default set shown in the controls: weight 65, load 25 kg at 50 cm.
  InputForm form;
  form.Text(Field::Bw) = "65";
  form.Text(Field::Lw) = "25";
  form.Text(Field::Ld) = "50";
  ModelState m;
  // ReadInputs then RefreshFmLim on one form and state give the model's own Fc and FmLim. The
  // command must print them with %.17g, enough digits to carry a double exactly, so the text match
  // proves the same values.
  ReadInputs(form, m);
  RefreshFmLim(form, m);
  char expected[64];
  std::snprintf(expected, sizeof expected, "\"Fc\":%.17g,", m.working.results.Fc);
  EXPECT_NE(std::string::npos, Evaluate({}).out.find(expected)) << expected;
  std::snprintf(expected, sizeof expected, "\"FmLim\":%.17g,", m.FmLim);
  EXPECT_NE(std::string::npos, Evaluate({}).out.find(expected)) << expected;
}

TEST(CliEvaluate, FmLimOptionReplacesTheBackStrengthTest) {
  const CliRun r = Evaluate({"--fmlim", "3000", "TrunkIncli=20"});
  EXPECT_EQ(kExitDone, r.status);
  // The value given with --fmlim appears unchanged as FmLim in the output.
  EXPECT_NE(std::string::npos, r.out.find("\"FmLim\":3000,"));
}

TEST(CliEvaluate, InvalidInputGivesTheFieldsErrorAndStatusTwo) {
  const CliRun r = Evaluate({"LoadAngle=-180"});
  EXPECT_EQ(kExitInvalidInput, r.status);
  // An invalid field gives only a JSON error object on standard output, naming the field's tag and
  // its message. Age=0 is a second such field.
  EXPECT_EQ("{\"error\":{\"tag\":\"La\",\"message\":\"力方向設定エラー\"}}\n", r.out);
  EXPECT_EQ(kExitInvalidInput, Evaluate({"Age=0"}).status);
}

TEST(CliEvaluate, MalformedArgumentsAreUsageErrors) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"Foo=1"}, {"a.pdt", "b.pdt"}, {"Age=abc"}, {"Age="},
                                             {"Sex=3"}, {"GroundPoint2=9"}, {"--criterion", "4"},
                                             {"--anthropometry"}, {"--bogus=1"},
                                             {"Age=30", "Age=31"}, {"--fmlim", "-1"},
                                             {"--", "--fmlim=1"}}) {
    // Every case must stop before any output: usage status, empty standard output, and an error
    // text that begins with the command's name. The cases include unknown keys, two files, a value
    // that is no number, a duplicate key and a negative --fmlim.
    const CliRun r = Evaluate(args);
    EXPECT_EQ(kExitUsage, r.status) << args[0];
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(0u, r.err.find("lumbatec-cli evaluate: ")) << r.err;
  }
}

TEST(CliEvaluate, DoubleDashEndsTheOptions) {
  EXPECT_EQ("--help", ParseEvaluateArgs({"--", "--help"}).options.file);
  EXPECT_FALSE(ParseEvaluateArgs({"--", "--help"}).options.help);
  // After "--" a key=value argument is still read as an input; the test expects the trunk angle at
  // index 7 of inputs.
  EXPECT_EQ(40, ParseEvaluateArgs({"--criterion", "2", "--", "TrunkIncli=40"}).options.inputs[7]);
}

TEST(CliEvaluate, SittingDropsContactsTheChairExcludes) {
  const CliRun kneelingSeated = Evaluate({"Stand/Sit=2", "GroundPoint1=1", "GroundPoint2=7"});
  ASSERT_EQ(kExitDone, kneelingSeated.status);
  const CliRun seated = Evaluate({"Stand/Sit=2"});
  // Both knees become both feet and the seventh contact none: the same evaluation.
  EXPECT_EQ(seated.out, kneelingSeated.out);
}

TEST(CliEvaluate, HelpDocumentsKeysOptionsAndStatuses) {
  const CliRun r = Evaluate({"--help"});
  EXPECT_EQ(kExitDone, r.status);
  for (const char* word : {"--anthropometry", "--criterion", "--fmlim", "GroundPoint2", "64"}) {
    EXPECT_NE(std::string::npos, r.out.find(word)) << word;
  }
}

}  // namespace
}  // namespace lumbatec
