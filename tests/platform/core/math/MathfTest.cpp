#include "platform/core/Mathf.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vg {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double kNaND = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Mathf, ConstantsAreTheEngines) {
  EXPECT_EQ(Mathf::PI, 3.14159274f);
  EXPECT_EQ(Mathf::Deg2Rad, 0.0174532924f);
  EXPECT_EQ(Mathf::Rad2Deg, 57.29578f);
  // The smallest positive float, not the machine epsilon.
  EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
  EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0.0f);
  EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0.0f);
}

struct RoundCase {
  float input;
  float expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << std::setprecision(9) << c.input; }

class MathfRound : public testing::TestWithParam<RoundCase> {};

TEST_P(MathfRound, HalvesGoToEven) {
  const RoundCase c = GetParam();
  EXPECT_EQ(Mathf::Round(c.input), c.expected) << c.input;
  EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected)) << c.input;
}

INSTANTIATE_TEST_SUITE_P(Table, MathfRound,
                         testing::Values(RoundCase{0.5f, 0.0f}, RoundCase{1.5f, 2.0f}, RoundCase{2.5f, 2.0f},
                                         RoundCase{3.5f, 4.0f}, RoundCase{-0.5f, 0.0f},
                                         RoundCase{-1.5f, -2.0f}, RoundCase{-2.5f, -2.0f},
                                         RoundCase{2.4999998f, 2.0f}, RoundCase{2.5000002f, 3.0f},
                                         RoundCase{-2.6f, -3.0f}, RoundCase{7.0f, 7.0f},
                                         RoundCase{8388609.0f, 8388609.0f}));

TEST(Mathf, FloorAndCeilToIntGoTowardTheirSide) {
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
  EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
  EXPECT_EQ(Mathf::FloorToInt(-3.0f), -3);
  EXPECT_EQ(Mathf::Floor(-0.5f), -1.0f);
  EXPECT_EQ(Mathf::Ceil(0.25f), 1.0f);
}

struct ToIntCase {
  double input;
  int expected;
};

void PrintTo(const ToIntCase& c, std::ostream* os) { *os << std::setprecision(17) << c.input; }

class MathfToInt : public testing::TestWithParam<ToIntCase> {};

TEST_P(MathfToInt, TruncatesOrGivesIntMin) {
  const ToIntCase c = GetParam();
  EXPECT_EQ(Mathf::ToInt(c.input), c.expected) << c.input;
}

INSTANTIATE_TEST_SUITE_P(Table, MathfToInt,
                         testing::Values(ToIntCase{3.9, 3}, ToIntCase{-3.9, -3}, ToIntCase{-0.9, 0},
                                         ToIntCase{kNaND, INT_MIN}, ToIntCase{kInf, INT_MIN},
                                         ToIntCase{-kInf, INT_MIN}, ToIntCase{3e9, INT_MIN},
                                         ToIntCase{-3e9, INT_MIN}, ToIntCase{2147483647.9, INT_MAX},
                                         ToIntCase{2147483648.0, INT_MIN}, ToIntCase{-2147483648.9, INT_MIN},
                                         ToIntCase{-2147483647.5, -2147483647}));

TEST(Mathf, EveryToIntHelperIsDefinedForNaNAndHugeValues) {
  for (float bad : {kNaN, Mathf::Infinity, Mathf::NegativeInfinity, 1e20f, -1e20f}) {
    EXPECT_EQ(Mathf::FloorToInt(bad), INT_MIN) << bad;
    EXPECT_EQ(Mathf::CeilToInt(bad), INT_MIN) << bad;
    EXPECT_EQ(Mathf::RoundToInt(bad), INT_MIN) << bad;
  }
}

