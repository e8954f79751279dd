/*
 * Tests the PDF report file helpers. WithPdfExtension adds ".pdf" unless the name already ends in
 * it, in any letter case. WritePdfFile replaces an existing PDF, keeps the previous one as a
 * backup and leaves no temporary file behind. It refuses a file that does not start like a PDF, a
 * folder, or a path in a missing folder.
 */
#include "workbook/pdf_file.h"

#include <gtest/gtest.h>

#include "workbook_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::PutFile;
using test::ScratchFolder;

TEST(PdfFile, TheNameGetsItsExtensionUnlessItHasIt) {
  // A bare ".pdf" already counts as having the extension; "pdf" without the dot does not.
  const std::pair<const char*, const char*> cases[] = {
      {"out", "out.pdf"},          {"out.pdf", "out.pdf"}, {"OUT.PDF", "OUT.PDF"},
      {"work.pdt", "work.pdt.pdf"}, {".pdf", ".pdf"},       {"pdf", "pdf.pdf"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(expected, WithPdfExtension(name)) << name;
}

TEST(PdfFile, APdfIsReplacedKeepingItsBackupAndAnythingElseIsLeftAlone) {
  ScratchFolder folder;
  ASSERT_TRUE(WritePdfFile(folder / "report.pdf", "%PDF-1 first").IsOk());
  ASSERT_TRUE(WritePdfFile(folder / "report.pdf", "%PDF-1 second").IsOk());
  EXPECT_EQ("%PDF-1 second", FileBytes(folder / "report.pdf"));
  EXPECT_EQ("%PDF-1 first", FileBytes(folder / "report.pdf.bak"));
  EXPECT_FALSE(fs::exists(folder / "report.pdf.tmp"));

  // A file shorter than the PDF header is refused too, and each refused file keeps its old bytes.
  const std::pair<const char*, const char*> refused[] = {
      {"notes.pdf", "はPDFファイルではないため"},
      {"short.pdf", "はPDFファイルではないため"},
  };
  PutFile(folder / "notes.pdf", "Lumbatec2.5\r\n");
  PutFile(folder / "short.pdf", "%PD");
  fs::create_directory(folder / "folder.pdf");
  for (const auto& [name, message] : refused) {
    const std::string before = FileBytes(folder / name);
    const Status status = WritePdfFile(folder / name, "%PDF-1 new");
    EXPECT_FALSE(status.IsOk()) << name;
    EXPECT_NE(std::string::npos, status.Message().find(message)) << status.Message();
    EXPECT_EQ(before, FileBytes(folder / name));
  }
  EXPECT_FALSE(WritePdfFile(folder / "folder.pdf", "%PDF-1 new").IsOk());
  EXPECT_TRUE(fs::is_directory(folder / "folder.pdf"));
  EXPECT_FALSE(WritePdfFile(folder / "missing" / "report.pdf", "%PDF-1 new").IsOk());
}

}  // namespace
}  // namespace lumbatec
