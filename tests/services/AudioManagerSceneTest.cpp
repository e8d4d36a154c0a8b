#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "levels/cutscenes/CutsceneC.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/AssetTable.h"
#include "platform/core/Debug.h"
#include "services/GameFlowManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "support/services/AudioManagerFixture.h"

namespace vg::test {
namespace {

// Scenes with the bundled music, six ambience clips "A0" to "A5", and a looping music source that
// already holds "Before" (so a scene that leaves the music alone shows it).
class AudioSceneTest : public AudioManagerTest {
 protected:
  void SetUp() override {
    AudioManagerTest::SetUp();
    LoadBundledAssets();
  }

  static void LoadBundledAssets() {
    std::string error;
    const auto content = std::filesystem::path(__FILE__).parent_path() / "../../content";
    ASSERT_TRUE(AssetTable::LoadFile(content / "assets.json", error)) << error;
  }

  AudioRig EnterWithAmbience(int buildIndex, const std::function<void(AudioRig&)>& extra = {}) {
    return Enter(buildIndex, [&](AudioRig& rig) {
      for (int i = 0; i < 6; ++i) rig.manager->ambienceClips.push_back(Clip("A" + std::to_string(i), 30.0f));
      rig.music->SetClip(Clip("Before"));
      rig.music->SetLoop(true);
      if (extra) extra(rig);
    });
  }
};

// What the scene holds when the audio manager sets it up.
struct Setting {
  bool dialogueDone = false;
  bool suppressed = false;
  std::optional<int> entryType{};  // a persistent session entering this way
  int entryRoom = 0;
  bool checkpointLoad = false;
  int checkpointScene = 4;
  float checkpointY = 0.0f;
  int worldVariantA = 0;
  bool musicLoopedBefore = true;  // the music source's loop flag as the scene has it
};

void Prepare(AudioRig& rig, const Setting& s, int buildIndex) {
  SaveManager::current.openingDialogueDone = s.dialogueDone;
  SaveManager::current.checkpointScene = s.checkpointScene;
  SaveManager::current.checkpointY = s.checkpointY;
  SaveManager::current.worldVariantA = s.worldVariantA;
  rig.manager->sceneMusicSuppressed = s.suppressed;
  rig.music->SetLoop(s.musicLoopedBefore);
  if (s.entryType) {
    Ref<PersistentSession> session = GameObject::Create("Session")->AddComponent<PersistentSession>();
    session->entryType = *s.entryType;
    session->entryRoom = s.entryRoom;
    session->checkpointLoad = s.checkpointLoad;
  }
  if (buildIndex == 4) {
    // Only the room it wakes in matters here, not the flow's own start.
    GameObject::Create("Flow")->AddComponent<GameFlowManager>()->SetEnabled(false);
  }
  // Only the cutscene's clip matters here, not its own start (which needs the whole scene).
  if (buildIndex == 16) GameObject::Create("Cutscene")->AddComponent<CutsceneC>()->SetEnabled(false);
}

TEST_F(AudioSceneTest, EachSceneStartsItsOwnMusicAndAmbience) {
  struct Case {
    int scene;
    Setting setting;
    std::string music;  // "Before": left alone; "": switched off
    bool musicLoops;
    int ambience;  // -1: none started
    int group;
  };
  const Case cases[] = {
      {0, {.musicLoopedBefore = false}, "TitleTheme", true, -1, 0},
      {1, {}, "Before", true, -1, 0},
      {2, {.dialogueDone = true, .musicLoopedBefore = false}, "Wanderer", true, -1, 2},
      {2, {}, "OpeningStory", false, -1, 2},
      {3, {}, "WoodsPath", true, 0, 1},
      {3, {.suppressed = true}, "Before", true, 0, 1},
      {4, {.entryType = 0, .entryRoom = 3}, "RiverCaves", true, 1, 2},
      {4, {.entryType = 0}, "RiverCaves", true, 0, 1},
      {4, {.entryType = 0, .entryRoom = 2}, "RiverCaves", true, 0, 1},
      {4, {.suppressed = true, .entryType = 100, .checkpointY = 1.0f}, "Before", true, 0, 1},
      {4, {.entryType = 100}, "RiverCaves", true, 1, 1},
      // A restart in the stage before, then that level finished: this one starts at its beginning.
      {4, {.entryType = 100, .checkpointScene = 3}, "RiverCaves", true, 0, 1},
      {4, {}, "RiverCaves", true, 1, 1},
      {5, {}, "", true, 1, 0},
      {19, {}, "", true, 1, 0},
      {6, {}, "Ruins", true, 2, 0},
      {20, {}, "Ruins", true, 2, 0},
      {7, {}, "", true, -1, 0},
      {13, {}, "", true, -1, 0},
      {24, {}, "", true, -1, 0},
      {8, {.worldVariantA = 1}, "Marsh", true, 3, 0},
      {8, {.suppressed = true}, "Before", true, 1, 0},
      {9, {}, "", true, 3, 0},
      {14, {}, "", true, 3, 0},
      {10, {}, "Darkwood", true, 4, 0},
      {22, {}, "Darkwood", true, 4, 0},
      {11, {}, "", true, 4, 0},
      {12, {}, "Lanterns", true, -1, 0},
      {23, {}, "Lanterns", true, -1, 0},
      {15, {.entryType = 0}, "", true, 5, 0},
      {15, {.entryType = 100, .checkpointLoad = true}, "", true, -1, 0},
      {16, {}, "StoryReel", false, -1, 0},
      {17, {}, "Before", true, -1, 0},
      {18, {}, "WoodsPath", true, 0, 0},
      {21, {}, "Bells", true, -1, 0},
      {25, {}, "Before", true, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    // A new run each time: the session outlives scene loads.
    Restart();
    LoadBundledAssets();
    const AudioRig rig = EnterWithAmbience(c.scene, [&](AudioRig& r) { Prepare(r, c.setting, c.scene); });
    const Ref<AudioClip>& music = rig.music->clip();
    EXPECT_EQ(music ? music->name() : "", c.music);
    EXPECT_EQ(rig.music->isPlaying(), c.music != "" && c.music != "Before");
    EXPECT_EQ(rig.music->loop(), c.musicLoops);
    const Ref<AudioClip>& ambience = rig.ambience->clip();
    EXPECT_EQ(ambience ? ambience->name() : "", c.ambience < 0 ? "" : "A" + std::to_string(c.ambience));
    EXPECT_EQ(rig.ambience->isPlaying(), c.ambience >= 0);
    EXPECT_EQ(rig.manager->currentGroup, c.group);
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(AudioSceneTest, EachSceneLoadsItsOwnTracksAndTheOnesItShares) {
  // How many tracks build indices 0 to 25 load.
  const std::size_t counts[] = {1, 5, 2, 4, 2, 1, 1, 2, 3, 1, 1, 1, 1, 1, 0, 5, 1, 0, 1, 1, 1, 1, 1, 1, 2, 0};
  std::vector<std::vector<std::string>> names;
  std::set<std::string> distinct;
  for (int scene = 0; scene < static_cast<int>(std::size(counts)); ++scene) {
    const AudioRig rig = EnterWithAmbience(scene, [&](AudioRig& r) { Prepare(r, {}, scene); });
    std::vector<std::string>& loaded = names.emplace_back();
    for (const Ref<AudioClip>& clip : rig.manager->sceneClips) {
      ASSERT_TRUE(clip) << "scene " << scene;
      loaded.push_back(clip->name());
      distinct.insert(clip->name());
    }
    EXPECT_EQ(loaded.size(), counts[scene]) << "scene " << scene;
  }
  EXPECT_EQ(distinct.size(), 31u);
  EXPECT_EQ(names[2][1], names[3][3]);
  EXPECT_EQ(names[3][1], names[18][0]);
  EXPECT_EQ(names[3][2], names[4][1]);
  EXPECT_EQ(names[8][2], names[9][0]);
  for (auto [a, b] : {std::pair{5, 19}, {6, 20}, {9, 21}, {10, 22}, {12, 23}}) EXPECT_EQ(names[a], names[b]);
  EXPECT_EQ(Errors(), "");
}

TEST_F(AudioSceneTest, TheMusicPlaysAtTheStoredVolumeAndAMissingNameReplaysTheLastClip) {
  const AudioRig rig = EnterWithAmbience(3);
  ASSERT_EQ(rig.manager->sceneClips.size(), 4u);
  rig.manager->PlayMusic("Tension");
  EXPECT_EQ(rig.music->clip()->name(), "Tension");
  EXPECT_FLOAT_EQ(rig.music->volume(), 0.5f);
  rig.manager->PlayMusic("Marsh");  // loaded for another scene only
  EXPECT_EQ(rig.music->clip()->name(), "Tension");
  EXPECT_TRUE(rig.music->isPlaying());
}

TEST_F(AudioSceneTest, AMissingResourceLeavesAnEmptyEntryThatNeverMatches) {
  AssetTable::Clear();
  const AudioRig rig = EnterWithAmbience(3);
  ASSERT_EQ(rig.manager->sceneClips.size(), 4u);
  for (const Ref<AudioClip>& clip : rig.manager->sceneClips) EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(rig.music->clip()->name(), "Before");
  EXPECT_EQ(Errors(), "");
}

TEST_F(AudioSceneTest, TheStoryReelPlaysTheCutscenesClipWithItsMusic) {
  const AudioRig rig = EnterWithAmbience(16, [](AudioRig&) {
    GameObject::Create("Cutscene")->AddComponent<CutsceneC>()->sceneClip = Clip("Reel");
  });
  EXPECT_EQ(rig.sfx[0]->clip()->name(), "Reel");
  EXPECT_TRUE(rig.sfx[0]->isPlaying());
}

TEST_F(AudioSceneTest, SceneFourIsHeardFromThePlayer) {
  Ref<GameObject> player;
  const AudioRig rig = EnterWithAmbience(4, [&](AudioRig& r) {
    Prepare(r, {}, 4);
    r.manager->gameObject().AddComponent<AudioListener>();
    player = GameObject::Create("Player");
    player->SetTag("Player");
  });
  EXPECT_FALSE(rig.manager->GetComponent<AudioListener>()->enabled());
  ASSERT_TRUE(player->GetComponent<AudioListener>());
  EXPECT_TRUE(player->GetComponent<AudioListener>()->enabled());

  // Other scenes keep the manager's own listener.
  const AudioRig other = EnterWithAmbience(3, [&](AudioRig& r) {
    r.manager->gameObject().AddComponent<AudioListener>();
    GameObject::Create("Player")->SetTag("Player");
  });
  EXPECT_TRUE(other.manager->GetComponent<AudioListener>()->enabled());
  EXPECT_FALSE(GameObject::FindWithTag("Player")->GetComponent<AudioListener>());
}

}  // namespace
}  // namespace vg::test
