#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/AudioRecorder.h"
#include "platform/core/Debug.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"
#include "support/services/AudioManagerFixture.h"

namespace vg::test {
namespace {

namespace Keys = PreferenceKeys;

TEST_F(AudioManagerTest, PlaySfxTakesTheFirstIdleSourceAndDropsTheClipWhenAllPlay) {
  const AudioRig rig = Enter(kQuietScene);
  const Ref<AudioClip> a = Clip("A", 1.0f), b = Clip("B", 4.0f), c = Clip("C");
  rig.manager->PlaySfx(a);
  rig.manager->PlaySfx(b);
  rig.manager->PlaySfx(c);  // every source plays: dropped, nothing stopped for it
  rig.manager->PlaySfx({});
  EXPECT_EQ(rig.sfx[0]->clip(), a);
  EXPECT_EQ(rig.sfx[1]->clip(), b);
  EXPECT_TRUE(rig.sfx[0]->isPlaying());
  EXPECT_TRUE(rig.sfx[1]->isPlaying());
  EXPECT_EQ(AudioRecorder::PlayCount(c.get()), 0);

  // Once A has played out its source is the first idle one again and takes the next clip.
  Frames(55);
  ASSERT_FALSE(rig.sfx[0]->isPlaying());
  rig.manager->PlaySfx(c);
  EXPECT_EQ(rig.sfx[0]->clip(), c);
  EXPECT_TRUE(rig.sfx[0]->isPlaying());
  EXPECT_EQ(rig.sfx[1]->clip(), b);
}

// A disabled source is how the one-shot sounds are muted: it takes the clip and stays silent.
TEST_F(AudioManagerTest, ADisabledPoolSourceKeepsTheClipSilently) {
  const AudioRig rig = Enter(kQuietScene);
  const Ref<AudioClip> clip = Clip("A");
  rig.sfx[0]->SetEnabled(false);
  rig.manager->PlaySfx(clip);
  EXPECT_EQ(rig.sfx[0]->clip(), clip);
  EXPECT_FALSE(rig.sfx[1]->isPlaying());
  EXPECT_EQ(AudioRecorder::PlayCount(clip.get()), 0);
}

TEST_F(AudioManagerTest, StopSfxStopsTheFirstSourceHoldingTheClipAndStopAllSfxTheRest) {
  const AudioRig rig = Enter(kQuietScene, {}, 3);
  const Ref<AudioClip> a = Clip("A"), b = Clip("B");
  rig.manager->PlaySfx(a);
  rig.manager->PlaySfx(a);
  rig.manager->PlaySfx(b);
  rig.manager->StopSfx(a);
  rig.manager->StopSfx({});
  EXPECT_FALSE(rig.sfx[0]->isPlaying());
  EXPECT_TRUE(rig.sfx[1]->isPlaying());
  EXPECT_TRUE(rig.sfx[2]->isPlaying());
  rig.manager->StopAllSfx();
  for (const Ref<AudioSource>& source : rig.sfx) EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioManagerTest, ALoopStartedTwiceRunsTwiceAndNeedsTwoStops) {
  const AudioRig rig = Enter(kQuietScene, {}, 2, 3);
  const Ref<AudioClip> hum = Clip("Hum"), wind = Clip("Wind");
  rig.manager->SetLoop(true, hum);
  rig.manager->SetLoop(true, hum);
  rig.manager->SetLoop(false, wind);  // held by no source: nothing
  rig.manager->SetLoop(true, {});
  EXPECT_TRUE(rig.loops[0]->isPlaying());
  EXPECT_TRUE(rig.loops[1]->isPlaying());
  EXPECT_FALSE(rig.loops[2]->isPlaying());

  rig.manager->SetLoop(false, hum);
  EXPECT_FALSE(rig.loops[0]->isPlaying());
  EXPECT_EQ(rig.loops[0]->clip(), nullptr);
  EXPECT_TRUE(rig.loops[1]->isPlaying());
  rig.manager->SetLoop(false, hum);
  EXPECT_FALSE(rig.loops[1]->isPlaying());

  // A full pool drops the request; stopping every loop keeps the clips in place.
  for (int i = 0; i < 4; ++i) rig.manager->SetLoop(true, i < 3 ? hum : wind);
  EXPECT_EQ(AudioRecorder::PlayCount(wind.get()), 0);
  rig.manager->StopAllLoops();
  for (const Ref<AudioSource>& loop : rig.loops) {
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(loop->clip(), hum);
  }

  // A disabled loop source takes the clip and stays silent, as a one-shot source does.
  rig.loops[0]->SetEnabled(false);
  rig.manager->SetLoop(true, wind);
  EXPECT_EQ(rig.loops[0]->clip(), wind);
  EXPECT_EQ(AudioRecorder::PlayCount(wind.get()), 0);
}

TEST_F(AudioManagerTest, PlayRandomFromGroupPlaysOnlyTheGroupsItAccepts) {
  // Each group holds one clip named after it, so the clip played tells the group.
  const AudioRig rig = Enter(kQuietScene, {}, 1);
  for (int g = 0; g < AudioManager::kGroupCount; ++g) {
    rig.manager->clipGroups[static_cast<std::size_t>(g)] = {Clip("G" + std::to_string(g))};
  }
  struct Case {
    bool useCurrentGroup;
    int currentGroup;
    int group;
    std::string played;  // empty: nothing
  };
  const Case cases[] = {
      {true, 0, 6, "G0"},  {true, 5, 0, "G5"},  {true, 6, 0, ""},  {true, -1, 0, ""},
      {false, 6, 6, "G6"}, {false, 0, 2, "G2"}, {false, 0, 7, ""}, {false, 0, -1, ""},
  };
  for (const Case& c : cases) {
    rig.manager->currentGroup = c.currentGroup;
    rig.manager->PlayRandomFromGroup(c.useCurrentGroup, c.group);
    const Ref<AudioClip>& clip = rig.sfx[0]->clip();
    EXPECT_EQ(rig.sfx[0]->isPlaying() ? clip->name() : "", c.played)
        << c.useCurrentGroup << " current " << c.currentGroup << " group " << c.group;
    rig.manager->StopAllSfx();
  }

  rig.manager->clipGroups[3].clear();
  rig.manager->PlayRandomFromGroup(false, 3);
  EXPECT_FALSE(rig.sfx[0]->isPlaying());

  // The draw covers the whole group.
  rig.manager->clipGroups[4] = {Clip("X"), Clip("Y"), Clip("Z")};
  std::set<std::string> played;
  for (int i = 0; i < 40; ++i) {
    rig.manager->PlayRandomFromGroup(false, 4);
    played.insert(rig.sfx[0]->clip()->name());
    rig.manager->StopAllSfx();
  }
  EXPECT_EQ(played, (std::set<std::string>{"X", "Y", "Z"}));
}

TEST_F(AudioManagerTest, RandomIndexStaysBelowItsBoundAndIsZeroForNone) {
  EXPECT_EQ(AudioManager::RandomIndex(0), 0);
  EXPECT_EQ(AudioManager::RandomIndex(1), 0);
  for (int i = 0; i < 50; ++i) {
    const int index = AudioManager::RandomIndex(3);
    EXPECT_TRUE(index >= 0 && index < 3) << index;
  }
}

TEST_F(AudioManagerTest, AFirstRunStoresTheDefaultVolumesAndAppliesThem) {
  const AudioRig rig = Enter(kQuietScene);
  EXPECT_FLOAT_EQ(SaveManager::GetPrefFloat(Keys::kMusicVolume), 0.5f);
  EXPECT_FLOAT_EQ(SaveManager::GetPrefFloat(Keys::kEffectsVolume), 0.4f);
  EXPECT_FLOAT_EQ(SaveManager::GetPrefFloat(Keys::kAmbienceVolume), 0.2f);
  for (const Ref<AudioSource>& source : rig.sfx) EXPECT_FLOAT_EQ(source->volume(), 0.4f);
  for (const Ref<AudioSource>& source : rig.loops) EXPECT_FLOAT_EQ(source->volume(), 0.4f);
  EXPECT_FLOAT_EQ(rig.ambience->volume(), 0.2f);
}

TEST_F(AudioManagerTest, StoredVolumesSurviveARestartAndReachTheSources) {
  Enter(kQuietScene);
  SaveManager::SetPref(Keys::kMusicVolume, 0.25f, Keys::kFloatTag);
  SaveManager::SetPref(Keys::kEffectsVolume, 0.75f, Keys::kFloatTag);
  SaveManager::SetPref(Keys::kAmbienceVolume, 0.125f, Keys::kFloatTag);
  Restart();

  const AudioRig rig = Enter(kQuietScene, [](AudioRig& r) { r.manager->sceneClips.push_back(Clip("Song")); });
  for (const Ref<AudioSource>& source : rig.sfx) EXPECT_FLOAT_EQ(source->volume(), 0.75f);
  for (const Ref<AudioSource>& source : rig.loops) EXPECT_FLOAT_EQ(source->volume(), 0.75f);
  EXPECT_FLOAT_EQ(rig.ambience->volume(), 0.125f);
  rig.manager->PlayMusic("Song");
  EXPECT_FLOAT_EQ(rig.music->volume(), 0.25f);
  EXPECT_FLOAT_EQ(SaveManager::GetPrefFloat(Keys::kMusicVolume), 0.25f);
}

TEST_F(AudioManagerTest, SetVolumeSetsOneChannelForNowAndStoresNothing) {
  const AudioRig rig = Enter(kQuietScene);
  rig.manager->SetVolume(AudioManager::kMusicChannel, 0.9f);
  rig.manager->SetVolume(AudioManager::kEffectsChannel, 0.7f);
  rig.manager->SetVolume(AudioManager::kAmbienceChannel, 0.6f);
  rig.manager->SetVolume("Voices", 0.1f);
  rig.manager->SetVolume(AudioManager::kMasterChannel, 0.1f);
  EXPECT_FLOAT_EQ(rig.music->volume(), 0.9f);
  for (const Ref<AudioSource>& source : rig.sfx) EXPECT_FLOAT_EQ(source->volume(), 0.7f);
  for (const Ref<AudioSource>& source : rig.loops) EXPECT_FLOAT_EQ(source->volume(), 0.7f);
  EXPECT_FLOAT_EQ(rig.ambience->volume(), 0.6f);
  EXPECT_EQ(log().Count(LogLevel::Info, "master volume"), 1);
  EXPECT_FLOAT_EQ(SaveManager::GetPrefFloat(Keys::kMusicVolume), 0.5f);
  EXPECT_FLOAT_EQ(SaveManager::GetPrefFloat(Keys::kEffectsVolume), 0.4f);
}

TEST_F(AudioManagerTest, AManagerMissingItsSettingsSaysWhichAndDropsEverySound) {
  LoadScene(kQuietScene, [] {
    Ref<GameObject> object = GameObject::Create("Audio");
    Ref<AudioManager> manager = object->AddComponent<AudioManager>();
    manager->ambienceSource = object->AddComponent<AudioSource>();
  });
  Frame();
  AudioManager::instance->PlaySfx(Clip("A"));
  AudioManager::instance->SetLoop(true, Clip("B"));
  EXPECT_EQ(log().Count(LogLevel::Warning, "no musicSource"), 1);
  EXPECT_EQ(log().Count(LogLevel::Warning, "no ambienceSource"), 0);
  EXPECT_EQ(log().Count(LogLevel::Warning, "no sfxRoot"), 1);
  EXPECT_EQ(log().Count(LogLevel::Warning, "no loopRoot"), 1);
  EXPECT_EQ(AudioRecorder::PlayCount("A") + AudioRecorder::PlayCount("B"), 0);
}

}  // namespace
}  // namespace vg::test
