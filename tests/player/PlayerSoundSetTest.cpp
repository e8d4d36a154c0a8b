#include <gtest/gtest.h>

#include "platform/core/ScriptError.h"
#include "player/PlayerSoundSet.h"
#include "support/GameTest.h"

namespace vg::test {
namespace {

class PlayerSoundSetTest : public GameContentTest {};

TEST_F(PlayerSoundSetTest, TheSlotsKeepTheirOrderAndAreReachedByNumber) {
  LoadAssets(R"json({"assets": [{"path": "audio/Grab", "kind": "AudioClip", "length": 0.3}]})json");
  const SceneDocument document = Read(R"json({"objects": [{"id": 1, "name": "Player", "components": [
    {"type": "PlayerSoundSet", "fields": {"grabClip": [{"asset": "audio/Grab"}]}}]}]})json");
  LoadScene(1, [&] { document.Instantiate(); });
  const Ref<PlayerSoundSet> sounds = GameObject::Find("Player")->GetComponent<PlayerSoundSet>();

  const ClassInfo& info = Registry::ClassOf<PlayerSoundSet>();
  ASSERT_EQ(info.fields.size(), 34u);
  EXPECT_EQ(info.fields[0].name, "jumpClips");
  EXPECT_EQ(info.fields[11].name, "grabClip");
  EXPECT_EQ(info.fields[33].name, "arenaLoopClip");
  for (int number = 1; number <= PlayerSoundSet::kSlotCount; ++number) {
    EXPECT_EQ(info.fields[number - 1].address(static_cast<Object*>(sounds.get())), &sounds->Slot(number))
        << number;
  }
  EXPECT_EQ(&sounds->Slot(12), &sounds->grabClip);
  EXPECT_EQ(&sounds->Slot(34), &sounds->arenaLoopClip);
  EXPECT_EQ(FirstClip(sounds->grabClip)->name(), "Grab");
  EXPECT_EQ(FirstClip(sounds->releaseClip), nullptr);
  EXPECT_THROW(sounds->Slot(35), ScriptError);
}

}  // namespace
}  // namespace vg::test
