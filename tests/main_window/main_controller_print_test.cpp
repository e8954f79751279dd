/*
 * Tests printing and PDF export on the shared Window fixture, whose fake view records printed
 * documents as pages of operations, PDF paths, messages and questions. OnPrint recalculates from
 * the form first: invalid inputs print nothing, and valid ones print the refreshed results with a
 * header naming the set, the workbook file and the date from ReportDate. OnExportPdf takes its
 * path from a save dialog, adds .pdf and asks before replacing a file.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <variant>

#include "main_window/report_header.h"
#include "main_window_fixture.h"

namespace lumbatec {
namespace {

// A blank Bw fails validation: nothing prints, no message is shown and the report is cleared.
TEST(Print, InvalidInputsPrintNothing) {
  Window w;
  w.s.form.Text(Field::Bw) = "";
  w.controller.OnPrint();
  EXPECT_TRUE(w.view.printed.empty());
  EXPECT_TRUE(w.view.messages.empty());
  EXPECT_EQ("", w.s.results.txtRst);
}

// The form's T of 55 reaches the model before printing, and the output runs to two pages or more
// with a positive force limit.
TEST(Print, PrintsTheRecalculatedSetWithItsLimit) {
  Window w;
  w.s.form.Text(Field::T) = "55";
  w.controller.OnPrint();
  ASSERT_EQ(1u, w.view.printed.size());
  EXPECT_GE(w.view.printed[0].PageCount(), 2);
  EXPECT_EQ(55, w.s.model.working.T);
  EXPECT_GT(w.s.model.FmLim, 0);
  EXPECT_NE("", w.s.results.txtRst);
}

// The header line under the title: the set as the name box names it, the workbook's file
// name (untitled: "無題.pdt") and the day of printing.
TEST(Print, HeaderNamesTheShownSetTheWorkbookAndToday) {
  struct Case {
    std::string filePath;
    std::string fileName;
  };
  // An empty path prints as the untitled name; otherwise only the file name of the path is
  // printed.
  const Case cases[] = {{"", "無題.pdt"}, {"/tmp/作業/台車.pdt", "台車.pdt"}};
  for (const Case& c : cases) {
    Window w;
    w.s.filePath = c.filePath;
    w.s.cmbPName.text = "直立で台車を押す";
    // The date is taken before and after printing, so the check holds even across midnight.
    const std::string before = ReportDate(std::time(nullptr));
    w.controller.OnPrint();
    const std::string after = ReportDate(std::time(nullptr));
    ASSERT_EQ(1u, w.view.printed.size());
    // The header's lines follow the title, before the figure; they wrap between pieces.
    std::string header;
    const std::vector<PageOp>& ops = w.view.printed[0].ops;
    // Operation 0 is the title. The header is the run of text operations after it, joined with the
    // full-width space at which it wraps.
    for (size_t i = 1; i < ops.size() && std::holds_alternative<PageText>(ops[i]); ++i) {
      header += (header.empty() ? "" : "　") + std::get<PageText>(ops[i]).text;
    }
    EXPECT_TRUE(header.starts_with("パラメータ名：直立で台車を押す　ファイル：" + c.fileName + "　印刷日："))
        << header;
    EXPECT_TRUE(header.find("印刷日：" + before) != std::string::npos ||
                header.find("印刷日：" + after) != std::string::npos)
        << header;
  }
}

TEST(Print, DateReadsYearMonthDayInLocalTime) {
  std::tm day{};
  day.tm_year = 2024 - 1900;
  // tm_mon is 0-based, so 4 is May. Noon and tm_isdst -1 let mktime settle daylight saving without
  // moving the day.
  day.tm_mon = 4;
  day.tm_mday = 1;
  day.tm_hour = 12;
  day.tm_isdst = -1;
  EXPECT_EQ("2024/05/01", ReportDate(std::mktime(&day)));
}

TEST(Print, APrinterFailureIsReported) {
  Window w;
  // The view's failure text is shown as the message, and the results are shown again afterwards.
  w.view.printFailure = "プリンタに接続できません";
  w.controller.OnPrint();
  ASSERT_EQ(1u, w.view.messages.size());
  EXPECT_EQ("プリンタに接続できません", w.view.messages[0].text);
  EXPECT_NE("", w.s.results.txtRst);  // the window shows the results again
}

TEST(ExportPdf, AppendsTheExtensionAndAsksBeforeReplacing) {
  Window w;
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::string path = (folder / "lumbatec_export_test").string();
  // Removes any file left by an earlier run, so the first export asks nothing.
  std::filesystem::remove(path + ".pdf");
  w.view.savePaths = {path};
  w.controller.OnExportPdf();
  ASSERT_EQ(1u, w.view.pdfPaths.size());
  EXPECT_EQ(path + ".pdf", w.view.pdfPaths[0]);
  EXPECT_TRUE(w.view.questions.empty());

  // An existing file is asked about, with No as the default. Declining exports nothing, and the
  // later call, finding no queued path, cancels the dialog.
  std::ofstream(path + ".pdf") << "old";
  w.view.savePaths = {path + ".pdf"};
  w.view.answers = {false};
  w.controller.OnExportPdf();
  EXPECT_EQ(1u, w.view.pdfPaths.size());
  EXPECT_TRUE(w.view.questions.back().defaultNo);
  std::filesystem::remove(path + ".pdf");

  w.controller.OnExportPdf();  // cancelled dialog
  EXPECT_EQ(1u, w.view.pdfPaths.size());
}

}  // namespace
}  // namespace lumbatec
