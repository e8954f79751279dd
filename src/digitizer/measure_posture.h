// MeasurePosture: the posture angles and the load position that a landmark frame shows,
// corrected for a camera that does not look exactly from the side and scaled to metres by
// the body height.
#pragma once

#include <string>
#include <string_view>

#include "digitizer/posture_frame.h"
#include "model/parameter_set.h"

namespace lumbatec {

// Direction of the vector (dx, dy), dy measured upward, in degrees counter-clockwise from
// +x, 0 up to 360; components below 0.001 count as 0.
double DirectionAngle(double dx, double dy);
// Angle in degrees between sides a and b of a triangle whose third side is c; 0 or 180
// where the triangle degenerates.
double IncludedAngle(double a, double b, double c);

inline constexpr double kSideViewAngle = 90;
// The camera angle of the digitizer's box: its number in single precision; an empty text,
// a text that is not a number, and angles below 10 or above 170 give 90.
float CameraAngleFromText(std::string_view text);
// The angle measurement uses: below 10 or above 170 gives 90.
float UsableCameraAngle(float degrees);

// What a frame measures: the values MeasurePosture puts into the working set.
struct MeasuredPosture {
  double Nk = 0;  // degrees, neck angle, rounded to 0.1
  double T = 0;   // degrees, trunk inclination, rounded to 0.1
  double Rh = 0;  // degrees, angle at the trochanter, rounded to 0.1
  double K = 0;   // degrees, knee angle, rounded to 0.1
  double V = 0;   // degrees, ankle angle, rounded to 0.1
  double Ld = 0;  // m, horizontal distance trochanter to load, rounded to 0.001
  double Lh = 0;  // m, height of the load above the floor, rounded to 0.001
  float cameraAngle = kSideViewAngle;  // degrees, the angle used
};

struct Measurement {
  bool ok = false;
  MeasuredPosture posture;  // when ok
  std::string message;      // why not, otherwise
};

// Measures the frame for the facing, the camera angle (as UsableCameraAngle gives it) and
// the body height Ht in metres. A frame whose body segments all have zero length, or a
// height that is not a positive number, cannot be measured.
Measurement MeasurePosture(const PostureFrame& frame, Facing facing, float cameraAngle, double Ht);

// Writes the measured angles, Ld and Lh into the set; nothing else of it changes.
void PutMeasuredPosture(const MeasuredPosture& posture, ParameterSet& set);

}  // namespace lumbatec
