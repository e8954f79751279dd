// Any finite numbers in the boxes must let the model, the searches and the back-strength
// test finish without undefined behaviour (this suite also runs under the sanitizers).
#include "model/refresh_fm_lim.h"
#include "model/run_model.h"
#include "model/searches.h"
#include "model_test_support.h"

namespace lumbatec {
namespace {

// The values cover huge, tiny and subnormal-range magnitudes, negative zero, and an angle just
// short of a full turn.
constexpr const char* kExtremes[] = {"1e300", "-1e300", "-0", "1e-300", "-1e-300",
                                     "5000",  "-5000", "0",  "0.000001", "359.9999"};

TEST(Robustness, ExtremeNumbersInAnyBoxFinish) {
  for (int f = 0; f < kFieldCount; ++f) {
    for (const char* value : kExtremes) {
      InputForm form;
      form.text[f] = value;
      ModelState m;
      // Values that ReadInputs rejects are skipped; only accepted input must get through the
      // refresh.
      if (!ReadInputs(form, m).Valid()) continue;
      ASSERT_TRUE(RefreshFmLim(form, m).Valid());  // runs the model and the ankle search
      // After the refresh, previous must hold the same trunk angle as working.
      EXPECT_EQ(m.working.T, m.previous.T) << f << " " << value;
    }
  }
}

TEST(Robustness, SearchesFinishWithinTheirBounds) {
  for (const char* value : kExtremes) {
    InputForm form;
    form.cmbGP2.index = 1;
    // Height, weight, load and load distance all get the value at once, with one hand on a
    // support.
    for (Field f : {Field::Ht, Field::Bw, Field::Lw, Field::Ld}) form.Text(f) = value;
    ModelState m;
    if (!ReadInputs(form, m).Valid()) continue;
    RunModel(m);
    CopyInputFields(m.working, m.previous);
    BalanceByKneeAndAnkle(m, 0.1);
    BalanceByAnkle(m, -0.1);
    // The ankle searches must keep V within [-45, 135] and the reach search T within the same
    // range. TrunkForHeight, given ±1e300 coefficients, must keep T within [-180, 180].
    EXPECT_GE(m.working.V, -45) << value;
    EXPECT_LE(m.working.V, 135) << value;
    TrunkForReach(m, 0.5);
    EXPECT_GE(m.working.T, -45) << value;
    EXPECT_LE(m.working.T, 135) << value;
    TrunkForHeight(m, 1e300, -1e300, 1);
    EXPECT_GE(m.working.T, -180) << value;
    EXPECT_LE(m.working.T, 180) << value;
  }
}

TEST(Robustness, EveryBoxExtremeAtOnce) {
  for (const char* value : kExtremes) {
    for (bool standing : {true, false}) {
      InputForm form;
      form.standing = standing;
      // The back rest is checked only when sitting, because standing disables it.
      form.chkBackRest.checked = !standing;
      for (int f = 0; f < kFieldCount; ++f) form.text[f] = value;
      ModelState m;
      if (!ReadInputs(form, m).Valid()) continue;
      ASSERT_TRUE(RefreshFmLim(form, m).Valid());
      EXPECT_EQ(m.working.Lmax, m.previous.Lmax) << value;
    }
  }
}

}  // namespace
}  // namespace lumbatec
