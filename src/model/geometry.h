// Plane geometry of the sagittal frame: points and angle conversions in degrees.
#pragma once

#include <cmath>

namespace lumbatec {

inline const double kPi = 4.0 * std::atan(1.0);
inline constexpr double kGravity = 9.8;  // m/s^2, also the factor from kgf to N

struct Point {
  double x = 0;
  double y = 0;
};

inline double Rad(double degrees) { return degrees / 180.0 * kPi; }
inline double Deg(double radians) { return radians * 180.0 / kPi; }
inline double SinDeg(double degrees) { return std::sin(Rad(degrees)); }
inline double CosDeg(double degrees) { return std::cos(Rad(degrees)); }

// Arc sine in degrees as arctan(s / sqrt(1 - s^2)); s must lie strictly inside (-1, 1).
inline double ArcSinDeg(double s) { return Deg(std::atan(s / std::sqrt(1.0 - s * s))); }
// Arc cosine in degrees as arctan(-c / sqrt(1 - c^2)) + 2 arctan(1); c strictly inside (-1, 1).
inline double ArcCosDeg(double c) {
  return Deg(std::atan(-c / std::sqrt(1.0 - c * c)) + 2.0 * std::atan(1.0));
}

inline double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// a + k * (dx, dy)
inline Point Along(Point a, double k, double dx, double dy) { return {a.x + k * dx, a.y + k * dy}; }

}  // namespace lumbatec
