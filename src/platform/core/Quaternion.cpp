#include "platform/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vg {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// Intermediate maths runs in double and is rounded to float once at the end.
struct QuatD {
  double x, y, z, w;
};

QuatD Wide(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

Quaternion Narrow(const QuatD& q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

QuatD NormalizedD(const QuatD& q) {
  const double mag = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (mag < static_cast<double>(Mathf::Epsilon)) return {0.0, 0.0, 0.0, 1.0};
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

// The rotation matrix of a (not necessarily unit) quaternion.
struct Rotation3 {
  double m[3][3];
};

Rotation3 ToMatrix(Quaternion q) {
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  const double n2 = x * x + y * y + z * z + w * w;
  const double s = n2 > 0.0 ? 2.0 / n2 : 0.0;
  Rotation3 r{};
  r.m[0][0] = 1.0 - s * (y * y + z * z);
  r.m[0][1] = s * (x * y - w * z);
  r.m[0][2] = s * (x * z + w * y);
  r.m[1][0] = s * (x * y + w * z);
  r.m[1][1] = 1.0 - s * (x * x + z * z);
  r.m[1][2] = s * (y * z - w * x);
  r.m[2][0] = s * (x * z - w * y);
  r.m[2][1] = s * (y * z + w * x);
  r.m[2][2] = 1.0 - s * (x * x + y * y);
  return r;
}

// From an orthonormal basis (columns right, up, forward).
QuatD FromMatrix(const Rotation3& r) {
  const auto& m = r.m;
  const double trace = m[0][0] + m[1][1] + m[2][2];
  QuatD q{};
  if (trace > 0.0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25 * s};
  } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
    const double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2.0;
    q = {0.25 * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
  } else if (m[1][1] > m[2][2]) {
    const double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2.0;
    q = {(m[0][1] + m[1][0]) / s, 0.25 * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
  } else {
    const double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2.0;
    q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25 * s, (m[1][0] - m[0][1]) / s};
  }
  return NormalizedD(q);
}

// Degrees in [0, 360). A value that rounds to 360 in float is 0, and -0 is 0.
float WrapDegrees(double radians) {
  double degrees = std::fmod(radians * kRadToDeg, 360.0);
  if (degrees < 0.0) degrees += 360.0;
  float f = static_cast<float>(degrees);
  if (f >= 360.0f || f == 0.0f) f = 0.0f;
  return f;
}

Vector3 AnyOrthogonal(Vector3 v) {
  const Vector3 other = Mathf::Abs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
  return Vector3::Cross(v, other).normalized();
}

}  // namespace

Vector3 operator*(Quaternion q, Vector3 v) {
  const Rotation3 r = ToMatrix(q);
  const double vx = v.x, vy = v.y, vz = v.z;
  return {static_cast<float>(r.m[0][0] * vx + r.m[0][1] * vy + r.m[0][2] * vz),
          static_cast<float>(r.m[1][0] * vx + r.m[1][1] * vy + r.m[1][2] * vz),
          static_cast<float>(r.m[2][0] * vx + r.m[2][1] * vy + r.m[2][2] * vz)};
}

Quaternion Quaternion::Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  if (dot > 1.0f - kEpsilon) return 0.0f;
  return static_cast<float>(std::acos(static_cast<double>(dot)) * 2.0 * kRadToDeg);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  const double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
  const double cx = std::cos(hx), sx = std::sin(hx);
  const double cy = std::cos(hy), sy = std::sin(hy);
  const double cz = std::cos(hz), sz = std::sin(hz);
  // qy * qx * qz written out.
  return Narrow({cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                 cy * cx * cz + sy * sx * sz});
}

Vector3 Quaternion::eulerAngles() const {
  // R = Ry * Rx * Rz: m[1][2] = -sin(pitch); yaw and roll come from the column and row around it.
  const Rotation3 r = ToMatrix(*this);
  const auto& m = r.m;
  const double sinPitch = std::clamp(-m[1][2], -1.0, 1.0);
  const double cosPitch = std::hypot(m[1][0], m[1][1]);
  double pitch, yaw, roll;
  if (cosPitch > 1e-5) {
    pitch = std::asin(sinPitch);
    yaw = std::atan2(m[0][2], m[2][2]);
    roll = std::atan2(m[1][0], m[1][1]);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis, so all of it goes to yaw.
    pitch = sinPitch > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
    yaw = std::atan2(-m[2][0], m[0][0]);
    roll = 0.0;
  }
  return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const double ax = axis.x, ay = axis.y, az = axis.z;
  const double mag = std::sqrt(ax * ax + ay * ay + az * az);
  if (mag < 1e-15) return Identity();
  const double half = angle * kDegToRad * 0.5;
  const double s = std::sin(half) / mag;
  return Narrow({ax * s, ay * s, az * s, std::cos(half)});
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const QuatD q = NormalizedD(Wide(*this));
  const double w = std::clamp(q.w, -1.0, 1.0);
  angle = static_cast<float>(2.0 * std::acos(w) * kRadToDeg);
  const double s = std::sqrt(1.0 - w * w);
  if (s < 1e-7) {
    axis = Vector3::right();
  } else {
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
  }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return Identity();
  const Vector3 right = Vector3::Cross(upwards, f);
  if (right.magnitude() <= Vector3::kEpsilon) {
    // Up is parallel to forward (or zero): any roll will do, take the shortest turn.
    return FromToRotation(Vector3::forward(), f);
  }
  const Vector3 r = right.normalized();
  const Vector3 u = Vector3::Cross(f, r);
  Rotation3 m{};
  const Vector3 columns[3] = {r, u, f};
  for (int c = 0; c < 3; ++c) {
    m.m[0][c] = columns[c].x;
    m.m[1][c] = columns[c].y;
    m.m[2][c] = columns[c].z;
  }
  return Narrow(FromMatrix(m));
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
  const Vector3 a = fromDirection.normalized();
  const Vector3 b = toDirection.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return Identity();
  const double dot =
      static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
  if (1.0 + dot < 1e-12) {
    const Vector3 axis = AnyOrthogonal(a);
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  const double cx = static_cast<double>(a.y) * b.z - static_cast<double>(a.z) * b.y;
  const double cy = static_cast<double>(a.z) * b.x - static_cast<double>(a.x) * b.z;
  const double cz = static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
  return Narrow(NormalizedD({cx, cy, cz, 1.0 + dot}));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  const QuatD p = Wide(a);
  QuatD q = Wide(b);
  double dot = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
  if (dot < 0.0) {
    q = {-q.x, -q.y, -q.z, -q.w};
    dot = -dot;
  }
  double wa, wb;
  if (dot > 0.9995) {
    // Nearly the same rotation: a normalised lerp is accurate and avoids dividing by sin(~0).
    wa = 1.0 - t;
    wb = t;
  } else {
    const double theta = std::acos(std::min(dot, 1.0));
    const double sinTheta = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  return Narrow(
      NormalizedD({p.x * wa + q.x * wb, p.y * wa + q.y * wb, p.z * wa + q.z * wb, p.w * wa + q.w * wb}));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  const QuatD p = Wide(a);
  QuatD q = Wide(b);
  if (p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w < 0.0) q = {-q.x, -q.y, -q.z, -q.w};
  const double u = 1.0 - t;
  return Narrow(NormalizedD({p.x * u + q.x * t, p.y * u + q.y * t, p.z * u + q.z * t, p.w * u + q.w * t}));
}

Quaternion Quaternion::Normalize(Quaternion q) { return Narrow(NormalizedD(Wide(q))); }

}  // namespace vg
