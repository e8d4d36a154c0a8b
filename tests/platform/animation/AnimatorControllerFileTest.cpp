#include <string>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "support/ContentTest.h"

namespace vg::test {
namespace {

class AnimatorControllerFileTest : public ContentTest {};

TEST_F(AnimatorControllerFileTest, ABadFileIsOneErrorNamingTheFileAndTheEntry) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"{", "player.json: malformed JSON"},
      {"[]", "player.json: the file must be a JSON object"},
      {R"({"states": []})", "player.json: states: needs a non-empty array"},
      {R"({"states": [{"name": "Idle"}]})", "states[0] (\"Idle\"): needs a \"length\""},
      {R"({"states": [{"name": "Idle", "length": 0}]})", "states[0] (\"Idle\").length: must be at least"},
      {R"({"states": [{"name": "Idle", "length": 1}, {"name": "Idle", "length": 1}]})",
       "states[1]: the name \"Idle\" is used twice"},
      {R"({"states": [{"name": "Idle", "length": 1, "events": [{"time": 1.5, "function": "F"}]}]})",
       "states[0] (\"Idle\").events[0].time: must lie from 0 to the state's length 1"},
      {R"({"states": [{"name": "Idle", "length": 1, "events": [{"time": 0.5}]}]})",
       "states[0] (\"Idle\").events[0]: needs a non-empty \"function\""},
      {R"({"states": [{"name": "Idle", "length": 1, "events": [{"time": 0.5, "function": "F", "int": 1.5}]}]})",
       "events[0].int: must be a 32-bit integer"},
      {R"({"states": [{"name": "Idle", "length": 1, "speed": 2}]})", "states[0]: unknown key \"speed\""},
      {R"({"parameters": [{"name": "P", "type": "vector"}], "states": [{"name": "Idle", "length": 1}]})",
       "parameters[0] (\"P\"): \"type\" must be"},
      {R"({"parameters": [{"name": "P", "type": "int", "default": 3000000000}], "states": [{"name": "I", "length": 1}]})",
       "parameters[0] (\"P\").default: must be a 32-bit integer"},
      {R"({"states": [{"name": "Idle", "length": 1}], "defaultState": "Run"})",
       "defaultState: there is no state \"Run\""},
      {R"({"parameters": [{"name": "P", "type": "float"}], "states": [{"name": "I", "length": 1}],
           "select": {"parameter": "P", "states": []}})",
       "select.parameter: \"P\" is not an int parameter"},
      {R"({"parameters": [{"name": "P", "type": "int"}], "states": [{"name": "I", "length": 1}],
           "select": {"parameter": "P", "states": [{"value": 1, "state": "I"}, {"value": 1, "state": "I"}]}})",
       "select.states[1].value: 1 selects a state twice"},
      {R"({"parameters": [{"name": "P", "type": "int"}], "states": [{"name": "I", "length": 1}],
           "select": {"parameter": "P", "states": [{"value": 1, "state": "Run"}]}})",
       "select.states[0].state: there is no state \"Run\""},
      {R"({"parameters": [{"name": "P", "type": "int"}],
           "states": [{"name": "I", "length": 1, "curves": [{"parameter": "P", "keys": [[0, 1]]}]}]})",
       "states[0] (\"I\").curves[0].parameter: \"P\" is not a float parameter"},
      {R"({"parameters": [{"name": "P", "type": "float"}],
           "states": [{"name": "I", "length": 1, "curves": [{"parameter": "P", "keys": [[0, 1], [2, 0]]}]}]})",
       "curves[0].keys[1]: the time must lie from 0 to the state's length 1"},
      {R"({"parameters": [{"name": "P", "type": "float"}],
           "states": [{"name": "I", "length": 1, "curves": [{"parameter": "P", "keys": [[0.5, 1], [0.5, 0]]}]}]})",
       "curves[0].keys[1]: the times must rise"},
      {R"({"parameters": [{"name": "P", "type": "float"}],
           "states": [{"name": "I", "length": 1, "curves": [{"parameter": "P", "keys": [[0.5]]}]}]})",
       "curves[0].keys[0]: must be a [time, value] pair"},
      {R"({"parameters": [{"name": "P", "type": "float"}],
           "states": [{"name": "I", "length": 1, "curves": [{"parameter": "P", "keys": []}]}]})",
       "curves[0]: needs a non-empty \"keys\" array"},
      {R"({"parameters": [{"name": "P", "type": "float"}],
           "states": [{"name": "I", "length": 1, "curves": [{"parameter": "P", "keys": [[0, 1]]},
                                                           {"parameter": "P", "keys": [[0, 2]]}]}]})",
       "curves[1]: drives \"P\" twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(AnimatorController::Parse(c.text, "player.json", error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(AnimatorControllerFileTest, TheAssetTableLoadsControllerFilesThatScenesReferTo) {
  WriteFile("animators/player.json", R"({
    "parameters": [{"name": "AnimStateParameter", "type": "int", "default": 2}],
    "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Run", "length": 0.5, "loop": true}],
    "select": {"parameter": "AnimStateParameter", "states": [{"value": 2, "state": "Run"}]}})");
  LoadAssets(
      R"({"assets": [{"path": "animators/Player", "kind": "AnimatorController", "file": "animators/player.json"}]})");
  SceneDocument scene = Read(R"({"objects": [{"id": 1, "name": "Model", "components": [
      {"type": "Animator", "fields": {"runtimeAnimatorController": {"asset": "animators/Player"}, "speed": 0.5}}]}]})");
  scene.Instantiate();
  Ref<Animator> animator = GameObject::Find("Model")->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  EXPECT_FLOAT_EQ(animator->speed(), 0.5f);
  EXPECT_EQ(animator->GetInteger("AnimStateParameter"), 2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"))
      << "the state the default value selects";

  WriteFile("animators/broken.json", R"({"states": [{"name": "Idle", "length": -1}]})");
  WriteFile(
      "assets.json",
      R"({"assets": [{"path": "animators/Broken", "kind": "AnimatorController", "file": "animators/broken.json"}]})");
  std::string error;
  EXPECT_FALSE(AssetTable::LoadFile(content() / "assets.json", error));
  EXPECT_NE(error.find("asset \"animators/Broken\" (AnimatorController): animators/broken.json: states[0] "
                       "(\"Idle\").length"),
            std::string::npos)
      << error;
  EXPECT_TRUE(Resources::Load<AnimatorController>("animators/Player")) << "the table is left as it was";
}

}  // namespace
}  // namespace vg::test
