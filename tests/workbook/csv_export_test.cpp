/*
 * Tests for CSV export of stored sets. MakeCsvText builds the text; MakeCsvBytes encodes it either
 * as UTF-8 prefixed by kBom or as code page 932; WriteCsvFile writes those bytes to disk. Header
 * and SampleLine build the expected header and one row by hand, so each test compares whole
 * outputs.
 */
#include "workbook/csv_export.h"

#include <gtest/gtest.h>

#include <locale>

#include "model/empty_value.h"
#include "workbook/parameter_file_columns.h"
#include "workbook_test_support.h"

namespace lumbatec {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The header has the input and landmark keys, 11 single results, then 4 groups times 12 joints,
// which gives 48 moment columns and 59 results in all. Every line ends in CR LF.
std::string Header() {
  std::string h = std::string(kInputColumnKeys) + std::string(kLandmarkColumnKeys);
  h += ",Fc,Fs,Fm,Fmab,Fcnk,Fmnk,Frc,ACGx,ACGWy,FcLim,FmLim";
  for (const char* group : {"Mom", "MomP", "MomMVC", "MomTTM"}) {
    for (const char* joint : {"Elbow", "ElbowL", "ElbowG", "Shoulder", "ShoulderL", "ShoulderG",
                              "L5S1", "Hip", "Knee", "Ankle", "Head", "Total"}) {
      h += std::string(",") + group + joint;
    }
  }
  return h + "\r\n";
}

// A set with a Japanese name holding a comma and quotes, a blank trunk angle, landmarks
// and three results in single precision.
StoredSet Sample() {
  StoredSet s;
  s.Name = "前屈,\"A\"";
  s.Numbers = {1, 30, 170, 65, 1, 0, -5, kEmptyMarker, 100, 130, 80, 25, 50.5, 70, 0, 100, 0, 2};
  s.FDirec = "L";
  s.Landmarks = {0.5, 0.25, 0.125, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  s.Results[0] = 3456.78f;
  s.Results[1] = -12.5f;
  s.Results[6] = 0.123f;
  return s;
}

// The name is quoted, with inner quotes doubled, because it holds a comma and quotes. The blank
// trunk angle becomes an empty cell after -5. The single results print as 3456.78 and 0.123, and
// the loop adds zeros for results 7 to 58 to match the header.
std::string SampleLine() {
  std::string line = "\"前屈,\"\"A\"\"\",1,30,170,65,1,0,-5,,100,130,80,25,50.5,70,0,100,0,2,L,"
                     "0.5,0.25,0.125,0,0,0,0,0,0,0,0,1,3456.78,-12.5,0,0,0,0,0.123";
  for (int i = 7; i < 59; ++i) line += ",0";
  return line + "\r\n";
}

TEST(CsvExport, HeaderIsTheWorkbooksEnglishKeysAndOneLinePerSet) {
  EXPECT_EQ(Header(), MakeCsvText({}));
  EXPECT_EQ(Header() + SampleLine() + SampleLine(), MakeCsvText({Sample(), Sample()}));
}

TEST(CsvExport, Utf8StartsWithAByteOrderMark) {
  const Result<std::string> bytes = MakeCsvBytes({Sample()}, CsvEncoding::Utf8Bom);
  ASSERT_TRUE(bytes.IsOk());
  EXPECT_EQ(std::string(kBom) + Header() + SampleLine(), bytes.Value());
}

TEST(CsvExport, CodePage932HasNoByteOrderMark) {
  const Result<std::string> bytes = MakeCsvBytes({Sample()}, CsvEncoding::Cp932);
  ASSERT_TRUE(bytes.IsOk());
  EXPECT_EQ(test::Cp932(Header() + SampleLine()), bytes.Value());
  // The encoded text must not begin with the three bytes of kBom.
  EXPECT_NE(0, bytes.Value().compare(0, 3, kBom));
}

TEST(CsvExport, CodePage932RefusesANameItCannotHold) {
  // A character outside code page 932 makes that encoding fail with a message, while UTF-8 accepts
  // the same set.
  StoredSet s = Sample();
  s.Name = "姿勢🙂";
  const Result<std::string> bytes = MakeCsvBytes({s}, CsvEncoding::Cp932);
  EXPECT_FALSE(bytes.IsOk());
  EXPECT_FALSE(bytes.Message().empty());
  EXPECT_TRUE(MakeCsvBytes({s}, CsvEncoding::Utf8Bom).IsOk());
}

// A result beyond single precision is stored as infinite: no number a spreadsheet reads.
TEST(CsvExport, AnInfiniteResultIsAnEmptyCell) {
  StoredSet s = Sample();
  // Result 1 becomes infinite, leaving an empty cell between 3456.78 and the next 0.
  s.Results[1] = std::numeric_limits<float>::infinity();
  EXPECT_NE(std::string::npos, MakeCsvText({s}).find(",3456.78,,0,"));
}

// Numbers carry a full stop even when the program runs under a locale with a decimal comma.
TEST(CsvExport, DecimalPointWhateverTheLocale) {
  struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // Installs a comma-decimal global locale and restores the former one before comparing, so a
  // failed expectation cannot leave it in place.
  const std::locale before = std::locale::global(std::locale(std::locale(), new CommaPoint));
  const std::string text = MakeCsvText({Sample()});
  std::locale::global(before);
  EXPECT_EQ(Header() + SampleLine(), text);
}

// The old content moves to sets.csv.bak and the new bytes replace sets.csv.
TEST(CsvExport, WritingKeepsTheFormerFileAsBackup) {
  test::ScratchFolder folder;
  const auto path = folder / "sets.csv";
  test::PutFile(path, "old");
  ASSERT_TRUE(WriteCsvFile(path, {Sample()}, CsvEncoding::Utf8Bom).IsOk());
  EXPECT_EQ(std::string(kBom) + Header() + SampleLine(), test::FileBytes(path));
  EXPECT_EQ("old", test::FileBytes(folder / "sets.csv.bak"));
}

}  // namespace
}  // namespace lumbatec
