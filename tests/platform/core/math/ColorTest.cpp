#include "platform/core/Color.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/core/Color32.h"
#include "platform/core/Gradient.h"
#include "support/MathPrinters.h"

namespace vg {
namespace {

TEST(Color, EqualityIsASumOfSquaredDifferencesBelowTheThreshold) {
  EXPECT_TRUE(Color(0.0f, 0.0f, 0.0f, 9e-6f) == Color::clear());
  EXPECT_TRUE(Color(4.9e-6f, 4.9e-6f, 4.9e-6f, 4.9e-6f) == Color::clear());
  EXPECT_FALSE(Color(5.1e-6f, 5.1e-6f, 5.1e-6f, 5.1e-6f) == Color::clear());
  EXPECT_FALSE(Color(0.0f, 0.0f, 0.0f, 1.1e-5f) == Color::clear());
  EXPECT_FALSE(Color(6e-6f, 6e-6f, 6e-6f, 0.0f) == Color::clear());
  EXPECT_TRUE(Color::red() != Color(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST(Color, ConstantsAreTheEngines) {
  EXPECT_EQ(Color::gray(), Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(Color::grey(), Color::gray());
  EXPECT_EQ(Color::clear(), Color(0.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(Color::black().a, 1.0f);
  EXPECT_EQ(Color::yellow(), Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
  EXPECT_EQ(Color::magenta(), Color(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(Color::cyan(), Color(0.0f, 1.0f, 1.0f));
  EXPECT_EQ(Color().a, 0.0f);
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
}

TEST(Color, ArithmeticIsPerChannelAndUnclamped) {
  const Color target(1.0f, 0.5f, 0.0f, 1.0f), current(0.0f, 0.0f, 1.0f, 0.0f);
  const Color step = (target - current) / 4.0f;
  EXPECT_EQ(step, Color(0.25f, 0.125f, -0.25f, 0.25f));
  EXPECT_EQ(current + step * 4.0f, target);
  EXPECT_EQ(2.0f * Color::white(), Color(2.0f, 2.0f, 2.0f, 2.0f));
  EXPECT_EQ(Color(0.5f, 0.5f, 1.0f, 1.0f) * Color(0.5f, 2.0f, 0.0f, 1.0f), Color(0.25f, 1.0f, 0.0f, 1.0f));
  Color tint = Color::gray();
  tint *= 1.75f;
  EXPECT_FLOAT_EQ(tint.r, 0.875f);
  EXPECT_FLOAT_EQ(tint.a, 1.75f);
}

TEST(Color, LerpClampsAndLerpUnclampedDoesNot) {
  EXPECT_EQ(Color::Lerp(Color::white(), Color(1.0f, 1.0f, 1.0f, 0.0f), 0.25f),
            Color(1.0f, 1.0f, 1.0f, 0.75f));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), -2.0f), Color::black());
  EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::white(), 2.0f), Color(2.0f, 2.0f, 2.0f, 1.0f));
}

TEST(Color, DerivedValuesAndConversions) {
  EXPECT_FLOAT_EQ(Color(1.0f, 1.0f, 1.0f).grayscale(), 1.0f);
  EXPECT_FLOAT_EQ(Color(1.0f, 0.0f, 0.0f).grayscale(), 0.299f);
  EXPECT_EQ(Color(0.2f, 0.9f, 0.4f, 5.0f).maxColorComponent(), 0.9f);
  const Vector4 v = Color(0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(v, Vector4(0.1f, 0.2f, 0.3f, 0.4f));
  const Color c = Vector4(0.4f, 0.3f, 0.2f, 0.1f);
  EXPECT_EQ(c, Color(0.4f, 0.3f, 0.2f, 0.1f));
  Color indexed;
  indexed[3] = 1.0f;
  EXPECT_EQ(indexed.a, 1.0f);
  EXPECT_THROW(indexed[4], std::out_of_range);
}

TEST(Color32, BytesRoundTripExactlyThroughColor) {
  for (int i = 0; i < 256; ++i) {
    const auto b = static_cast<uint8_t>(i);
    const Color c = Color32(b, b, b, b);
    EXPECT_EQ(c.r, i / 255.0f);
    EXPECT_EQ(Color32(c), Color32(b, b, b, b)) << i;
  }
}

TEST(Color32, FromColorClampsAndRoundsToNearest) {
  EXPECT_EQ(Color32(Color(1.5f, -0.2f, 0.5f, 0.2f)), Color32(255, 0, 128, 51));
  EXPECT_EQ(Color32(Color(0.3764706f, 0.0019f, 0.0021f, 1.0f)), Color32(96, 0, 1, 255));
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Color32(Color(nan, nan, nan, nan)), Color32(0, 0, 0, 0));
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 1), 0.5f), Color32(127, 50, 5, 0));
}

TEST(Gradient, NewGradientsAreOpaqueWhite) {
  const Gradient g;
  EXPECT_EQ(g.Evaluate(0.0f), Color::white());
  EXPECT_EQ(g.Evaluate(0.7f), Color::white());
  EXPECT_EQ(g.mode(), GradientMode::Blend);
}

TEST(Gradient, BlendIsLinearBetweenKeysAndClampedOutside) {
  Gradient g;
  // Out of order on purpose: keys are sorted by time.
  g.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}, {Color::green(), 0.5f}},
            {{1.0f, 0.25f}, {0.0f, 0.75f}});
  EXPECT_EQ(g.Evaluate(0.25f), Color(0.5f, 0.5f, 0.0f, 1.0f));
  EXPECT_EQ(g.Evaluate(0.75f), Color(0.0f, 0.5f, 0.5f, 0.0f));
  EXPECT_EQ(g.Evaluate(0.5f), Color(0.0f, 1.0f, 0.0f, 0.5f));
  EXPECT_EQ(g.Evaluate(-3.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(g.Evaluate(3.0f), Color(0.0f, 0.0f, 1.0f, 0.0f));
  EXPECT_EQ(g.colorKeys().front().color, Color::red());
}

TEST(Gradient, ColourKeyAlphaIsIgnoredAndEmptyKeysFallBackToWhiteOpaque) {
  Gradient g;
  g.SetKeys({{Color(0.0f, 0.0f, 0.0f, 0.0f), 0.0f}}, {});
  EXPECT_EQ(g.Evaluate(0.5f), Color::black());
  g.SetKeys({}, {{0.25f, 0.0f}});
  EXPECT_EQ(g.Evaluate(0.5f), Color(1.0f, 1.0f, 1.0f, 0.25f));
}

TEST(Gradient, FixedModeStepsToTheNextKey) {
  Gradient g;
  g.SetMode(GradientMode::Fixed);
  g.SetKeys({{Color::red(), 0.25f}, {Color::green(), 0.5f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}});
  EXPECT_EQ(g.Evaluate(0.0f), Color::red());
  EXPECT_EQ(g.Evaluate(0.25f), Color::red());
  EXPECT_EQ(g.Evaluate(0.3f), Color::green());
  EXPECT_EQ(g.Evaluate(0.5f), Color::green());
  EXPECT_EQ(g.Evaluate(0.51f), Color::blue());
  EXPECT_EQ(g.Evaluate(2.0f), Color::blue());
}

}  // namespace
}  // namespace vg
