/*
 * Tests the pdf subcommand against a stored workbook. The checks cover writing a report for a
 * chosen set, how the output name gets its extension and backup, refusal to overwrite something
 * that is not a PDF, and the absence of stray output both on error and when the real program
 * starts without a usable display. RunPdf runs the command in-process and hands back its status,
 * with the error text when asked. Each test works in its own test::ScratchFolder, so leftover
 * files show up as a non-empty folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/cli/cli_args.h"
#include "app/cli/pdf_command.h"
#include "cli_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

// Built from the LUMBATEC_TEST_DATA macro, so the tests find the workbook wherever the test data
// folder is.
const std::string kWorkbook = std::string(LUMBATEC_TEST_DATA) + "/workbook/inputs_only.pdt";

// The status of the pdf subcommand; what it wrote to its error output goes to err.
int RunPdf(const std::vector<std::string>& args, std::string* err = nullptr) {
  const test::CliRun run = test::RunCli(RunPdfCommand, args);
  if (err) *err = run.err;
  return run.status;
}

TEST(CliPdf, WritesTheReportOfTheChosenSet) {
  const test::ScratchFolder folder;
  const fs::path pdf = folder / "report.pdf";
  std::string err;
  ASSERT_EQ(kExitDone, RunPdf({kWorkbook, "--set", "2", "-o", pdf.string()}, &err)) << err;
  std::ifstream in(pdf, std::ios::binary);
  // Every PDF starts with the five bytes "%PDF-", so reading only these is enough to tell a report
  // was written.
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ("%PDF-", head);
}

TEST(CliPdf, TheOutputGetsItsExtensionAndOnlyAPdfIsReplaced) {
  const test::ScratchFolder folder;
  const fs::path workbook = folder / "work.pdt";
  fs::copy_file(kWorkbook, workbook);
  std::string err;
  // A name without an extension gets ".pdf" added.
  ASSERT_EQ(kExitDone, RunPdf({kWorkbook, "-o", (folder / "report").string()}, &err)) << err;
  EXPECT_TRUE(fs::exists(folder / "report.pdf"));
  // The second run finds report.pdf already present and keeps the old file as report.pdf.bak.
  ASSERT_EQ(kExitDone, RunPdf({kWorkbook, "-o", (folder / "report").string()}, &err)) << err;
  EXPECT_TRUE(fs::exists(folder / "report.pdf.bak")) << "named as the workbook's backup is";

  // The report of work.pdt beside it keeps a backup of its own, never the workbook's.
  std::ofstream(folder / "work.bak") << "the workbook's backup";
  // The second of the two runs replaces work.pdf. Its backup must be work.pdf.bak, so the work.bak
  // written just before, which is named like the workbook's own backup, must still hold its text
  // afterwards.
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(kExitDone, RunPdf({kWorkbook, "-o", (folder / "work").string()}, &err)) << err;
  EXPECT_TRUE(fs::exists(folder / "work.pdf.bak"));
  std::ifstream backup(folder / "work.bak");
  EXPECT_EQ("the workbook's backup", std::string(std::istreambuf_iterator<char>(backup), {}));

  // "-o" naming the workbook writes beside it and leaves it as it was.
  const auto before = fs::last_write_time(workbook);
  ASSERT_EQ(kExitDone, RunPdf({kWorkbook, "-o", workbook.string()}, &err)) << err;
  EXPECT_EQ(before, fs::last_write_time(workbook));
  EXPECT_TRUE(fs::exists(folder / "work.pdt.pdf"));

  // A .pdf file whose content lacks the PDF header is refused with kExitFailed, and its content
  // stays as it was.
  std::ofstream(folder / "notes.pdf") << "not a PDF";
  EXPECT_EQ(kExitFailed, RunPdf({kWorkbook, "-o", (folder / "notes.pdf").string()}, &err));
  EXPECT_EQ(0u, err.find("lumbatec-cli pdf: ")) << err;
  EXPECT_NE(std::string::npos, err.find("PDFファイルではない")) << err;
  std::ifstream notes(folder / "notes.pdf");
  EXPECT_EQ("not a PDF", std::string(std::istreambuf_iterator<char>(notes), {}));
}

// The program itself, started without XDG_RUNTIME_DIR, without a display and with a display
// that cannot be reached: the command needs none.
TEST(CliPdf, QtsStartUpNotesStayOffTheErrorOutput) {
  const test::ScratchFolder folder;
  for (const char* display : {"-u DISPLAY", "DISPLAY=:97"}) {
    fs::remove(folder / "out.pdf");
    // The command line unsets XDG_RUNTIME_DIR and QT_QPA_PLATFORM, applies the DISPLAY variant,
    // and sends the error output to a file. That file must end up empty.
    const std::string command = "env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM " +
                                std::string(display) + " " + std::string(LUMBATEC_CLI) + " pdf " +
                                kWorkbook + " -o " + (folder / "out.pdf").string() + " 2>" +
                                (folder / "err").string();
    // std::system returns 0 only when the shell ran and the program exited with status 0.
    EXPECT_EQ(0, std::system(command.c_str())) << display;
    std::ifstream err(folder / "err");
    EXPECT_EQ("", std::string(std::istreambuf_iterator<char>(err), {})) << display;
    EXPECT_TRUE(fs::exists(folder / "out.pdf")) << display;
  }
}

TEST(CliPdf, NothingIsWrittenOnError) {
  const test::ScratchFolder folder;
  const fs::path pdf = folder / "missing.pdf";
  // Without "-o" the call is a usage error.
  EXPECT_EQ(kExitUsage, RunPdf({kWorkbook}));
  EXPECT_EQ(kExitFailed, RunPdf({kWorkbook, "--set", "9", "-o", pdf.string()}));
  EXPECT_EQ(kExitFailed, RunPdf({"/nonexistent.pdt", "-o", pdf.string()}));
  EXPECT_FALSE(fs::exists(pdf));
  std::string err;
  // The trailing slash names the folder itself. The message is checked in full, including its
  // final newline.
  EXPECT_EQ(kExitFailed, RunPdf({kWorkbook, "-o", folder.Path().string() + "/"}, &err));
  EXPECT_EQ("lumbatec-cli pdf: 「" + folder.Path().string() +
                "/」はフォルダーです。ファイルを指定してください。\n",
            err);
  // An empty folder proves that no report, partial file or backup was left by any of the failed
  // runs.
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
}  // namespace lumbatec
