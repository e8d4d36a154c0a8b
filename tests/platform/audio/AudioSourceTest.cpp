#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/RunTraceRecorder.h"

namespace vg::test {
namespace {

constexpr float kFrame = 1.0f / 64.0f;

class AudioSourceTest : public EngineTest {
 protected:
  static Ref<AudioClip> Clip(const char* name, float length) { return AudioClip::Create(name, length); }
  Ref<AudioSource> Source(const char* name = "Speaker") {
    Ref<AudioSource> source = Spawn<AudioSource>(name);
    source->SetPlayOnAwake(false);
    return source;
  }
};

TEST_F(AudioSourceTest, AOneShotPlaysUntilItsLengthHasPassedInRealTimeAtAnyTimeScale) {
  for (const float timeScale : {1.0f, 0.0001f}) {
    SCOPED_TRACE(timeScale);
    Time::SetTimeScale(timeScale);
    Ref<AudioSource> source = Source();
    source->SetClip(Clip("Jump", 0.5f));
    source->Play();
    Frames(31, kFrame);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 31 * kFrame);
    Frame(kFrame);
    EXPECT_FALSE(source->isPlaying()) << "0.5 s of real time have passed";
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Object::Destroy(&source->gameObject());
  }
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndDisablingStopsIt) {
  Ref<AudioSource> source = Source();
  source->SetClip(Clip("Hit", 1.0f));
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(Clip("Other", 1.0f));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(AudioRecorder::events().empty());
  EXPECT_TRUE(source->clip()) << "it keeps its clip";

  source->SetEnabled(true);
  EXPECT_FALSE(source->isPlaying()) << "enabling does not play without playOnAwake";
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(AudioRecorder::events().size(), 2u);
  EXPECT_EQ(AudioRecorder::events()[1].kind, AudioEventKind::Stop);
}

TEST_F(AudioSourceTest, PlayOneShotPlaysOverTheCurrentClip) {
  Ref<AudioSource> source = Source("Music");
  Ref<AudioClip> song = Clip("Song", 1.0f);
  Ref<AudioClip> bell = Clip("Bell", 2.0f);
  source->SetClip(song);
  source->Play();
  Frames(16, kFrame);
  source->PlayOneShot(bell);
  EXPECT_EQ(source->clip(), song);
  EXPECT_FLOAT_EQ(source->time(), 0.25f) << "the clip plays on";
  Frames(64, kFrame);
  EXPECT_TRUE(source->isPlaying()) << "the song ended, the bell still rings";
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  Frames(64, kFrame);
  EXPECT_FALSE(source->isPlaying());

  const std::vector<AudioEvent>& events = AudioRecorder::events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, AudioEventKind::Play);
  EXPECT_EQ(events[0].clip, song);
  EXPECT_EQ(events[1].kind, AudioEventKind::PlayOneShot);
  EXPECT_EQ(events[1].clip, bell);
  EXPECT_EQ(events[1].source, source);
  EXPECT_EQ(events[1].sourceName, "Music");
  EXPECT_EQ(AudioRecorder::PlayCount("Bell"), 1);
}

TEST_F(AudioSourceTest, TimeIsSettableAndFollowsLoopPitchPauseAndRestarts) {
  Ref<AudioSource> source = Source();
  source->SetClip(Clip("Theme", 1.0f));
  source->SetLoop(true);
  source->Play();
  Frames(80, kFrame);
  EXPECT_FLOAT_EQ(source->time(), 0.25f) << "1.25 s into a looping 1 s clip";
  source->SetTime(0.5f);
  source->SetPitch(2.0f);
  Frames(8, kFrame);
  EXPECT_FLOAT_EQ(source->time(), 0.75f) << "pitch 2 plays twice as fast";
  source->Pause();
  Frames(8, kFrame);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.75f);
  source->UnPause();
  source->SetLoop(false);
  Frames(8, kFrame);
  EXPECT_FALSE(source->isPlaying()) << "without the loop it stops at the clip's end";
  source->SetTime(9.0f);
  EXPECT_FALSE(source->isPlaying()) << "seeking a stopped source does not start it";
  EXPECT_FLOAT_EQ(source->time(), 1.0f) << "clamped to the clip";
  source->SetPitch(1.0f);
  source->Play();
  Frames(8, kFrame);
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0.0f) << "Play restarts a playing source";
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlaysAreNotedInTheRunTraceAndPlayOnAwakeStartsASceneSource) {
  RunTraceRecorder trace;
  LoadScene(3, [&] {
    Ref<GameObject> object = GameObject::Create("Ambience");
    object->AddComponent<AudioSource>()->SetClip(Clip("Wind", 4.0f));  // run-time assets go with a scene
  });
  Ref<AudioSource> source = GameObject::Find("Ambience")->GetComponent<AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(trace.notes(), std::vector<std::string>{"sound: Wind (Ambience)"});
  AudioListener::SetVolume(2.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace
}  // namespace vg::test