TEST(Mathf, ToInt64OrZeroGivesZeroOutsideTheRange) {
  EXPECT_EQ(Mathf::ToInt64OrZero(-7.9), -7);
  EXPECT_EQ(Mathf::ToInt64OrZero(6442450944.5), int64_t{6442450944});
  EXPECT_EQ(Mathf::ToInt64OrZero(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Mathf::ToInt64OrZero(9223372036854775808.0), 0);
  EXPECT_EQ(Mathf::ToInt64OrZero(1e19), 0);
  EXPECT_EQ(Mathf::ToInt64OrZero(-1e19), 0);
  EXPECT_EQ(Mathf::ToInt64OrZero(kNaND), 0);
  EXPECT_EQ(Mathf::ToInt64OrZero(kInf), 0);
}

TEST(Mathf, RemaindersKeepTheSignOfTheDividendAndRepeatWraps) {
  EXPECT_EQ(Mathf::Fmod(-1.0f, 3.0f), -1.0f);
  EXPECT_EQ(Mathf::Fmod(7.5f, -2.0f), 1.5f);
  EXPECT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_EQ(Mathf::Repeat(7.5f, 2.0f), 1.5f);
  EXPECT_EQ(Mathf::Repeat(6.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::PingPong(2.5f, 2.0f), 1.5f);
  EXPECT_EQ(Mathf::PingPong(-0.5f, 2.0f), 0.5f);
  EXPECT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
}

TEST(Mathf, LerpClampsAndLerpUnclampedExtrapolates) {
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
}

struct AngleLerpCase {
  float a, b, t, expected;
};

void PrintTo(const AngleLerpCase& c, std::ostream* os) { *os << c.a << " to " << c.b << " at " << c.t; }

class MathfLerpAngle : public testing::TestWithParam<AngleLerpCase> {};

TEST_P(MathfLerpAngle, TakesTheShortWayWithoutWrapping) {
  const AngleLerpCase c = GetParam();
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.a, c.b, c.t), c.expected) << c.a << " -> " << c.b << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MathfLerpAngle,
    testing::Values(AngleLerpCase{350.0f, 10.0f, 0.5f, 360.0f}, AngleLerpCase{10.0f, 350.0f, 0.5f, 0.0f},
                    AngleLerpCase{0.0f, 270.0f, 0.5f, -45.0f}, AngleLerpCase{-170.0f, 170.0f, 0.25f, -175.0f},
                    AngleLerpCase{0.0f, 90.0f, 2.0f, 90.0f}, AngleLerpCase{720.0f, 30.0f, 1.0f, 750.0f}));

TEST(Mathf, DeltaAngleIsTheSignedShortestDifference) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 190.0f), -170.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
}

TEST(Mathf, MoveTowardsStopsExactlyOnTheTarget) {
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.1f, 3.0f), 10.1f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, SmoothStepClampsTAndUsesTheHermiteBlend) {
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(10.0f, 20.0f, 0.75f), 18.4375f);
  EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::SmoothStep(2.0f, 4.0f, 5.0f), 4.0f);
  // Fed its own result each frame, the easing compounds towards the target.
  float v = 0.0f;
  for (int i = 0; i < 3; ++i) v = Mathf::SmoothStep(v, 1.0f, 0.5f);
  EXPECT_FLOAT_EQ(v, 0.875f);
}

TEST(Mathf, SignAndAbs) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
  EXPECT_FALSE(std::signbit(Mathf::Abs(-0.0f)));
  EXPECT_EQ(Mathf::Abs(-7), 7);
  EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN);
}

TEST(Mathf, ClampMinMax) {
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 2), 0);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Min(3.0f, -1.0f), -1.0f);
  EXPECT_EQ(Mathf::Max(3, 9), 9);
  EXPECT_EQ(Mathf::Min({4.0f, -2.0f, 7.0f}), -2.0f);
  EXPECT_EQ(Mathf::Max({4, -2, 7}), 7);
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(Mathf, TranscendentalsGoThroughDouble) {
  EXPECT_EQ(Mathf::Sqrt(2.0f), static_cast<float>(std::sqrt(2.0)));
  EXPECT_EQ(Mathf::Sin(1.0f), static_cast<float>(std::sin(1.0)));
  EXPECT_EQ(Mathf::Atan2(1.0f, -1.0f), static_cast<float>(std::atan2(1.0, -1.0)));
  EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::Log2(1024.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
  EXPECT_FLOAT_EQ(Mathf::Exp(0.0f), 1.0f);
}

TEST(Mathf, ApproximatelyScalesWithTheOperands) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
}

