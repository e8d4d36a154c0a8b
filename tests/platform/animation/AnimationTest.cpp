#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

class AnimationTest : public EngineTest {};

TEST_F(AnimationTest, PlayRunsTheDefaultClipForItsLengthInScaledTime) {
  Ref<Animation> animation = Spawn<Animation>("Door");
  EXPECT_FALSE(animation->Play()) << "no default clip";
  animation->SetClip("Open", 0.5f);
  animation->SetPlayAutomatically(false);
  EXPECT_TRUE(animation->Play());
  EXPECT_TRUE(animation->IsPlaying("Open"));
  Time::SetTimeScale(0.5f);
  Frames(63, 1.0f / 64.0f);
  EXPECT_TRUE(animation->isPlaying());
  Frame(1.0f / 64.0f);
  EXPECT_FALSE(animation->isPlaying()) << "0.5 s of scaled time have passed";

  animation->SetLoop(true);
  animation->Play();
  Frames(200, 1.0f / 64.0f);
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_EQ(animation->playCount(), 2);
}

}  // namespace
}  // namespace vg::test
