#include "camera/rails/PathMath.h"

#include <cmath>

#include "platform/core/Core.h"

namespace vg {
namespace {

template <class P>
P BezierOf(float t, P p0, P p1, P p2, P p3) {
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

template <class P>
P CatmullRomOf(P p0, P p1, P p2, P p3, float t) {
  return p1 + t * (-0.5f * p0 + 0.5f * p2) + t * t * (p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3) +
         t * t * t * (-0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3);
}

template <class P>
P HermiteOf(P p0, P p1, P p2, P p3, float t, float tension, float bias) {
  const P m0 = (p1 - p0) * (1.0f + bias) * (1.0f - tension) / 2.0f +
               (p2 - p1) * (1.0f - bias) * (1.0f - tension) / 2.0f;
  const P m1 = (p2 - p1) * (1.0f + bias) * (1.0f - tension) / 2.0f +
               (p3 - p2) * (1.0f - bias) * (1.0f - tension) / 2.0f;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2.0f * t3 - 3.0f * t2 + 1.0f) * p1 + (t3 - 2.0f * t2 + t) * m0 + (t3 - t2) * m1 +
         (-2.0f * t3 + 3.0f * t2) * p2;
}

Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }
Quaternion Hemisphere(Quaternion q, Quaternion reference) {
  return Quaternion::Dot(q, reference) < 0.0f ? Negated(q) : q;
}

}  // namespace

Vector3 PathMath::CubicBezier(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
  return BezierOf(t, p0, p1, p2, p3);
}
Vector2 PathMath::CubicBezier(float t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) {
  return BezierOf(t, p0, p1, p2, p3);
}
float PathMath::CubicBezier(float a, float b, float c, float d, float t) {
  const float u = 1.0f - t;
  return u * u * u * a + 3.0f * u * u * t * d + 3.0f * u * t * t * b + t * t * t * c;
}

Vector3 PathMath::Hermite(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t, float tension,
                          float bias) {
  return HermiteOf(p0, p1, p2, p3, t, tension, bias);
}
Vector2 PathMath::Hermite(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t, float tension,
                          float bias) {
  return HermiteOf(p0, p1, p2, p3, t, tension, bias);
}
float PathMath::Hermite(float p0, float p1, float p2, float p3, float t, float tension, float bias) {
  return HermiteOf(p0, p1, p2, p3, t, tension, bias);
}

Vector3 PathMath::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  return CatmullRomOf(p0, p1, p2, p3, t);
}
Vector2 PathMath::CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
  return CatmullRomOf(p0, p1, p2, p3, t);
}
float PathMath::CatmullRom(float p0, float p1, float p2, float p3, float t) {
  return CatmullRomOf(p0, p1, p2, p3, t);
}

float PathMath::SmoothStep(float t) { return (3.0f - 2.0f * t) * t * t; }

Quaternion PathMath::Normalize(Quaternion q) {
  const float n = Mathf::Sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (n > 0.0f) return {q.x / n, q.y / n, q.z / n, q.w / n};
  return Quaternion::Identity();
}

Quaternion PathMath::Exp(Quaternion q) {
  const float a = Mathf::Sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  if (static_cast<double>(a) < 1e-6) return {q.x, q.y, q.z, Mathf::Cos(a)};
  const float s = Mathf::Sin(a) / a;
  return {s * q.x, s * q.y, s * q.z, Mathf::Cos(a)};
}

Quaternion PathMath::Log(Quaternion q) {
  const float a = Mathf::Sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  if (static_cast<double>(a) < 1e-6) return {q.x, q.y, q.z, 0.0f};
  const float r = Mathf::Acos(q.w) / a;
  return {r * q.x, r * q.y, r * q.z, 0.0f};
}

Quaternion PathMath::LogDifference(Quaternion a, Quaternion b) {
  return Log(Normalize(Quaternion::Inverse(a) * b));
}

Quaternion PathMath::SlerpNoInvert(Quaternion p, Quaternion q, float t) {
  const float d = Quaternion::Dot(p, q);
  if (1.0f + d > 1e-5f) {
    float s0 = 1.0f - t;
    float s1 = t;
    if (1.0f - d > 1e-5f) {
      const float theta = Mathf::Acos(d);
      const float sinTheta = Mathf::Abs(Mathf::Sin(theta));
      s0 = Mathf::Sin((1.0f - t) * theta) / sinTheta;
      s1 = Mathf::Sin(t * theta) / sinTheta;
    }
    return Sum(Scaled(p, s0), Scaled(q, s1));
  }
  // Nearly opposite: turn through the perpendicular rotation instead.
  const float s0 = Mathf::Sin((1.0f - t) * 3.1415927f / 2.0f);
  const float s1 = Mathf::Sin(t * 3.1415927f / 2.0f);
  return {s0 * p.x - s1 * p.y, s0 * p.y + s1 * p.x, s0 * p.z - s1 * p.w, s0 * p.w + s1 * p.z};
}

Quaternion PathMath::LerpNormalized(Quaternion a, Quaternion b, float t) {
  return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, t)));
}

Quaternion PathMath::Conjugate(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

Quaternion PathMath::SquadControlPoint(Quaternion q0, Quaternion q1, Quaternion q2) {
  const Quaternion inverse = Quaternion::Inverse(q1);
  const Quaternion l1 = Log(Normalize(inverse * q0));
  const Quaternion l2 = Log(Normalize(inverse * q2));
  return q1 * Exp(Scaled(Sum(l1, l2), -0.25f));
}

Quaternion PathMath::Squad(Quaternion q1, Quaternion q0, Quaternion q3, Quaternion q2, float t) {
  q2 = Hemisphere(q2, q1);
  q0 = Hemisphere(q0, q1);
  q3 = Hemisphere(q3, q1);
  const Quaternion s1 = SquadControlPoint(q0, q1, q2);
  const Quaternion s2 = SquadControlPoint(q1, q2, q3);
  return SlerpNoInvert(SlerpNoInvert(q1, q2, t), SlerpNoInvert(s1, s2, t), 2.0f * t * (1.0f - t));
}

float PathMath::SignedAngle(Vector3 a, Vector3 b, Vector3 c) {
  const float sign = Vector3::Dot(a, Vector3::Cross(c, Vector3::Normalize(b - a))) < 0.0f ? -1.0f : 1.0f;
  return Vector3::Angle(a, b) * sign;
}

float PathMath::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return Mathf::Clamp(angle, -max, -min);
}

}  // namespace vg
