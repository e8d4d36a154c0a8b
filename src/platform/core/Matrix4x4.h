#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

namespace vg {

// A 4x4 float matrix stored by columns: element (row r, column c) is m[4 * c + r], so floats 12-14 hold
// the translation. Points are column vectors (M * v). Pure maths, safe on any thread.
struct Matrix4x4 {
  float m[16] = {};

  constexpr Matrix4x4() = default;
  // Four columns.
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() {
    return {{1.0f, 0.0f, 0.0f, 0.0f},
            {0.0f, 1.0f, 0.0f, 0.0f},
            {0.0f, 0.0f, 1.0f, 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
  }

  // Checked: throws std::out_of_range outside 0..3 (or 0..15).
  float& operator()(int row, int column);
  float operator()(int row, int column) const;
  float& operator[](int index);
  float operator[](int index) const;

  Vector4 GetColumn(int index) const;
  void SetColumn(int index, Vector4 column);
  Vector4 GetRow(int index) const;
  void SetRow(int index, Vector4 row);
  // The translation column.
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
  friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
      if (a.m[i] != b.m[i]) return false;
    }
    return true;
  }
  friend constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

  // Full projective transform: divides by the resulting w.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform: ignores the bottom row.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Rotation and scale only.
  Vector3 MultiplyVector(Vector3 v) const;

  // The zero matrix when singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  bool isIdentity() const { return *this == identity(); }

  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 v);
  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s);
  void SetTRS(Vector3 pos, Quaternion q, Vector3 s) { *this = TRS(pos, q, s); }

  // OpenGL clip space: camera looks down -z, depth maps to [-1, 1]. fov is the vertical angle in degrees.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
  // Places an object at `from` with its +z towards `to` (object to world, not a view matrix).
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);
};

}  // namespace vg
