#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "main_window_fixture.h"

namespace lumbatec {
namespace {

TEST(Print, InvalidInputsPrintNothing) {
  Window w;
  w.s.form.Text(Field::Bw) = "";
  w.controller.OnPrint();
  EXPECT_TRUE(w.view.printed.empty());
  EXPECT_TRUE(w.view.messages.empty());
  EXPECT_EQ("", w.s.results.txtRst);
}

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

TEST(Print, APrinterFailureIsReported) {
  Window w;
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
  std::filesystem::remove(path + ".pdf");
  w.view.savePaths = {path};
  w.controller.OnExportPdf();
  ASSERT_EQ(1u, w.view.pdfPaths.size());
  EXPECT_EQ(path + ".pdf", w.view.pdfPaths[0]);
  EXPECT_TRUE(w.view.questions.empty());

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
