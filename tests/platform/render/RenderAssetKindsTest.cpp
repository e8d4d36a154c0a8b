#include "platform/render/RenderAssetKinds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "support/ContentTest.h"

namespace vg::test {
namespace {

using ::testing::HasSubstr;
using RenderAssetKindsTest = ContentTest;

TEST_F(RenderAssetKindsTest, MaterialQueueAndTextureFormatAndReadableFlagLoad) {
  LoadAssets(R"json({"assets": [
    {"path": "materials/Glass", "kind": "Material", "shader": "Unlit/Transparent", "renderQueue": 3050},
    {"path": "materials/Plain", "kind": "Material"},
    {"path": "textures/Mask", "kind": "Texture2D", "width": 8, "height": 4, "format": "Alpha8",
     "readable": false}]})json");
  Ref<Material> glass = Resources::Load<Material>("materials/Glass");
  ASSERT_TRUE(glass);
  EXPECT_EQ(glass->renderQueue(), 3050);
  EXPECT_EQ(Resources::Load<Material>("materials/Plain")->renderQueue(), 2000);
  Ref<Texture2D> mask = Resources::Load<Texture2D>("textures/Mask");
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->format(), TextureFormat::Alpha8);
  EXPECT_FALSE(mask->isReadable());
  EXPECT_EQ(mask->GetRawTextureData().size(), 32u);
}

TEST_F(RenderAssetKindsTest, BadEntriesAreOneClearError) {
  struct Bad {
    const char* text;
    const char* fragment;
  };
  const Bad cases[] = {
      {R"({"assets": [{"path": "m", "kind": "Material", "renderQueue": 6000}]})", "renderQueue must be"},
      {R"({"assets": [{"path": "m", "kind": "Material", "renderQueue": "late"}]})", "renderQueue must be"},
      {R"({"assets": [{"path": "t", "kind": "Texture2D", "format": "DXT5"}]})", "format must be one of"},
      {R"({"assets": [{"path": "t", "kind": "Texture2D", "readable": 1}]})", "readable must be"},
      {R"({"assets": [{"path": "t", "kind": "Texture2D", "width": 20000}]})", "width must be an integer"},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.text);
    WriteFile("bad.json", bad.text);
    std::string error;
    EXPECT_FALSE(AssetTable::LoadFile(content() / "bad.json", error));
    EXPECT_THAT(error, HasSubstr(bad.fragment));
  }
}

}  // namespace
}  // namespace vg::test
