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

TEST(CliPdf, TheOutputGetsItsExtensionAndOnlyAPdfIsReplaced) {
  const fs::path folder = fs::temp_directory_path() / "lumbatec_cli_pdf_names";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path workbook = folder / "work.pdt";
  fs::copy_file(kWorkbook, workbook);
  std::string err;
  ASSERT_EQ(kExitDone, RunPdf({kWorkbook, "-o", (folder / "report").string()}, &err)) << err;
  EXPECT_TRUE(fs::exists(folder / "report.pdf"));
  ASSERT_EQ(kExitDone, RunPdf({kWorkbook, "-o", (folder / "report").string()}, &err)) << err;
  EXPECT_TRUE(fs::exists(folder / "report.pdf.bak")) << "named as the workbook's backup is";

  // "-o" naming the workbook writes beside it and leaves it as it was.
  const auto before = fs::last_write_time(workbook);
  ASSERT_EQ(kExitDone, RunPdf({kWorkbook, "-o", workbook.string()}, &err)) << err;
  EXPECT_EQ(before, fs::last_write_time(workbook));
  EXPECT_TRUE(fs::exists(folder / "work.pdt.pdf"));

  std::ofstream(folder / "notes.pdf") << "not a PDF";
  EXPECT_EQ(kExitFailed, RunPdf({kWorkbook, "-o", (folder / "notes.pdf").string()}, &err));
  EXPECT_EQ(0u, err.find("lumbatec-cli pdf: ")) << err;
  EXPECT_NE(std::string::npos, err.find("PDFファイルではない")) << err;
  std::ifstream notes(folder / "notes.pdf");
  EXPECT_EQ("not a PDF", std::string(std::istreambuf_iterator<char>(notes), {}));
  fs::remove_all(folder);
}

// The program itself, started without XDG_RUNTIME_DIR and without a display.
TEST(CliPdf, QtsStartUpNotesStayOffTheErrorOutput) {
  const fs::path folder = fs::temp_directory_path() / "lumbatec_cli_pdf_quiet";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string command = "env -u XDG_RUNTIME_DIR -u DISPLAY -u QT_QPA_PLATFORM " +
                              std::string(LUMBATEC_CLI) + " pdf " + kWorkbook + " -o " +
                              (folder / "out.pdf").string() + " 2>" + (folder / "err").string();
  EXPECT_EQ(0, std::system(command.c_str()));
  std::ifstream err(folder / "err");
  EXPECT_EQ("", std::string(std::istreambuf_iterator<char>(err), {}));
  EXPECT_TRUE(fs::exists(folder / "out.pdf"));
  fs::remove_all(folder);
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
