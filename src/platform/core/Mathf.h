#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>

#include "platform/core/Time.h"

namespace vg {

// The engine's float helpers. Transcendental functions go through double and round back to float, as
// the engine does, so results match bit for bit across compilers. Everything here is pure and safe on
// any thread.
struct Mathf {
  static constexpr float PI = 3.14159274f;
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;
  // The smallest positive (denormal) float, not the machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Sin(float f);
  static float Cos(float f);
  static float Tan(float f);
  static float Asin(float f);
  static float Acos(float f);
  static float Atan(float f);
  static float Atan2(float y, float x);
  static float Sqrt(float f);
  static float Pow(float f, float p);
  static float Exp(float power);
  static float Log(float f);
  static float Log(float f, float base);
  static float Log10(float f);
  static float Log2(float f);
  static float Floor(float f);
  static float Ceil(float f);
  // Halves go to the even neighbour: Round(2.5) is 2, Round(3.5) is 4.
  static float Round(float f);

  static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
  // Abs(INT_MIN) has no int result; it gives INT_MIN back instead of overflowing.
  static constexpr int Abs(int v) { return v < 0 ? static_cast<int>(0u - static_cast<unsigned>(v)) : v; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // Empty lists give 0, as the engine.
  static float Min(std::initializer_list<float> values);
  static int Min(std::initializer_list<int> values);
  static float Max(std::initializer_list<float> values);
  static int Max(std::initializer_list<int> values);

  // 1 for zero (and -1 for NaN), as the engine.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // The short way round; the result is not wrapped (350 to 10 at 0.5 gives 360).
  static float LerpAngle(float a, float b, float t);
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // The signed shortest difference in (-180, 180].
  static float DeltaAngle(float current, float target);
  // Hermite easing with t clamped. Game code often passes the current value as `from` each frame, so
  // the easing compounds; keep the formula exactly as the engine's.
  static float SmoothStep(float from, float to, float t);
  // A critically damped spring over an explicit frame time.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  // The same over this frame's time, as game code calls it.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed = Infinity) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
  }
  static float Repeat(float t, float length);
  static float PingPong(float t, float length);
  static bool Approximately(float a, float b);

  // The remainder of a / b with the sign of the dividend (C's fmod), the way the game's `%` on floats
  // behaves: Fmod(-1, 3) is -1, not 2. Use Repeat for a wrapped result.
  static float Fmod(float a, float b);

  // The one float-to-int conversion: truncates toward zero and gives INT_MIN for NaN and for values
  // outside the int range, the result x64 hardware gives, instead of undefined behaviour.
  static int ToInt(double v);
  // Truncates toward zero; 0 for NaN and for values outside the int64 range.
  static int64_t ToInt64OrZero(double v);
  static int FloorToInt(float f);
  static int CeilToInt(float f);
  // Halves to even, as Round.
  static int RoundToInt(float f);

  // 0 for values <= 0; values above 2^30 wrap to INT_MIN, as the engine.
  static int NextPowerOfTwo(int value);
  static int ClosestPowerOfTwo(int value);
  static bool IsPowerOfTwo(int value);

  // Improved Perlin noise over a fixed permutation, scaled to about [0, 1]. Pure and thread-safe.
  static float PerlinNoise(float x, float y);

  // Wrapping int arithmetic (two's complement, never undefined) for the integer vectors.
  static constexpr int AddWrap(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
  }
  static constexpr int SubWrap(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
  }
  static constexpr int MulWrap(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
  }
  // Truncating division; throws std::domain_error for a zero divisor, INT_MIN / -1 wraps to INT_MIN.
  static int DivChecked(int a, int b);
};

}  // namespace vg
