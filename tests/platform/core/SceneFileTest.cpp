#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ContentTest.h"

namespace vg::test {
namespace {

using ::testing::HasSubstr;

constexpr std::string_view kAssets = R"json({"assets": [
  {"path": "audio/Jump", "kind": "AudioClip", "length": 0.5},
  {"path": "materials/Water", "kind": "Material", "shader": "Standard"}]})json";

constexpr std::string_view kScene = R"json({"objects": [
  {"id": 1, "name": "Hub", "tag": "Respawn", "layer": 4,
   "transform": {"position": [1, 2.5, -3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
   "components": [{"type": "Gadget", "fields": {
     "flag": true, "count": -7, "bits": 4000000000, "ratio": 0.1, "label": "hi \"there\"", "note": null,
     "mood": 2, "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "q": [0, 0, 0, 1], "color": [1, 0.5, 0.25, 1],
     "rect": [0, 0, 16, 9], "layers": 4608, "curve": {"keys": [[0, 0, 0, 1], [1, 1, "Infinity", 0]]},
     "gradient": {"mode": "Fixed", "colorKeys": [[1, 0, 0, 1, 0], [0, 0, 1, 1, 1]], "alphaKeys": [[1, 0]]},
     "numbers": [3, 1, 2], "stats": [{"hp": 3}, {"speed": 1.5}], "stat": {"hp": 9, "speed": "NaN"},
     "target": {"ref": 2}, "anchor": {"ref": 2}, "buddy": {"ref": 3, "component": "Gadget"},
     "others": [{"ref": 3}, null, {"ref": 1}], "clip": {"asset": "audio/Jump"}}},
     {"type": "Marker", "enabled": false, "fields": {"index": 5}}]},
  {"id": 2, "name": "Door", "active": false, "transform": {"parent": 1, "position": [0, 1, 0]}},
  {"id": 3, "name": "Lever", "transform": {"parent": 1},
   "components": [{"type": "Gadget", "fields": {"target": {"ref": 1}}}]}]})json";

class SceneFileTest : public ContentTest {
 protected:
  std::vector<Ref<GameObject>> Load(const SceneDocument& document) {
    std::vector<Ref<GameObject>> roots;
    LoadScene(1, [&] { roots = document.Instantiate(); });
    return roots;
  }
};

