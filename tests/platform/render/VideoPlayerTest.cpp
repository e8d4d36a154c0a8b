#include "platform/render/VideoPlayer.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace vg::test {
namespace {

using VideoPlayerTest = EngineTest;

constexpr float kStep = 1.0f / 64.0f;

TEST_F(VideoPlayerTest, PlaysInRealTimeFromTheNextFrameAndStopsAtTheClipsEnd) {
  Ref<VideoPlayer> player = Spawn<VideoPlayer>("Video");
  player->SetClip(Object::New<VideoClip>(0.5));
  int ends = 0;
  player->loopPointReached.Add([&ends](VideoPlayer&) { ++ends; });
  EXPECT_FALSE(player->isPlaying()) << "a clip set after waking does not start by itself";

  Time::SetTimeScale(0.0f);
  player->Play();
  Frame(kStep);
  EXPECT_EQ(player->time(), 0.0);
  Frames(16, kStep);
  EXPECT_EQ(player->time(), 0.25) << "the time scale does not slow the video";
  EXPECT_TRUE(player->isPlaying());
  Frames(16, kStep);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->time(), 0.5);
  EXPECT_EQ(ends, 1);

  player->SetLooping(true);
  player->Play();
  Frames(1 + 40, kStep);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->time(), 0.125);
  EXPECT_EQ(ends, 2);

  player->SetEnabled(false);
  EXPECT_FALSE(player->isPlaying());
  player->Play();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(log().Count(LogLevel::Warning), 1);
}

TEST_F(VideoPlayerTest, APlayerWithAClipPlaysOnAwake) {
  Ref<GameObject> object = GameObject::Create("Video");
  object->SetActive(false);
  Ref<VideoPlayer> player = object->AddComponent<VideoPlayer>();
  player->SetClip(Object::New<VideoClip>(2.0));
  object->SetActive(true);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->length(), 2.0);
  player->Pause();
  EXPECT_TRUE(player->isPaused());
  Frames(4, kStep);
  EXPECT_EQ(player->time(), 0.0);
}

TEST_F(VideoPlayerTest, APlayerSwitchedOffAtItsLoopPointDoesNotHoldBackTheOthers) {
  const struct {
    const char* how;
    void (*switchOff)(VideoPlayer&);
  } cases[] = {
      {"deactivated", [](VideoPlayer& p) { p.gameObject().SetActive(false); }},
      {"destroyed", [](VideoPlayer& p) { Object::Destroy(Ref<Object>(&p.gameObject())); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Ref<VideoPlayer> intro = Spawn<VideoPlayer>("Intro");
    Ref<VideoPlayer> backdrop = Spawn<VideoPlayer>("Backdrop");
    intro->SetClip(Object::New<VideoClip>(0.25));
    backdrop->SetClip(Object::New<VideoClip>(4.0));
    intro->loopPointReached.Add(c.switchOff);
    intro->Play();
    backdrop->Play();
    Frames(1 + 16, kStep);
    EXPECT_EQ(backdrop->time(), 0.25) << "the backdrop advanced in the frame the intro ended";
    Object::Destroy(Ref<Object>(&backdrop->gameObject()));
    if (intro) Object::Destroy(Ref<Object>(&intro->gameObject()));
    Frame(kStep);
  }
}

TEST_F(VideoPlayerTest, AVeryFastLoopingPlayerWrapsIntoItsClipInOneStep) {
  Ref<VideoPlayer> player = Spawn<VideoPlayer>("Video");
  player->SetClip(Object::New<VideoClip>(0.75));
  player->SetLooping(true);
  player->SetPlaybackSpeed(1e20f);
  int loops = 0;
  player->loopPointReached.Add([&loops](VideoPlayer&) { ++loops; });
  player->Play();
  Frames(3, kStep);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_GE(player->time(), 0.0);
  EXPECT_LT(player->time(), 0.75);
  EXPECT_EQ(loops, 2);
}

}  // namespace
}  // namespace vg::test
