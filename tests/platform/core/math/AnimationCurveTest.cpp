#include "platform/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace vg {
namespace {

TEST(AnimationCurve, EmptyIsZeroAndOneKeyIsConstant) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  AnimationCurve one;
  one.AddKey(2.0f, 7.0f);
  for (float t : {-10.0f, 2.0f, 3.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f);
}

TEST(AnimationCurve, LinearIsAStraightLineAndAFlatLineIsExact) {
  const AnimationCurve flat = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
  for (float t = 0.0f; t <= 1.0f; t += 0.0625f) EXPECT_EQ(flat.Evaluate(t), 1.0f) << t;
  const AnimationCurve ramp = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
  EXPECT_FLOAT_EQ(ramp.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(ramp.Evaluate(1.5f), 3.0f);
  EXPECT_EQ(ramp[0].outTangent, 2.0f);
  EXPECT_EQ(ramp[1].inTangent, 2.0f);
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideTheKeys) {
  const AnimationCurve ramp = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
  EXPECT_EQ(ramp.Evaluate(-5.0f), 10.0f);
  EXPECT_EQ(ramp.Evaluate(1.0f), 10.0f);
  EXPECT_EQ(ramp.Evaluate(3.0f), 20.0f);
  EXPECT_EQ(ramp.Evaluate(99.0f), 20.0f);
  EXPECT_EQ(ramp.length(), 2);
}

TEST(AnimationCurve, HermiteTangentsAreSlopesScaledByTheKeyInterval) {
  // Flat tangents give the smoothstep shape.
  const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // Slope 1 per unit time over an interval of 2 is a straight line only if the tangent is scaled by 2.
  const AnimationCurve scaled({Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Keyframe(2.0f, 2.0f, 1.0f, 1.0f)});
  EXPECT_FLOAT_EQ(scaled.Evaluate(0.5f), 0.5f);
  // Out tangent 4 and in tangent 0 over [0, 1]: h10 * 4 at s = 0.5 adds 0.5 to the smoothstep.
  const AnimationCurve bulge({Keyframe(0.0f, 0.0f, 0.0f, 4.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
  EXPECT_FLOAT_EQ(bulge.Evaluate(0.5f), 1.0f);
  // The in tangent of the later key is used (negated cubic term).
  const AnimationCurve dip({Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Keyframe(1.0f, 1.0f, 4.0f, 0.0f)});
  EXPECT_FLOAT_EQ(dip.Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, InfiniteTangentsStep) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 5.0f, inf, 0.0f)});
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, ThreeKeysPickTheRightSegment) {
  const AnimationCurve c(
      {Keyframe(2.0f, 4.0f, 1.0f, 1.0f), Keyframe(0.0f, 0.0f, 2.0f, 2.0f), Keyframe(1.0f, 2.0f, 2.0f, 1.0f)});
  EXPECT_EQ(c[0].time, 0.0f);
  EXPECT_EQ(c[2].time, 2.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 3.0f);
  EXPECT_EQ(AnimationCurve::Constant(0.0f, 5.0f, 3.0f).Evaluate(2.2f), 3.0f);
}

TEST(AnimationCurve, EditingKeepsKeysSortedAndChecksIndices) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
  EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
  EXPECT_EQ(c.AddKey(2.0f, 20.0f), 2);
  EXPECT_EQ(c.AddKey(1.0f, 99.0f), -1);
  EXPECT_EQ(c.length(), 3);
  EXPECT_EQ(c[1].value, 10.0f);

  EXPECT_EQ(c.MoveKey(0, Keyframe(3.0f, 30.0f)), 2);
  EXPECT_EQ(c[2], Keyframe(3.0f, 30.0f));
  // Moving onto another key's time keeps the old time.
  EXPECT_EQ(c.MoveKey(0, Keyframe(2.0f, -1.0f)), 0);
  EXPECT_EQ(c[0].time, 1.0f);
  EXPECT_EQ(c[0].value, -1.0f);

  c.RemoveKey(0);
  EXPECT_EQ(c.length(), 2);
  EXPECT_EQ(c[0].time, 2.0f);
  EXPECT_THROW(c[2], std::out_of_range);
  EXPECT_THROW(c.RemoveKey(-1), std::out_of_range);
  EXPECT_THROW(c.MoveKey(5, Keyframe()), std::out_of_range);
}

}  // namespace
}  // namespace vg
