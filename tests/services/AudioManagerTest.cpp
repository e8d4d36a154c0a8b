#include <gtest/gtest.h>

#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "services/AudioManager.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

// A sound manager with two sources of its own and a clip to play.
class AudioManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    audio = Spawn<AudioManager>("Audio");
    first = audio->gameObject().AddComponent<AudioSource>();
    second = audio->gameObject().AddComponent<AudioSource>();
    clip = Object::New<AudioClip>(2.0f);
  }

  Ref<AudioManager> audio;
  Ref<AudioSource> first;
  Ref<AudioSource> second;
  Ref<AudioClip> clip;
};

TEST_F(AudioManagerTest, PlaySfxTakesTheFirstSourceThatIsNotPlaying) {
  audio->PlaySfx(clip);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_FALSE(second->isPlaying());
  audio->PlaySfx(clip);
  EXPECT_TRUE(second->isPlaying());
  audio->PlaySfx(clip);  // every source is busy: nothing plays
  audio->PlaySfx({});
  EXPECT_EQ(AudioRecorder::PlayCount(clip.get()), 2);
}

// A disabled source is how the one-shot sounds are muted: it takes the clip and stays silent.
TEST_F(AudioManagerTest, PlaySfxPutsTheClipOnTheSourceAndADisabledOneStaysSilent) {
  first->SetEnabled(false);
  audio->PlaySfx(clip);
  EXPECT_EQ(first->clip(), clip);
  EXPECT_FALSE(second->isPlaying());
  EXPECT_EQ(AudioRecorder::PlayCount(clip.get()), 0);

  first->SetEnabled(true);
  audio->PlaySfx(clip);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_EQ(first->clip(), clip);
}

}  // namespace
}  // namespace vg::test
