#include <string>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"
#include "support/services/AudioManagerFixture.h"

namespace vg::test {
namespace {

namespace Keys = PreferenceKeys;

// Frames of 1/64 s at half speed: 1/128 s of scaled time each, exact in floats, so a fade of s scaled
// seconds ends on frame 128 s.
class AudioFadeTest : public AudioManagerTest {
 protected:
  static constexpr float kFrame = 1.0f / 64.0f;
  static constexpr float kScaledFrame = 1.0f / 128.0f;

  void SetUp() override {
    AudioManagerTest::SetUp();
    rig = Enter(kQuietScene, [](AudioRig& r) {
      r.manager->ambienceClips = {Clip("Wind", 60.0f), Clip("Rain", 60.0f)};
      r.manager->sceneClips = {Clip("Day", 60.0f), Clip("Night", 60.0f)};
    });
    Time::SetTimeScale(0.5f);
  }

  void Frames(int count) { AudioManagerTest::Frames(count, kFrame); }

  AudioRig rig;
};

TEST_F(AudioFadeTest, TheMusicFadesOutFromItsCurrentVolumeOverThreeScaledSecondsThenStops) {
  rig.manager->PlayMusic("Day");
  rig.music->SetVolume(0.8f);
  rig.manager->StartCoroutine("FadeRoutine", 0);
  EXPECT_FLOAT_EQ(rig.music->volume(), 0.8f);  // the first step, at once, lerps by 0
  Frames(1);
  const float afterOne = 0.8f * (1.0f - kScaledFrame / 3.0f);
  EXPECT_FLOAT_EQ(rig.music->volume(), afterOne);
  Frames(1);
  EXPECT_FLOAT_EQ(rig.music->volume(), afterOne * (1.0f - 2.0f * kScaledFrame / 3.0f));
  // Each step starts from the current volume: far below the straight line by half time.
  Frames(190);
  EXPECT_LT(rig.music->volume(), 0.1f);
  EXPECT_GT(rig.music->volume(), 0.0f);
  Frames(191);
  EXPECT_TRUE(rig.music->isPlaying());
  Frames(1);  // 384 frames: 3 scaled seconds
  EXPECT_FALSE(rig.music->isPlaying());
  EXPECT_EQ(rig.music->volume(), 0.0f);
}

TEST_F(AudioFadeTest, TheAmbienceFadesOutButGoesOnPlayingSilently) {
  rig.manager->StartCoroutine("FadeInAmbience", 0);
  Frames(128);
  rig.manager->StartCoroutine("FadeRoutine", 1);
  Frames(384);
  EXPECT_EQ(rig.ambience->volume(), 0.0f);
  EXPECT_TRUE(rig.ambience->isPlaying());
  // Any other channel only waits.
  rig.music->SetVolume(0.5f);
  rig.manager->StartCoroutine("FadeRoutine", 2);
  Frames(400);
  EXPECT_FLOAT_EQ(rig.music->volume(), 0.5f);
}

TEST_F(AudioFadeTest, AmbienceFadesInToTheStoredVolumeOverOneScaledSecond) {
  SaveManager::SetPref(Keys::kAmbienceVolume, 0.5f, Keys::kFloatTag);
  rig.manager->StartCoroutine("FadeInAmbience", 1);
  EXPECT_EQ(rig.ambience->clip()->name(), "Rain");
  EXPECT_TRUE(rig.ambience->isPlaying());
  EXPECT_EQ(rig.ambience->volume(), 0.0f);
  Frames(64);
  EXPECT_FLOAT_EQ(rig.ambience->volume(), 0.25f);
  Frames(64);
  EXPECT_FLOAT_EQ(rig.ambience->volume(), 0.5f);
}

TEST_F(AudioFadeTest, AnAmbienceIndexWithoutAClipFadesNothingIn) {
  rig.manager->StartCoroutine("FadeInAmbience", 0);
  Frames(128);
  for (int index : {2, -1}) {
    rig.manager->StartCoroutine("FadeInAmbience", index);
    Frames(10);
    EXPECT_EQ(rig.ambience->clip()->name(), "Wind") << index;
    EXPECT_FLOAT_EQ(rig.ambience->volume(), 0.2f) << index;
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(AudioFadeTest, ChangeAmbienceFadesTheOldOneOutThenTheNewOneIn) {
  rig.manager->StartCoroutine("FadeInAmbience", 0);
  Frames(128);
  rig.manager->StartCoroutine("ChangeAmbience", 1);
  Frames(383);
  EXPECT_EQ(rig.ambience->clip()->name(), "Wind");
  Frames(1);
  EXPECT_EQ(rig.ambience->clip()->name(), "Rain");
  EXPECT_EQ(rig.ambience->volume(), 0.0f);
  Frames(128);
  EXPECT_FLOAT_EQ(rig.ambience->volume(), 0.2f);
}

TEST_F(AudioFadeTest, CrossfadeMusicFallsSilentSwitchesThenRisesToTheStoredVolume) {
  rig.manager->PlayMusic("Day");
  rig.manager->StartCoroutine("CrossfadeMusic", std::string("Night"));
  Frames(1);
  const float afterOne = 0.5f * (1.0f - kScaledFrame);
  EXPECT_FLOAT_EQ(rig.music->volume(), afterOne);
  Frames(1);  // from the current volume, not the one the fade began with
  EXPECT_FLOAT_EQ(rig.music->volume(), afterOne * (1.0f - 2.0f * kScaledFrame));
  Frames(125);
  EXPECT_EQ(rig.music->clip()->name(), "Day");
  EXPECT_TRUE(rig.music->isPlaying());
  Frames(1);
  EXPECT_EQ(rig.music->clip()->name(), "Night");
  EXPECT_TRUE(rig.music->isPlaying());
  EXPECT_EQ(rig.music->volume(), 0.0f);
  Frames(64);
  EXPECT_FLOAT_EQ(rig.music->volume(), 0.25f);
  Frames(64);
  EXPECT_FLOAT_EQ(rig.music->volume(), 0.5f);
}

}  // namespace
}  // namespace vg::test
