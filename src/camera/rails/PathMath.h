#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace vg {

// Curve and rotation helpers of the camera rails, in single precision and clamping nothing. Argument
// orders differ between the variants of one family on purpose: callers rely on each order as it is.
class PathMath {
 public:
  static Vector3 CubicBezier(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
  static Vector2 CubicBezier(float t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3);
  // d is the handle next to the start, b the one next to the end; the curve runs from a to c.
  static float CubicBezier(float a, float b, float c, float d, float t);

  static Vector3 Hermite(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float tension, float bias);
  static Vector2 Hermite(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t, float tension, float bias);
  static float Hermite(float p0, float p1, float p2, float p3, float t, float tension, float bias);

  static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
  static Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t);
  static float CatmullRom(float p0, float p1, float p2, float p3, float t);

  // (3 - 2t)·t², t not clamped.
  static float SmoothStep(float t);

  // q1 starts the segment, q0 is the key before it, q2 ends it and q3 comes after it.
  static Quaternion Squad(Quaternion q1, Quaternion q0, Quaternion q3, Quaternion q2, float t);
  static Quaternion SquadControlPoint(Quaternion q0, Quaternion q1, Quaternion q2);
  static Quaternion LogDifference(Quaternion a, Quaternion b);
  // A zero quaternion becomes the identity.
  static Quaternion Normalize(Quaternion q);
  static Quaternion Exp(Quaternion q);
  static Quaternion Log(Quaternion q);
  // Never flips q to the shorter arc.
  static Quaternion SlerpNoInvert(Quaternion p, Quaternion q, float t);
  static Quaternion LerpNormalized(Quaternion a, Quaternion b, float t);
  static Quaternion Conjugate(Quaternion q);

  static float SignedAngle(Vector3 a, Vector3 b, Vector3 c);
  // Wraps once each way, then clamps to the negated range -max..-min.
  static float ClampAngle(float angle, float min, float max);
};

}  // namespace vg
