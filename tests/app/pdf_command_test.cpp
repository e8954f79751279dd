#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/cli/cli_args.h"
#include "app/cli/pdf_command.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

const std::string kWorkbook = std::string(LUMBATEC_TEST_DATA) + "/workbook/inputs_only.pdt";

int RunPdf(const std::vector<std::string>& args, std::string* err = nullptr) {
  std::ostringstream out, errors;
  const int status = RunPdfCommand(args, out, errors);
  if (err) *err = errors.str();
  return status;
}

TEST(CliPdf, WritesTheReportOfTheChosenSet) {
  const fs::path pdf = fs::temp_directory_path() / "lumbatec_cli_report.pdf";
  fs::remove(pdf);
  std::string err;
  ASSERT_EQ(kExitDone, RunPdf({kWorkbook, "--set", "2", "-o", pdf.string()}, &err)) << err;
  std::ifstream in(pdf, std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ("%PDF-", head);
  fs::remove(pdf);
}

TEST(CliPdf, NothingIsWrittenOnError) {
  const fs::path pdf = fs::temp_directory_path() / "lumbatec_cli_missing.pdf";
  fs::remove(pdf);
  EXPECT_EQ(kExitUsage, RunPdf({kWorkbook}));
  EXPECT_EQ(kExitFailed, RunPdf({kWorkbook, "--set", "9", "-o", pdf.string()}));
  EXPECT_EQ(kExitFailed, RunPdf({"/nonexistent.pdt", "-o", pdf.string()}));
  EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
}  // namespace lumbatec
