#include "platform/core/Mathf.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace vg {

namespace {

double D(float f) { return static_cast<double>(f); }
float F(double d) { return static_cast<float>(d); }

}  // namespace

float Mathf::Sin(float f) { return F(std::sin(D(f))); }
float Mathf::Cos(float f) { return F(std::cos(D(f))); }
float Mathf::Tan(float f) { return F(std::tan(D(f))); }
float Mathf::Asin(float f) { return F(std::asin(D(f))); }
float Mathf::Acos(float f) { return F(std::acos(D(f))); }
float Mathf::Atan(float f) { return F(std::atan(D(f))); }
float Mathf::Atan2(float y, float x) { return F(std::atan2(D(y), D(x))); }
float Mathf::Sqrt(float f) { return F(std::sqrt(D(f))); }
float Mathf::Pow(float f, float p) { return F(std::pow(D(f), D(p))); }
float Mathf::Exp(float power) { return F(std::exp(D(power))); }
float Mathf::Log(float f) { return F(std::log(D(f))); }
float Mathf::Log(float f, float base) { return F(std::log(D(f)) / std::log(D(base))); }
float Mathf::Log10(float f) { return F(std::log10(D(f))); }
float Mathf::Log2(float f) { return F(std::log2(D(f))); }
float Mathf::Floor(float f) { return F(std::floor(D(f))); }
float Mathf::Ceil(float f) { return F(std::ceil(D(f))); }

namespace {

// Round half to even without depending on the FPU rounding mode.
double RoundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  const double down = std::floor(v);
  const double diff = v - down;
  if (diff < 0.5) return down;
  if (diff > 0.5) return down + 1.0;
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

}  // namespace

float Mathf::Round(float f) { return F(RoundHalfEven(D(f))); }

float Mathf::Min(std::initializer_list<float> values) {
  if (values.size() == 0) return 0.0f;
  float m = *values.begin();
  for (float v : values) m = Min(m, v);
  return m;
}

int Mathf::Min(std::initializer_list<int> values) {
  if (values.size() == 0) return 0;
  int m = *values.begin();
  for (int v : values) m = Min(m, v);
  return m;
}

float Mathf::Max(std::initializer_list<float> values) {
  if (values.size() == 0) return 0.0f;
  float m = *values.begin();
  for (float v : values) m = Max(m, v);
  return m;
}

int Mathf::Max(std::initializer_list<int> values) {
  if (values.size() == 0) return 0;
  int m = *values.begin();
  for (int v : values) m = Max(m, v);
  return m;
}

float Mathf::Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot. Arriving stops the spring; the velocity is zero (not 0/0 when the frame time is 0).
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

bool Mathf::Approximately(float a, float b) {
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Fmod(float a, float b) { return std::fmod(a, b); }

int Mathf::ToInt(double v) {
  if (std::isnan(v)) return std::numeric_limits<int>::min();
  const double t = std::trunc(v);
  if (t < -2147483648.0 || t > 2147483647.0) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

int64_t Mathf::ToInt64OrZero(double v) {
  if (std::isnan(v)) return 0;
  const double t = std::trunc(v);
  // 2^63 is exact in double; every double below it converts.
  if (t < -9223372036854775808.0 || t >= 9223372036854775808.0) return 0;
  return static_cast<int64_t>(t);
}

int Mathf::FloorToInt(float f) { return ToInt(std::floor(D(f))); }
int Mathf::CeilToInt(float f) { return ToInt(std::ceil(D(f))); }
int Mathf::RoundToInt(float f) { return ToInt(RoundHalfEven(D(f))); }

int Mathf::NextPowerOfTwo(int value) {
  uint32_t v = static_cast<uint32_t>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  if (value <= 0) return 0;
  return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
  const int next = NextPowerOfTwo(value);
  // INT_MIN here means 2^31, which wrapped.
  const int64_t nextWide = next == std::numeric_limits<int>::min() ? (int64_t{1} << 31) : next;
  const int64_t prev = nextWide >> 1;
  if (int64_t{value} - prev < nextWide - int64_t{value}) return static_cast<int>(prev);
  return next;
}

bool Mathf::IsPowerOfTwo(int value) {
  if (value <= 0) return false;
  const auto v = static_cast<uint32_t>(value);
  return (v & (v - 1u)) == 0u;
}

int Mathf::DivChecked(int a, int b) {
  if (b == 0) throw std::domain_error("integer division by zero");
  if (b == -1) return SubWrap(0, a);
  return a / b;
}

namespace {

// Ken Perlin's reference permutation, repeated once so lookups never wrap.
constexpr std::array<uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int Perm(int i) { return kPermutation[static_cast<std::size_t>(i & 255)]; }

double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double Grad(int hash, double x, double y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

double Mix(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  const double fx = std::floor(D(x));
  const double fy = std::floor(D(y));
  // Lattice cells repeat every 256; fmod keeps huge inputs inside the int range (NaN gives NaN out).
  const int xi = ToInt(std::fmod(fx, 256.0)) & 255;
  const int yi = ToInt(std::fmod(fy, 256.0)) & 255;
  const double xf = D(x) - fx;
  const double yf = D(y) - fy;
  const double u = Fade(xf);
  const double v = Fade(yf);
  const int aa = Perm(Perm(xi) + yi);
  const int ab = Perm(Perm(xi) + yi + 1);
  const int ba = Perm(Perm(xi + 1) + yi);
  const int bb = Perm(Perm(xi + 1) + yi + 1);
  const double n = Mix(Mix(Grad(aa, xf, yf), Grad(ba, xf - 1.0, yf), u),
                       Mix(Grad(ab, xf, yf - 1.0), Grad(bb, xf - 1.0, yf - 1.0), u), v);
  // The diagonal gradients reach about +-1 at most; map to about [0, 1].
  return F((n + 1.0) * 0.5);
}

}  // namespace vg
