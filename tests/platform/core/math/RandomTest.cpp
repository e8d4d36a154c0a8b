#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/core/RandomStream.h"
#include "support/MathPrinters.h"

namespace vg {
namespace {

// The shared generator is global: every test seeds it and puts the state back.
class RandomTest : public testing::Test {
 protected:
  void SetUp() override { saved_ = Random::state(); }
  void TearDown() override { Random::SetState(saved_); }

 private:
  Random::State saved_{};
};

TEST_F(RandomTest, SeedingAndDrawsFollowXorshift128) {
  // Computed by hand from the documented seeding and step for seed 42.
  RandomStream s(42);
  EXPECT_EQ(s.state(), (RandomStream::State{0x2au, 0xb93c8a93u, 0x49105700u, 0xf3015301u}));
  EXPECT_EQ(s.NextUInt(), 0xf3001c1bu);
  EXPECT_EQ(s.NextUInt(), 0xae3578fau);
  EXPECT_EQ(s.NextUInt(), 0x6556926bu);
  // Negative seeds are taken as their 32-bit pattern.
  RandomStream negative(-1);
  EXPECT_EQ(negative.state(), (RandomStream::State{0xffffffffu, 0x93f8769cu, 0x66c4478du, 0x0695afa2u}));
  EXPECT_EQ(negative.NextUInt(), 0x0695a888u);
}

TEST_F(RandomTest, SeededSequencesRepeatAndInitStateResets) {
  Random::InitState(1234);
  float first[8];
  for (float& v : first) v = Random::value();
  Random::InitState(99);
  Random::value();
  Random::InitState(1234);
  for (float v : first) EXPECT_EQ(Random::value(), v);
  const Random::State mid = Random::state();
  const int a = Random::Range(0, 1000);
  Random::SetState(mid);
  EXPECT_EQ(Random::Range(0, 1000), a);
}

TEST_F(RandomTest, ValueCoversBothEnds) {
  // State chosen so the next draw has all 23 value bits set, then none.
  RandomStream s;
  s.SetState({0u, 0u, 0u, 0x007FFFF0u});
  EXPECT_EQ(s.value(), 1.0f);
  s.SetState({0u, 0u, 0u, 0u});
  EXPECT_EQ(s.value(), 0.0f);
}

TEST_F(RandomTest, FloatRangeIncludesBothEndsInEitherOrder) {
  RandomStream s;
  const RandomStream::State top{0u, 0u, 0u, 0x007FFFF0u}, bottom{0u, 0u, 0u, 0u};
  s.SetState(top);
  EXPECT_EQ(s.Range(2.0f, 6.0f), 6.0f);
  s.SetState(top);
  EXPECT_EQ(s.Range(6.0f, 2.0f), 2.0f);
  s.SetState(bottom);
  EXPECT_EQ(s.Range(6.0f, 2.0f), 6.0f);
  Random::InitState(7);
  for (int i = 0; i < 2000; ++i) {
    const float forward = Random::Range(-5.0f, 0.0f);
    const float reversed = Random::Range(0.0f, -5.0f);
    ASSERT_TRUE(forward >= -5.0f && forward <= 0.0f) << forward;
    ASSERT_TRUE(reversed >= -5.0f && reversed <= 0.0f) << reversed;
  }
}

std::set<int> Outcomes(int lo, int hi, int draws = 2000) {
  std::set<int> seen;
  for (int i = 0; i < draws; ++i) seen.insert(Random::Range(lo, hi));
  return seen;
}

TEST_F(RandomTest, IntRangeExcludesTheUpperBound) {
  Random::InitState(5);
  EXPECT_EQ(Outcomes(0, 2), (std::set<int>{0, 1}));
  EXPECT_EQ(Outcomes(0, 5), (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Outcomes(1, 3), (std::set<int>{1, 2}));
  EXPECT_EQ(Outcomes(-3, 0), (std::set<int>{-3, -2, -1}));
}

TEST_F(RandomTest, ReversedIntRangeCountsDownToAboveTheSecondBound) {
  Random::InitState(11);
  EXPECT_EQ(Outcomes(-2, -4), (std::set<int>{-2, -3}));
  EXPECT_EQ(Outcomes(-2, -5), (std::set<int>{-2, -3, -4}));
  EXPECT_EQ(Outcomes(3, 0), (std::set<int>{3, 2, 1}));
}

TEST_F(RandomTest, EqualIntBoundsGiveTheBoundWithoutADraw) {
  Random::InitState(3);
  const Random::State before = Random::state();
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::state(), before);
  // The widest range does not overflow.
  for (int i = 0; i < 100; ++i) Random::Range(INT_MIN, INT_MAX);
}

// How far a call advances the generator, in single draws.
template <class Call>
int DrawsOf(Call call) {
  RandomStream probe(77);
  call(probe);
  RandomStream counter(77);
  for (int n = 0; n <= 8; ++n) {
    if (counter.state() == probe.state()) return n;
    counter.NextUInt();
  }
  return -1;
}

TEST_F(RandomTest, EachCallMakesTheDocumentedNumberOfDraws) {
  EXPECT_EQ(DrawsOf([](RandomStream& s) { s.value(); }), 1);
  EXPECT_EQ(DrawsOf([](RandomStream& s) { s.Range(1.0f, 2.0f); }), 1);
  EXPECT_EQ(DrawsOf([](RandomStream& s) { s.Range(0, 10); }), 1);
  EXPECT_EQ(DrawsOf([](RandomStream& s) { s.Range(10, 0); }), 1);
  EXPECT_EQ(DrawsOf([](RandomStream& s) { s.insideUnitCircle(); }), 2);
  EXPECT_EQ(DrawsOf([](RandomStream& s) { s.onUnitSphere(); }), 2);
  EXPECT_EQ(DrawsOf([](RandomStream& s) { s.insideUnitSphere(); }), 3);
  EXPECT_EQ(DrawsOf([](RandomStream& s) { s.rotation(); }), 3);
}

TEST_F(RandomTest, ShapesStayInsideTheirBounds) {
  Random::InitState(21);
  for (int i = 0; i < 500; ++i) {
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
    ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
    const Quaternion q = Random::rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
}

TEST_F(RandomTest, StreamsAreIndependentOfTheSharedGenerator) {
  Random::InitState(8);
  const Random::State shared = Random::state();
  RandomStream worker(8);
  for (int i = 0; i < 10; ++i) worker.value();
  EXPECT_EQ(Random::state(), shared);
  // Same algorithm, same seed, same numbers.
  RandomStream twin(8);
  EXPECT_EQ(twin.Range(0, 100), Random::Range(0, 100));
  EXPECT_EQ(twin.onUnitSphere(), Random::onUnitSphere());
}

}  // namespace
}  // namespace vg