TEST(Mathf, SmoothDampApproachesWithoutOvershootAndRespectsMaxSpeed) {
  float velocity = 0.0f;
  float value = 0.0f;
  float previous = value;
  for (int frame = 0; frame < 200; ++frame) {
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    ASSERT_LE(value, 10.0f);
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);

  velocity = 0.0f;
  const float limited = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 5.0f, 0.1f);
  EXPECT_LE(limited, 5.0f * 0.1f + 1e-4f);
}

TEST(Mathf, SmoothDampWithAZeroFrameAtTheTargetKeepsAFiniteVelocity) {
  float velocity = 3.0f;
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 5.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, PowersOfTwo) {
  const int next[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {1000, 1024}, {1024, 1024}, {-5, 0}};
  for (const auto& c : next) EXPECT_EQ(Mathf::NextPowerOfTwo(c[0]), c[1]) << c[0];
  const int closest[][2] = {{3, 4}, {5, 4}, {6, 8}, {7, 8}, {1000, 1024}, {700, 512}};
  for (const auto& c : closest) EXPECT_EQ(Mathf::ClosestPowerOfTwo(c[0]), c[1]) << c[0];
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1 << 30));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(INT_MIN));
}

TEST(Mathf, WrappingIntHelpersNeverOverflow) {
  EXPECT_EQ(Mathf::AddWrap(INT_MAX, 1), INT_MIN);
  EXPECT_EQ(Mathf::SubWrap(INT_MIN, 1), INT_MAX);
  EXPECT_EQ(Mathf::MulWrap(65536, 65536), 0);
  EXPECT_EQ(Mathf::DivChecked(-7, 2), -3);
  EXPECT_EQ(Mathf::DivChecked(INT_MIN, -1), INT_MIN);
  EXPECT_THROW(Mathf::DivChecked(1, 0), std::domain_error);
}

TEST(Mathf, PerlinNoiseIsDeterministicSmoothAndAboutUnitRange) {
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      const float x = i * 0.173f - 17.0f, y = j * 0.131f + 3.0f;
      const float n = Mathf::PerlinNoise(x, y);
      ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
      lo = Mathf::Min(lo, n);
      hi = Mathf::Max(hi, n);
      // Continuous: a tiny step moves the value a tiny amount.
      ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 0.01f);
    }
  }
  EXPECT_GE(lo, -0.05f);
  EXPECT_LE(hi, 1.05f);
  // Not flat: it uses most of the range.
  EXPECT_LT(lo, 0.25f);
  EXPECT_GT(hi, 0.75f);
  // Lattice points are the mid value; far-away and negative inputs are fine.
  EXPECT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
  EXPECT_EQ(Mathf::PerlinNoise(1e30f, -1e30f), 0.5f);
  EXPECT_NE(Mathf::PerlinNoise(0.3f, 0.7f), Mathf::PerlinNoise(0.7f, 0.3f));
}

TEST(Mathf, PerlinNoiseGivesTheSameValuesOnWorkerThreads) {
  std::vector<float> expected;
  for (int i = 0; i < 500; ++i) expected.push_back(Mathf::PerlinNoise(i * 0.37f, i * -0.11f));
  std::vector<std::vector<float>> results(4);
  std::vector<std::thread> workers;
  for (auto& out : results) {
    workers.emplace_back([&out] {
      for (int i = 0; i < 500; ++i) out.push_back(Mathf::PerlinNoise(i * 0.37f, i * -0.11f));
    });
  }
  for (auto& w : workers) w.join();
  for (const auto& out : results) EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace vg