TEST_F(SceneFileTest, EveryKindOfFieldIsSetFromTheFileAndReferencesPointIntoTheScene) {
  LoadAssets(kAssets);
  std::vector<Ref<GameObject>> roots = Load(Read(kScene));
  ASSERT_EQ(roots.size(), 1u);
  GameObject& hub = *roots[0];
  EXPECT_EQ(hub.tag(), "Respawn");
  EXPECT_EQ(hub.layer(), 4);
  EXPECT_EQ(hub.transform().localPosition(), Vector3(1, 2.5f, -3));
  EXPECT_EQ(hub.transform().localEulerAngles().y, 90.0f);
  ASSERT_EQ(hub.transform().childCount(), 2);
  Ref<GameObject> door(&hub.transform().GetChild(0)->gameObject());
  Ref<GameObject> lever(&hub.transform().GetChild(1)->gameObject());
  EXPECT_FALSE(door->activeSelf());
  EXPECT_FALSE(GameObject::Find("Door"));

  Ref<Gadget> g = hub.GetComponent<Gadget>();
  EXPECT_TRUE(g->flag);
  EXPECT_EQ(g->count, -7);
  EXPECT_EQ(g->bits, 4000000000u);
  EXPECT_EQ(g->ratio, 0.1f);
  EXPECT_EQ(g->label, "hi \"there\"");
  EXPECT_FALSE(g->note.has_value());
  EXPECT_EQ(g->mood, Mood::Angry);
  EXPECT_EQ(g->v4, Vector4(1, 2, 3, 4));
  EXPECT_EQ(g->rect.width, 16.0f);
  EXPECT_EQ(g->layers.value, 4608);
  EXPECT_EQ(g->curve.Evaluate(1.0f), 1.0f);
  EXPECT_EQ(g->gradient.mode(), GradientMode::Fixed);
  EXPECT_EQ(g->numbers, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(g->stats.size(), 2u);
  EXPECT_EQ(g->stats[1].speed, 1.5f);
  EXPECT_EQ(g->stat.hp, 9);
  EXPECT_TRUE(std::isnan(g->stat.speed));
  EXPECT_EQ(g->target, door);
  EXPECT_EQ(g->anchor, &door->transform());
  EXPECT_EQ(g->buddy, lever->GetComponent<Gadget>());
  ASSERT_EQ(g->others.size(), 3u);
  EXPECT_EQ(g->others[0], lever);
  EXPECT_FALSE(g->others[1]);
  EXPECT_EQ(g->others[2], &hub);
  ASSERT_TRUE(g->clip);
  EXPECT_EQ(g->clip->length(), 0.5f);
  EXPECT_FALSE(hub.GetComponent<Marker>()->enabled());
  EXPECT_EQ(hub.GetComponent<Marker>()->index, 5);
  // The scene woke as a whole: every reference was already wired in Awake.
  EXPECT_TRUE(g->targetSetAtAwake);
  EXPECT_TRUE(lever->GetComponent<Gadget>()->targetSetAtAwake);
}

TEST_F(SceneFileTest, AWrittenSceneReadsBackToTheSameScene) {
  LoadAssets(kAssets);
  std::vector<Ref<GameObject>> roots = Load(Read(kScene));
  const std::string written = SceneDocument::Capture(roots).Write();
  // What was written reads back, builds the same objects and writes the same text again.
  const SceneDocument reread = Read(written, "written.scene");
  EXPECT_EQ(reread.Write(), written);
  std::vector<Ref<GameObject>> again = Load(reread);
  EXPECT_EQ(SceneDocument::Capture(again).Write(), written);
  EXPECT_EQ(again[0]->GetComponent<Gadget>()->ratio, 0.1f);
  EXPECT_THAT(written, HasSubstr("0.1,"));  // the shortest text of the float, not its double expansion
  EXPECT_THAT(written, HasSubstr("\"asset\": \"audio/Jump\""));
}

TEST_F(SceneFileTest, ARotationThatEulerAnglesCannotRepeatExactlyIsWrittenAsAQuaternion) {
  Ref<GameObject> object = GameObject::Create("Tilted");
  object->transform().SetLocalRotation(Quaternion::AngleAxis(33.3f, Vector3(1, 2, 3).normalized()));
  const Quaternion a = object->transform().localRotation();
  const std::string written = SceneDocument::Capture({object}).Write();
  std::vector<Ref<GameObject>> copy = Load(Read(written));
  const Quaternion b = copy[0]->transform().localRotation();
  EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w) << written;
}

struct BadFile {
  const char* what;
  std::string text;
  std::vector<std::string> fragments;  // the error names the file, the object and the field
};

std::string OneObject(const std::string& components) {
  return R"({"objects": [{"id": 1, "name": "Door", "components": [)" + components +
         R"(]}, {"id": 2, "name": "Lever"}]})";
}

