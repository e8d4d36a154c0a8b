#include <string>

#include <gtest/gtest.h>

#include "platform/core/ScriptError.h"
#include "services/AudioManager.h"
#include "services/SoundSet.h"
#include "support/GameTest.h"

namespace vg::test {
namespace {

class SoundSetTest : public GameContentTest {};

constexpr std::string_view kAssets = R"json({"assets": [
  {"path": "audio/Roar", "kind": "AudioClip", "length": 2},
  {"path": "audio/Step", "kind": "AudioClip", "length": 0.25},
  {"path": "audio/Hit", "kind": "AudioClip", "length": 0.5}]})json";

constexpr std::string_view kScene = R"json({"objects": [
  {"id": 1, "name": "Boss", "components": [{"type": "SoundSet", "fields": {
    "clip08": [{"asset": "audio/Roar"}], "clipList": [{"asset": "audio/Hit"}, null, {"asset": "audio/Step"}],
    "clip35": [{"asset": "audio/Step"}]}}]},
  {"id": 2, "name": "Audio", "components": [{"type": "AudioManager", "fields": {
    "clipGroup0": [{"asset": "audio/Step"}], "clipGroup6": [{"asset": "audio/Hit"}, {"asset": "audio/Roar"}]}}]}]})json";

TEST_F(SoundSetTest, ScenesFillTheSlotsByNameAndCallersReachThemByNumber) {
  LoadAssets(kAssets);
  const SceneDocument document = Read(kScene);
  LoadScene(1, [&] { document.Instantiate(); });
  const Ref<SoundSet> set = GameObject::Find("Boss")->GetComponent<SoundSet>();
  EXPECT_EQ(FirstClip(set->Slot(8))->name(), "Roar");
  EXPECT_EQ(&set->Slot(16), &set->clipList);
  ASSERT_EQ(set->clipList.size(), 3u);
  EXPECT_EQ(set->clipList[1], nullptr);
  EXPECT_EQ(FirstClip(set->Slot(35))->name(), "Step");
  EXPECT_EQ(FirstClip(set->Slot(1)), nullptr);  // an empty slot plays nothing
  EXPECT_THROW(set->Slot(0), ScriptError);
  EXPECT_THROW(set->Slot(36), ScriptError);

  EXPECT_EQ(ClipAt(set->clipList, 2)->name(), "Step");
  EXPECT_THROW(ClipAt(set->clipList, 3), ScriptError);

  // The scenes' field names and the callers' numbers name the same slots.
  const ClassInfo& info = Registry::ClassOf<SoundSet>();
  ASSERT_EQ(info.fields.size(), 35u);
  EXPECT_EQ(info.fields[0].name, "clip01");
  EXPECT_EQ(info.fields[15].name, "clipList");
  EXPECT_EQ(info.fields[34].name, "clip35");
  for (int number = 1; number <= SoundSet::kSlotCount; ++number) {
    EXPECT_EQ(info.fields[number - 1].address(static_cast<Object*>(set.get())), &set->Slot(number)) << number;
  }

  const Ref<AudioManager> audio = GameObject::Find("Audio")->GetComponent<AudioManager>();
  EXPECT_EQ(audio->clipGroups[0].size(), 1u);
  EXPECT_EQ(audio->clipGroups[6][1]->name(), "Roar");
  EXPECT_TRUE(audio->clipGroups[3].empty());
}

}  // namespace
}  // namespace vg::test
