#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/TextAsset.h"
#include "platform/render/Material.h"
#include "support/ContentTest.h"

namespace vg::test {
namespace {

using ::testing::HasSubstr;

constexpr std::string_view kAssets = R"json({"assets": [
  {"path": "audio/Jump", "kind": "AudioClip", "name": "jump", "length": 0.25},
  {"path": "materials/Water", "kind": "Material", "shader": "Water",
   "properties": {"_Glossiness": 0.5, "_Color": {"color": [0, 0.5, 1, 1]}, "_MainTex": {"texture": "textures/Water"}}},
  {"path": "textures/Water", "kind": "Texture2D", "width": 256, "height": 128},
  {"path": "Localization", "kind": "TextAsset", "file": "text/localization.csv"}]})json";

class ResourcesTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    WriteFile("text/localization.csv", "KEY,English\nhello,Hello\n");
    LoadAssets(kAssets);
  }
};

TEST_F(ResourcesTest, EachKindLoadsAndAWrongKindGivesNone) {
  Ref<AudioClip> clip = Resources::Load<AudioClip>("audio/Jump");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "jump");
  EXPECT_EQ(clip->length(), 0.25f);
  Ref<Material> water = Resources::Load<Material>("materials/Water");
  ASSERT_TRUE(water);
  EXPECT_EQ(water->shader(), "Water");
  EXPECT_EQ(water->GetFloat("_Glossiness"), 0.5f);
  EXPECT_EQ(water->GetColor("_Color"), Color(0, 0.5f, 1, 1));
  EXPECT_EQ(water->GetTexture("_MainTex"), Resources::Load<Texture2D>("textures/Water"));
  EXPECT_EQ(water->GetTexture("_MainTex")->width(), 256);
  EXPECT_EQ(Resources::Load<TextAsset>("Localization")->text(), "KEY,English\nhello,Hello\n");

  EXPECT_FALSE(Resources::Load<Material>("audio/Jump"));
  EXPECT_FALSE(Resources::Load<GameObject>("Localization"));
  EXPECT_FALSE(Resources::Load("audio/Nothing"));
  EXPECT_FALSE(Resources::Load("../assets.json"));
  EXPECT_FALSE(Resources::Load<GameObject>("prefabs/Missing.prefab"));
}

TEST_F(ResourcesTest, TableAssetsOutliveSceneLoadsAndAreFoundByNoSceneQuery) {
  Ref<AudioClip> clip = Resources::Load<AudioClip>("audio/Jump");
  LoadScene(1, [] { GameObject::Create("A"); });
  LoadScene(2, [] {});
  EXPECT_TRUE(clip);
  EXPECT_EQ(Resources::Load<AudioClip>("audio/Jump"), clip);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsFreesOnlyWhatWasNeverHandedOut) {
  Ref<AudioClip> held = Resources::Load<AudioClip>("audio/Jump");
  Ref<Material> water = Resources::Load<Material>("materials/Water");
  Resources::UnloadUnusedAssets();
  Frame();
  EXPECT_TRUE(held);
  EXPECT_TRUE(water);
  EXPECT_TRUE(water->GetTexture("_MainTex"));  // held by a material that was handed out
  // The text was never asked for: it was freed, and loads again on use.
  Ref<TextAsset> text = Resources::Load<TextAsset>("Localization");
  ASSERT_TRUE(text);
  EXPECT_THAT(text->text(), HasSubstr("hello,Hello"));
}

struct BadTable {
  const char* what;
  std::string text;
  std::string fragment;
};

TEST_F(ResourcesTest, ABadTableIsAnErrorNamingTheFileAndEntryAndKeepsTheOldTable) {
  const std::vector<BadTable> cases = {
      {"no loader for the kind", R"({"assets": [{"path": "anim/Boss", "kind": "NoSuchKind"}]})",
       "asset \"anim/Boss\": no loader is registered for the kind \"NoSuchKind\""},
      {"bad entry", R"({"assets": [{"path": "audio/X", "kind": "AudioClip", "length": -1}]})",
       "asset \"audio/X\" (AudioClip): length must be"},
      {"unknown key", R"({"assets": [{"path": "audio/X", "kind": "AudioClip", "length": 1, "loop": true}]})",
       "unknown key \"loop\""},
      {"duplicate path",
       R"({"assets": [{"path": "t", "kind": "Texture2D"}, {"path": "t", "kind": "Texture2D"}]})",
       "asset \"t\": the path is declared twice"},
      {"file outside the content directory",
       R"({"assets": [{"path": "L", "kind": "TextAsset", "file": "../../etc/passwd"}]})",
       "leads out of the content directory"},
      {"material with a missing texture",
       R"({"assets": [{"path": "m", "kind": "Material", "properties": {"_MainTex": {"texture": "none"}}}]})",
       "properties._MainTex: there is no asset \"none\""},
      {"malformed JSON", R"({"assets": [)", "malformed JSON"},
  };
  Ref<AudioClip> before = Resources::Load<AudioClip>("audio/Jump");
  for (const BadTable& bad : cases) {
    SCOPED_TRACE(bad.what);
    WriteFile("bad.json", bad.text);
    std::string error;
    EXPECT_FALSE(AssetTable::LoadFile(content() / "bad.json", error));
    EXPECT_THAT(error, HasSubstr("bad.json: "));
    EXPECT_THAT(error, HasSubstr(bad.fragment));
  }
  EXPECT_EQ(Resources::Load<AudioClip>("audio/Jump"), before);
  EXPECT_EQ(AssetTable::contentDirectory(), content());
}

}  // namespace
}  // namespace vg::test
