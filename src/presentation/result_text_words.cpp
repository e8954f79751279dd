/*
 * Maps model codes and values to the report's fixed words. Each code is a double compared exactly,
 * so a value between two codes matches none and gets the fallback word.
 */
#include "presentation/result_text_words.h"

#include <cmath>

#include "presentation/number_format.h"

namespace lumbatec {

std::string_view FlexionWord(double moment) { return moment >= 0 ? " (屈曲)" : " (伸展)"; }

std::string_view ExtensionWord(double moment) { return moment >= 0 ? " (伸展)" : " (屈曲)"; }

std::string_view PlantarWord(double moment) { return moment >= 0 ? " (底屈)" : " (背屈)"; }

std::string HoldingTimeText(double minutes) {
  if (minutes >= 20) return "20分以上";
  return FormatFixed(minutes, 1) + "分";
}

std::string_view SexWord(double sex) { return sex == 1 ? "男性" : "女性"; }

std::string_view PostureWords(double stnd, double backRest, bool backRestBearsLoad, Medium medium) {
  if (stnd == 1) return "立位";
  if (backRest != 1) return "座位";
  if (backRestBearsLoad) return "座位(背もたれあり・使用中)";
  return medium == Medium::Screen ? "座位(背もたれあり・未使用)" : "座位(背もたれあり・未使用）";
}

std::string_view FirstContactName(double gPoint1) {
  if (gPoint1 == 0) return "両足";
  if (gPoint1 == 1) return "両膝";
  return "";
}

std::string_view SecondContactName(double gPoint2) {
  static constexpr std::string_view kNames[] = {"(なし)", "片手",   "両手",   "片肘",
                                                "両肘",   "肩や胸", "腰や腹", "膝"};
  for (int code = 0; code < 8; ++code) {
    if (gPoint2 == code) return kNames[code];
  }
  return "";
}

std::string_view UseWord(double gPoint2, bool inUse) {
  // The negated test also gives the empty string for a NaN code.
  if (!(gPoint2 > 0)) return "";
  return inUse ? "(使用中)" : "(未使用)";
}

std::string_view DirectionWord(double la, Medium medium) {
  std::string_view word = la < 0 ? "(押す）" : "(引く）";
  // The two magnitude tests override the sign word, and the later one wins: La 0.5 gives
  // "(保持または引き上げ）", La -180 gives "(押し付け）" and La -30 gives "(押す）".
  if (std::fabs(la) < 1) word = "(保持または引き上げ）";
  if (std::fabs(la) > 179) word = "(押し付け）";
  if (medium == Medium::Paper) {  // the word inside the brackets
    // Each bracket's own byte length is removed, because the full-width closing bracket can take
    // more than one byte.
    word.remove_prefix(std::string_view("(").size());
    word.remove_suffix(std::string_view("）").size());
  }
  return word;
}

}  // namespace lumbatec
