// The words the result text chooses from a value: joint directions, holding times,
// the posture, the ground contacts and the direction of the load force.
#pragma once

#include <string>
#include <string_view>

#include "presentation/result_text_medium.h"

namespace lumbatec {

// Neck, elbow, shoulder and knee: " (屈曲)" for a moment >= 0, else " (伸展)".
std::string_view FlexionWord(double moment);
// L5/S1 and hip: " (伸展)" for a moment >= 0, else " (屈曲)".
std::string_view ExtensionWord(double moment);
// Ankle: " (底屈)" for a moment >= 0, else " (背屈)".
std::string_view PlantarWord(double moment);

// A holding time in minutes: "20分以上" from 20 on, else the time with one decimal and "分"
// (19.96 is "20.0分": the test is on the unrounded time).
std::string HoldingTimeText(double minutes);

// "男性" for sex 1, else "女性".
std::string_view SexWord(double sex);
// "立位" when standing; when sitting "座位", with "(背もたれあり・使用中)" or
// "(背もたれあり・未使用)" after it when the back rest is used (backRest 1), depending on
// whether it bears load. Paper closes the unused back rest's bracket in full width.
std::string_view PostureWords(double stnd, double backRest, bool backRestBearsLoad,
                              Medium medium = Medium::Screen);
// "両足" for 0, "両膝" for 1, nothing for any other code.
std::string_view FirstContactName(double gPoint1);
// "(なし)", "片手", "両手", "片肘", "両肘", "肩や胸", "腰や腹", "膝" for codes 0 to 7
// (the report says "膝" where the selection list says "両膝"); nothing for other codes.
std::string_view SecondContactName(double gPoint2);
// Only for a second contact (code > 0): "(使用中)" when it bears load, else "(未使用)".
std::string_view UseWord(double gPoint2, bool inUse);
// The direction of the load force La (degrees): "(保持または引き上げ）" when |La| < 1,
// "(押し付け）" when |La| > 179, else "(押す）" for a negative La and "(引く）" otherwise.
// Paper prints the word without its brackets ("押す").
std::string_view DirectionWord(double la, Medium medium = Medium::Screen);

}  // namespace lumbatec
