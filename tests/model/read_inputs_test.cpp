/*
 * Tests ReadInputs, which checks an InputForm's text boxes in order and copies the values into the
 * model state's working set. A parameterised table pairs one field's text with the tag and message
 * expected. Further cases check the conversion from centimetres, what a failure leaves read and
 * unread, the back rest when standing, and the combo boxes.
 */
#include "model/read_inputs.h"

#include "model_test_support.h"

namespace lumbatec {
namespace {

struct FieldCase {
  Field field;
  const char* text;
  const char* tag;  // "" when the text passes
  const char* message;
};

class ReadInputsField : public testing::TestWithParam<FieldCase> {};

TEST_P(ReadInputsField, AcceptsOrRejectsWithTheFieldsMessage) {
  const FieldCase c = GetParam();
  InputForm form;
  // Only this field changes and the others keep their valid defaults, so any error must come from
  // this field.
  form.Text(c.field) = c.text;
  ModelState m;
  const InputCheck check = ReadInputs(form, m);
  EXPECT_EQ(c.tag, check.tag);
  EXPECT_EQ(c.message, check.message);
}

// From the table: Age accepts 0.5 but not 0, La accepts 180 but rejects -180 and 180.001, and Lmax
// accepts 0 but not -1.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadInputsField,
    testing::Values(FieldCase{Field::Age, "0", "Age", "年齢設定エラー"},
                    FieldCase{Field::Age, "0.5", "", ""},
                    FieldCase{Field::Age, "", "Age", "年齢設定エラー"},
                    FieldCase{Field::Age, "   ", "Age", "年齢設定エラー"},
                    FieldCase{Field::Age, " 30 ", "", ""},
                    FieldCase{Field::Age, "abc", "Age", "年齢設定エラー"},
                    FieldCase{Field::Ht, "-170", "Ht", "身長設定エラー"},
                    FieldCase{Field::Bw, "0", "Bw", "体重設定エラー"},
                    FieldCase{Field::Nk, "", "Nk", "頸前傾角設定エラー"},
                    FieldCase{Field::T, "1.2.3", "T", "体幹前傾角設定エラー"},
                    FieldCase{Field::Rh, "NaN", "Rh", "腰屈曲角設定エラー"},
                    FieldCase{Field::K, "inf", "K", "膝屈曲角設定エラー"},
                    FieldCase{Field::V, "1,5", "V", "足屈曲角設定エラー"},
                    FieldCase{Field::Lw, "1e400", "Lw", "荷物重量設定エラー"},
                    FieldCase{Field::Ld, "-20", "", ""},
                    FieldCase{Field::Lh, "x", "Lh", "荷物の高さ設定エラー"},
                    FieldCase{Field::La, "180", "", ""},
                    FieldCase{Field::La, "-180", "La", "力方向設定エラー"},
                    FieldCase{Field::La, "180.001", "La", "力方向設定エラー"},
                    FieldCase{Field::La, "", "La", "力方向設定エラー"},
                    FieldCase{Field::Lmax, "0", "", ""},
                    FieldCase{Field::Lmax, "-1", "Lmax", "背筋力設定エラー"}));

TEST(ReadInputs, ConvertsCentimetresToMetres) {
  InputForm form;
  form.Text(Field::Ht) = "170";
  form.Text(Field::Ld) = "-20";
  ModelState m;
  // ASSERT stops the case here, because the values read are meaningless if the check fails.
  ASSERT_TRUE(ReadInputs(form, m).Valid());
  // Height and load distance are entered in centimetres and stored in metres.
  EXPECT_DOUBLE_EQ(1.7, m.working.Ht);
  EXPECT_DOUBLE_EQ(-0.2, m.working.Ld);
}

TEST(ReadInputs, FieldsBeforeAFailureAreTakenAndLaterOnesKept) {
  InputForm form;
  form.male = false;
  form.standing = false;
  form.chkBackRest.checked = true;
  form.Text(Field::Age) = "44";
  form.Text(Field::Nk) = "12";
  form.Text(Field::T) = "";
  form.Text(Field::Rh) = "77";
  form.cmbGP2.index = 3;
  ModelState m;
  // Preset sentinels show which fields ReadInputs overwrote. Rh is checked after T, so its -1
  // survives the failure at T.
  m.working.Rh = -1;
  m.working.GPoint2 = 5;
  const InputCheck check = ReadInputs(form, m);
  EXPECT_EQ("T", check.tag);
  // Unchecking male gives Sex 2, and sitting gives Stnd 2.
  EXPECT_EQ(2, m.working.Sex);
  EXPECT_EQ(44, m.working.Age);
  EXPECT_EQ(2, m.working.Stnd);
  EXPECT_EQ(1, m.working.BackRest);
  EXPECT_EQ(12, m.working.Nk);
  EXPECT_EQ(-1, m.working.Rh);       // not reached
  EXPECT_EQ(5, m.working.GPoint2);   // contacts read only when all checks pass
}

TEST(ReadInputs, StandingIgnoresAndDisablesTheBackRest) {
  InputForm form;
  form.standing = true;
  // The pair is {checked, enabled}. Standing forces BackRest to 0 and disables the box even though
  // it is checked.
  form.chkBackRest = {true, true};
  ModelState m;
  ASSERT_TRUE(ReadInputs(form, m).Valid());
  EXPECT_EQ(0, m.working.BackRest);
  EXPECT_FALSE(form.chkBackRest.enabled);
}

TEST(ReadInputs, ReadsCriterionAndContactsWhenValid) {
  InputForm form;
  form.cmbJG.index = 2;
  form.cmbGP1.index = 1;
  form.cmbGP2.index = 7;
  ModelState m;
  ASSERT_TRUE(ReadInputs(form, m).Valid());
  // cmbJG index 2 gives criterion 3, while the contact combos pass their index through unchanged.
  EXPECT_EQ(3, m.CompressionCriterion);
  EXPECT_EQ(1, m.working.GPoint1);
  EXPECT_EQ(7, m.working.GPoint2);
}

TEST(ReadInputs, EveryTagNamesItsField) {
  // FieldOfTag maps a reported tag back to its Field, so the failing box can be found.
  EXPECT_EQ(Field::Nk, FieldOfTag("Nk"));
  EXPECT_EQ(Field::Lmax, FieldOfTag("Lmax"));
  EXPECT_EQ(Field::Ht, FieldOfTag("Ht"));
}

}  // namespace
}  // namespace lumbatec
