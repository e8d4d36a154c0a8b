#include "platform/core/Matrix4x4.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vg {

namespace {

int CheckedIndex(int row, int column) {
  if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Invalid matrix index");
  return 4 * column + row;
}

void CheckLine(int index) {
  if (index < 0 || index > 3) throw std::out_of_range("Invalid matrix row or column");
}

}  // namespace

float& Matrix4x4::operator()(int row, int column) { return m[CheckedIndex(row, column)]; }
float Matrix4x4::operator()(int row, int column) const { return m[CheckedIndex(row, column)]; }

float& Matrix4x4::operator[](int index) {
  if (index < 0 || index > 15) throw std::out_of_range("Invalid matrix index");
  return m[index];
}

float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

Vector4 Matrix4x4::GetColumn(int index) const {
  CheckLine(index);
  const float* c = m + 4 * index;
  return {c[0], c[1], c[2], c[3]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
  CheckLine(index);
  float* c = m + 4 * index;
  c[0] = column.x, c[1] = column.y, c[2] = column.z, c[3] = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
  CheckLine(index);
  return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetRow(int index, Vector4 row) {
  CheckLine(index);
  m[index] = row.x, m[4 + index] = row.y, m[8 + index] = row.z, m[12 + index] = row.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      r.m[4 * c + row] = a.m[row] * b.m[4 * c] + a.m[4 + row] * b.m[4 * c + 1] +
                         a.m[8 + row] * b.m[4 * c + 2] + a.m[12 + row] * b.m[4 * c + 3];
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  const float* m = a.m;
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
          m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
          m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
          m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
  const float inv = 1.0f / r.w;
  return {r.x * inv, r.y * inv, r.z * inv};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 t;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) t.m[4 * r + c] = m[4 * c + r];
  }
  return t;
}

namespace {

// Cofactor expansion in double; `inv` receives the adjugate (column-major), the result is the determinant.
double Adjugate(const float* f, double* inv) {
  double a[16];
  for (int i = 0; i < 16; ++i) a[i] = f[i];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  return a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}

}  // namespace

float Matrix4x4::determinant() const {
  double inv[16];
  return static_cast<float>(Adjugate(m, inv));
}

Matrix4x4 Matrix4x4::inverse() const {
  double inv[16];
  const double det = Adjugate(m, inv);
  if (det == 0.0 || !std::isfinite(det)) return zero();
  Matrix4x4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(inv[i] / det);
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 r = identity();
  r.m[12] = v.x, r.m[13] = v.y, r.m[14] = v.z;
  return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const Vector3 c0 = q * Vector3::right(), c1 = q * Vector3::up(), c2 = q * Vector3::forward();
  return {
      {c0.x, c0.y, c0.z, 0.0f}, {c1.x, c1.y, c1.z, 0.0f}, {c2.x, c2.y, c2.z, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 r;
  r.m[0] = v.x, r.m[5] = v.y, r.m[10] = v.z, r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
  Matrix4x4 r = Rotate(q);
  for (int i = 0; i < 3; ++i) r.m[i] *= s.x;
  for (int i = 4; i < 7; ++i) r.m[i] *= s.y;
  for (int i = 8; i < 11; ++i) r.m[i] *= s.z;
  r.m[12] = pos.x, r.m[13] = pos.y, r.m[14] = pos.z;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  const double f = 1.0 / std::tan(static_cast<double>(fov) * std::numbers::pi / 360.0);
  const double depth = static_cast<double>(zNear) - zFar;
  Matrix4x4 r;
  r(0, 0) = static_cast<float>(f / aspect);
  r(1, 1) = static_cast<float>(f);
  r(2, 2) = static_cast<float>((static_cast<double>(zFar) + zNear) / depth);
  r(2, 3) = static_cast<float>(2.0 * zFar * zNear / depth);
  r(3, 2) = -1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = identity();
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = -2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r;
  r(0, 0) = 2.0f * zNear / (right - left);
  r(1, 1) = 2.0f * zNear / (top - bottom);
  r(0, 2) = (right + left) / (right - left);
  r(1, 2) = (top + bottom) / (top - bottom);
  r(2, 2) = -(zFar + zNear) / (zFar - zNear);
  r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
  r(3, 2) = -1.0f;
  return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

}  // namespace vg
