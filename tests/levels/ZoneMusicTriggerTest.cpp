#include "levels/hub/ZoneMusicTrigger.h"

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "services/GameFlowManager.h"
#include "services/GameTags.h"
#include "support/services/AudioManagerFixture.h"

namespace vg::test {
namespace {

constexpr std::string_view kZoneClip = "Cavern";
constexpr std::string_view kPlainMusic = "Day";

// A scene with the sound manager (its scene clips: a plain piece, the zone's and the three scenes' own
// music), a music zone and the player's collider, entered at the zone's clip playing nowhere yet.
class ZoneMusicTriggerTest : public AudioManagerTest {
 protected:
  static constexpr float kFrame = 1.0f / 64.0f;

  void EnterScene(int scene, std::string_view clip = kZoneClip) {
    rig = Enter(scene, [&](AudioRig&) {
      Spawn<GameFlowManager>("GameFlow");
      zone = Spawn<BoxCollider>("MusicZone")->gameObject().AddComponent<ZoneMusicTrigger>();
      zone->clipName = std::string(clip);
      const Ref<GameObject> player = GameObject::Create("Player");
      player->SetTag(std::string(kPlayerTag));
      playerCollider = player->AddComponent<CapsuleCollider>();
      other = Spawn<BoxCollider>("Crate");
    });
    // The scene's set-up has started its own music; the test plays the plain piece instead.
    rig.manager->StopAllCoroutines();
    rig.manager->sceneClips = {Clip(std::string(kPlainMusic), 60.0f), Clip(std::string(kZoneClip), 60.0f),
                               Clip(std::string(AudioManager::kWoodsMusic), 60.0f),
                               Clip(std::string(AudioManager::kRiverMusic), 60.0f),
                               Clip(std::string(AudioManager::kMarshMusic), 60.0f)};
    rig.manager->PlayMusic(kPlainMusic);
  }

  void SecondsInto(float seconds) {
    while (Time::timeSinceLevelLoad() < seconds) Frame(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 64.0f), kFrame); }
  std::string Music() const { return rig.music->clip() ? rig.music->clip()->name() : ""; }

  AudioRig rig;
  Ref<ZoneMusicTrigger> zone;
  Ref<CapsuleCollider> playerCollider;
  Ref<BoxCollider> other;
};

TEST_F(ZoneMusicTriggerTest, EnteringChangesToTheZonesClipAndStopsTheServicesFadesAfterTheFirstSecond) {
  struct Case {
    const char* name;
    float at = 1.5f;
    std::string_view clip = kZoneClip;
    bool stopsRoutines = true;
    bool changes = true;
  };
  const Case cases[] = {
      {.name = "late"},
      {.name = "in the first second", .at = 0.5f, .stopsRoutines = false},
      {.name = "a clip the scene does not have", .clip = "NoSuchClip", .changes = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterScene(4, c.clip);
    SecondsInto(c.at);
    rig.ambience->SetVolume(0.2f);
    rig.manager->StartCoroutine(AudioManager::kFadeRoutine, 1);  // the ambience fading out
    Frame(kFrame);
    const float fading = rig.ambience->volume();
    zone->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(rig.manager->sceneMusicSuppressed);
    Seconds(0.5f);
    EXPECT_EQ(rig.ambience->volume() < fading, !c.stopsRoutines);
    Seconds(1.6f);
    EXPECT_EQ(Music(), c.changes ? c.clip : kPlainMusic);
    EXPECT_TRUE(rig.music->isPlaying());
  }
}

TEST_F(ZoneMusicTriggerTest, LeavingBringsBackTheScenesOwnMusicOrFadesItOut) {
  struct Case {
    const char* name;
    int scene;
    std::optional<std::string_view> back = {};  // none: the music fades out and stops
    std::string_view clip = kZoneClip;
  };
  const Case cases[] = {
      {.name = "scene 3", .scene = 3, .back = AudioManager::kWoodsMusic},
      {.name = "scene 4", .scene = 4, .back = AudioManager::kRiverMusic},
      {.name = "scene 8", .scene = 8, .back = AudioManager::kMarshMusic},
      {.name = "scene 4 after a clip it does not have",
       .scene = 4,
       .back = AudioManager::kRiverMusic,
       .clip = "NoSuchClip"},
      {.name = "scene 5", .scene = 5},
      {.name = "scene 12", .scene = 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterScene(c.scene, c.clip);
    SecondsInto(1.5f);
    zone->OnTriggerEnter(*playerCollider);
    Seconds(0.5f);  // half way into the change
    zone->OnTriggerExit(*playerCollider);
    EXPECT_FALSE(rig.manager->sceneMusicSuppressed);
    Seconds(2.5f);
    // A fade-out takes its 3 s; the way back has switched and risen again by now.
    EXPECT_TRUE(rig.music->isPlaying());
    Seconds(0.6f);
    if (c.back) {
      EXPECT_EQ(Music(), *c.back);
      EXPECT_TRUE(rig.music->isPlaying());
    } else {
      EXPECT_FALSE(rig.music->isPlaying());
      EXPECT_EQ(rig.music->volume(), 0.0f);
    }
  }
}

TEST_F(ZoneMusicTriggerTest, OnlyThePlayerMovesTheMusic) {
  EnterScene(3);
  SecondsInto(1.5f);
  zone->OnTriggerEnter(*other);
  EXPECT_FALSE(rig.manager->sceneMusicSuppressed);
  rig.manager->sceneMusicSuppressed = true;
  zone->OnTriggerExit(*other);
  EXPECT_TRUE(rig.manager->sceneMusicSuppressed);
  Seconds(2.5f);
  EXPECT_EQ(Music(), kPlainMusic);
}

}  // namespace
}  // namespace vg::test
