#include "platform/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace vg::test {
namespace {

using RenderTextureTest = EngineTest;

TEST_F(RenderTextureTest, TemporariesAreReusedByTheirSettingsOnceGivenBack) {
  const Ref<RenderTexture> a = RenderTexture::GetTemporary(256, 256, 0, RenderTextureFormat::RGHalf);
  const Ref<RenderTexture> b = RenderTexture::GetTemporary(256, 256, 0, RenderTextureFormat::RGHalf);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->IsCreated());
  EXPECT_EQ(RenderTexture::temporaryInUseCount(), 2);
  RenderTexture::ReleaseTemporary(a);
  EXPECT_EQ(RenderTexture::GetTemporary(256, 256, 0, RenderTextureFormat::ARGBHalf) == a, false);
  EXPECT_EQ(RenderTexture::GetTemporary(256, 256, 0, RenderTextureFormat::RGHalf), a);
  EXPECT_EQ(RenderTexture::temporaryPoolSize(), 3);

  RenderTexture::ReleaseTemporary(b);
  RenderTexture::ReleaseTemporary(b);
  RenderTexture::ReleaseTemporary(Object::New<RenderTexture>(4, 4, 0));
  EXPECT_EQ(log().Count(LogLevel::Warning, "not a temporary one in use"), 2);
  EXPECT_EQ(RenderTexture::temporaryInUseCount(), 2);

  // Pooled textures outlive a scene load; a new engine starts with an empty pool.
  LoadScene(0, [] {});
  EXPECT_TRUE(a);
  Restart();
  EXPECT_EQ(RenderTexture::temporaryPoolSize(), 0);
}

TEST_F(RenderTextureTest, StateAndBadSizes) {
  Ref<RenderTexture> rt =
      Object::New<RenderTexture>(512, 256, 16, RenderTextureFormat::ARGBHalf, RenderTextureReadWrite::Linear);
  EXPECT_FALSE(rt->IsCreated());
  rt->Create();
  rt->DiscardContents();
  rt->Release();
  EXPECT_FALSE(rt->IsCreated());
  EXPECT_EQ(rt->discardCount(), 1);
  EXPECT_EQ(rt->readWrite(), RenderTextureReadWrite::Linear);
  Ref<RenderTexture> bad = Object::New<RenderTexture>(-2, 256, 0);
  EXPECT_EQ(bad->width(), 0);
  EXPECT_FALSE(RenderTexture::GetTemporary(99999, 4));
  EXPECT_EQ(log().Count(LogLevel::Warning, "refused"), 2);
}

}  // namespace
}  // namespace vg::test