TEST_F(SceneFileTest, EachKindOfBadFileIsAnErrorNamingTheFileObjectAndFieldAndCreatesNothing) {
  LoadAssets(R"json({"assets": [{"path": "materials/Water", "kind": "Material"}]})json");
  const std::vector<BadFile> cases = {
      {"unknown type", OneObject(R"({"type": "Gizmo"})"), {"object 1 \"Door\"", "components[0]", "Gizmo"}},
      {"unknown field",
       OneObject(R"({"type": "Gadget", "fields": {"speed": 1}})"),
       {"object 1 \"Door\"", "Gadget.speed", "no such field"}},
      {"wrong value type",
       OneObject(R"({"type": "Gadget", "fields": {"count": "three"}})"),
       {"object 1 \"Door\"", "Gadget.count", "expected an integer"}},
      {"wrong type inside a list",
       OneObject(R"({"type": "Gadget", "fields": {"stats": [{"hp": 1}, {"hp": 1.5}]}})"),
       {"Gadget.stats[1].hp", "expected an integer"}},
      {"float out of range",
       OneObject(R"({"type": "Gadget", "fields": {"ratio": 1e300}})"),
       {"Gadget.ratio", "out of the range"}},
      {"dangling reference",
       OneObject(R"({"type": "Gadget", "fields": {"target": {"ref": 9}}})"),
       {"object 1 \"Door\"", "Gadget.target", "no object has the id 9"}},
      {"missing component",
       OneObject(R"({"type": "Gadget", "fields": {"buddy": {"ref": 2, "component": "Gadget"}}})"),
       {"Gadget.buddy", "object 2 has no Gadget"}},
      {"component the field cannot hold",
       OneObject(
           R"({"type": "Marker"}, {"type": "Gadget", "fields": {"buddy": {"ref": 1, "component": "Marker"}}})"),
       {"Gadget.buddy", "a Marker cannot be held"}},
      {"asset of the wrong kind",
       OneObject(R"({"type": "Gadget", "fields": {"clip": {"asset": "materials/Water"}}})"),
       {"Gadget.clip", "is a Material"}},
      {"unknown asset",
       OneObject(R"({"type": "Gadget", "fields": {"clip": {"asset": "audio/None"}}})"),
       {"Gadget.clip", "no asset \"audio/None\""}},
      {"path out of the content directory",
       OneObject(R"({"type": "Gadget", "fields": {"prefab": {"asset": "../outside.prefab"}}})"),
       {"Gadget.prefab", "leads out of the content directory"}},
      {"absolute path",
       OneObject(R"({"type": "Gadget", "fields": {"prefab": {"asset": "/etc/x.prefab"}}})"),
       {"Gadget.prefab", "must be relative"}},
      {"duplicate id",
       R"({"objects": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})",
       {"object 1 \"B\"", "id", "used twice"}},
      {"parent cycle",
       R"({"objects": [{"id": 1, "transform": {"parent": 2}}, {"id": 2, "transform": {"parent": 1}}]})",
       {"transform.parent", "cycle"}},
      {"layer out of range",
       R"({"objects": [{"id": 1, "name": "A", "layer": 32}]})",
       {"object 1 \"A\"", "layer", "0 to 31"}},
      {"unknown object key",
       R"({"objects": [{"id": 1, "name": "A", "colour": 1}]})",
       {"colour", "unknown key"}},
      {"bad position",
       R"({"objects": [{"id": 1, "name": "A", "transform": {"position": [0, "up", 0]}}]})",
       {"transform.position[1]", "expected a number"}},
      {"missing id", R"({"objects": [{"name": "A"}]})", {"objects[0], id"}},
      {"malformed JSON", R"({"objects": [{"id": 1,]})", {"malformed JSON"}},
      {"number too large to hold", R"({"objects": [{"id": 1e999}]})", {"malformed JSON"}},
      // Names taken from the file are escaped: a key with a line break still gives one line.
      {"line break in a file key", R"({"objects": [], "a\nb": 1})", {R"(unknown key "a\nb")"}},
      {"line break in an object key",
       R"({"objects": [{"id": 1, "co\nlour": 1}]})",
       {R"("co\nlour": unknown key)"}},
      {"line break in a transform key",
       R"({"objects": [{"id": 1, "transform": {"\u001b[2J": 1}}]})",
       {R"(unknown key "\x1B[2J")"}},
      {"line break in a component key",
       OneObject(R"({"type": "Marker", "x\ny": true})"),
       {R"(Marker."x\ny")"}},
      {"line break in a field name",
       OneObject(R"({"type": "Marker", "fields": {"in\ndex": 1}})"),
       {R"(Marker."in\ndex": Marker has no such field)"}},
      {"line break in a type name",
       OneObject(R"({"type": "Mark\ner"})"),
       {R"(unknown component type "Mark\ner")"}},
      {"line break in an object name",
       R"({"objects": [{"id": 1, "name": "A\nB", "layer": 99}]})",
       {R"(object 1 "A\nB")"}},
  };
  for (const BadFile& bad : cases) {
    SCOPED_TRACE(bad.what);
    WriteFile("bad.scene", bad.text);
    const std::size_t objectsBefore = engine().gameObjects().size();
    std::string error;
    EXPECT_FALSE(SceneDocument::ReadFile(content() / "bad.scene", error).has_value());
    EXPECT_THAT(error, HasSubstr("bad.scene: "));
    for (const std::string& fragment : bad.fragments) EXPECT_THAT(error, HasSubstr(fragment));
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(engine().gameObjects().size(), objectsBefore);
  }
  EXPECT_EQ(Gadget::awakes, 0);
}

}  // namespace
}  // namespace vg::test
