#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/ComputeShader.h"
#include "platform/render/TerrainData.h"
#include "platform/render/VideoClip.h"
#include "support/ContentTest.h"

namespace vg::test {
namespace {

using SceneRenderAssetsTest = ContentTest;

TEST_F(SceneRenderAssetsTest, ComputeShadersVideoClipsAndTerrainDataLoadFromTheAssetTable) {
  LoadAssets(R"json({"assets": [
    {"path": "shaders/GrassCull", "kind": "ComputeShader", "kernels": ["Cull", "Clear"]},
    {"path": "video/Ending", "kind": "VideoClip", "length": 12.5},
    {"path": "terrain/Hub", "kind": "TerrainData", "size": [64, 10, 64], "heightmapResolution": 2,
     "heights": [0, 0.5, 1, 0.25], "detailResolution": 128}]})json");
  Ref<ComputeShader> shader = Resources::Load<ComputeShader>("shaders/GrassCull");
  ASSERT_TRUE(shader);
  EXPECT_EQ(shader->FindKernel("Clear"), 1);
  Ref<VideoClip> clip = Resources::Load<VideoClip>("video/Ending");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->length(), 12.5);
  Ref<TerrainData> terrain = Resources::Load<TerrainData>("terrain/Hub");
  ASSERT_TRUE(terrain);
  EXPECT_EQ(terrain->size(), Vector3(64, 10, 64));
  EXPECT_EQ(terrain->GetHeight(1, 0), 5.0f);
  EXPECT_EQ(terrain->detailWidth(), 128);
}

TEST_F(SceneRenderAssetsTest, BadEntriesAreErrorsNamingTheProblem) {
  struct BadEntry {
    const char* entry;
    const char* fragment;
  };
  const BadEntry cases[] = {
      {R"({"path": "s", "kind": "ComputeShader", "kernels": [1]})", "kernels must be a list of names"},
      {R"({"path": "v", "kind": "VideoClip", "length": -1})", "length must be a number"},
      {R"({"path": "v", "kind": "VideoClip", "length": 1, "frameRate": 0})", "frameRate must be a positive"},
      {R"({"path": "t", "kind": "TerrainData", "size": [1, 2]})", "size must be [x, y, z]"},
      {R"({"path": "t", "kind": "TerrainData", "heightmapResolution": 2, "heights": [0]})",
       "must hold 4 values"},
      {R"({"path": "t", "kind": "TerrainData", "colour": 1})", "colour"},
  };
  for (const BadEntry& bad : cases) ExpectAssetError(bad.entry, bad.fragment);
}

}  // namespace
}  // namespace vg::test
