#include "platform/render/Material.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/SortingLayer.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

class MaterialTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    shared = Object::New<Material>("Standard");
    shared->SetName("Stone");
    shared->SetColor(Color(1, 0, 0, 1));
    a = Spawn<MeshRenderer>("A");
    b = Spawn<MeshRenderer>("B");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
  }
  Ref<Material> shared;
  Ref<MeshRenderer> a;
  Ref<MeshRenderer> b;
};

TEST_F(MaterialTest, ASharedMaterialChangedBeforeAnyCopyReachesEveryRenderer) {
  shared->SetColor(Color(0, 1, 0, 1));
  EXPECT_EQ(a->sharedMaterial()->color(), Color(0, 1, 0, 1));
  EXPECT_EQ(b->sharedMaterial()->color(), Color(0, 1, 0, 1));
  // The copy made later starts from the changed asset.
  EXPECT_EQ(a->material()->color(), Color(0, 1, 0, 1));
}

TEST_F(MaterialTest, ReadingMaterialCopiesOnceAndLaterWritesReachOnlyThatRenderer) {
  const Ref<Material> own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "Stone (Instance)");
  EXPECT_EQ(a->sharedMaterial(), own);
  EXPECT_EQ(a->material(), own);  // the same copy every time
  EXPECT_EQ(a->materials().front(), own);

  own->SetColor(Color(0, 0, 1, 1));
  EXPECT_EQ(shared->color(), Color(1, 0, 0, 1));
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_EQ(b->sharedMaterial()->color(), Color(1, 0, 0, 1));
  // A change to the asset after the copy no longer reaches the copy.
  shared->SetColor(Color(1, 1, 1, 1));
  EXPECT_EQ(a->material()->color(), Color(0, 0, 1, 1));

  // Setting stores the given material as it is; reading copies it again.
  a->SetMaterial(shared);
  EXPECT_EQ(a->sharedMaterial(), shared);
  const Ref<Material> second = a->material();
  EXPECT_NE(second, shared);
  EXPECT_NE(second, own);
}

TEST_F(MaterialTest, MaterialsCopiesEverySlotOnceAndACopiedObjectMakesItsOwnCopy) {
  const Ref<Material> other = Object::New<Material>("Unlit/Color");
  a->SetSharedMaterials({shared, other, Ref<Material>()});
  const std::vector<Ref<Material>> first = a->materials();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_NE(first[0], shared);
  EXPECT_NE(first[1], other);
  EXPECT_EQ(first[1]->shader(), "Unlit/Color");
  EXPECT_FALSE(first[2]);
  EXPECT_EQ(a->materials(), first);

  // The clone shares the source's copies as its shared materials; its first read copies for itself.
  const Ref<MeshRenderer> clone = Object::Instantiate(a);
  EXPECT_EQ(clone->sharedMaterials()[0], first[0]);
  EXPECT_NE(clone->material(), first[0]);
  EXPECT_EQ(a->material(), first[0]);
}

TEST_F(MaterialTest, ACopyForAnObjectThatOutlivesTheSceneOutlivesItToo) {
  LoadScene(1, [] {});
  Ref<MeshRenderer> kept = Spawn<MeshRenderer>("Player");
  Object::DontDestroyOnLoad(Ref<GameObject>(kept->gameObject()));
  kept->SetSharedMaterial(Object::New<Material>("Standard"));
  Object::DontDestroyOnLoad(kept->sharedMaterial());
  Ref<MeshRenderer> local = Spawn<MeshRenderer>("Crate");
  local->SetSharedMaterial(kept->sharedMaterial());
  const Ref<Material> keptCopy = kept->material();
  const Ref<Material> localCopy = local->material();
  LoadScene(2, [] {});
  EXPECT_TRUE(keptCopy);
  EXPECT_FALSE(localCopy);
  EXPECT_EQ(kept->material(), keptCopy);
}

TEST_F(MaterialTest, RenderQueueReadsTheShadersUntilSetAndMinusOneRestoresIt) {
  Shader::Declare("Test/Transparent", {{"_Color", ShaderPropertyType::Color}}, 3000);
  Ref<Material> m = Object::New<Material>(Shader::Find("Test/Transparent"));
  EXPECT_EQ(m->renderQueue(), 3000);
  m->SetRenderQueue(m->renderQueue() + 1);
  EXPECT_EQ(m->renderQueue(), 3001);
  m->SetRenderQueue(-1);
  EXPECT_EQ(m->renderQueue(), 3000);
  m->SetRenderQueue(9000);
  EXPECT_EQ(m->renderQueue(), 5000);
  // Copies keep the queue; a redeclared shader's queue is seen by materials without their own.
  m->SetRenderQueue(2450);
  EXPECT_EQ(Object::New<Material>(*m)->renderQueue(), 2450);
  m->SetRenderQueue(-1);
  Shader::Declare("Test/Transparent", {}, 3100);
  EXPECT_EQ(m->renderQueue(), 3100);
  EXPECT_EQ(Object::New<Material>("No/Such Shader")->renderQueue(), 2000);
}

TEST_F(MaterialTest, PropertiesByNameAndIdHasPropertyAndTextureTransforms) {
  EXPECT_TRUE(shared->HasProperty("_Color"));
  EXPECT_FALSE(shared->HasProperty("_Unknown"));
  shared->SetFloat("_Unknown", 2.0f);
  EXPECT_FALSE(shared->HasProperty("_Unknown"));  // the shader's list decides
  EXPECT_EQ(shared->GetFloat("_Unknown"), 2.0f);
  Ref<Material> loose = Object::New<Material>("Not/Declared");
  EXPECT_FALSE(loose->HasProperty("_Tint"));
  loose->SetColor("_Tint", Color(1, 1, 0, 1));
  EXPECT_TRUE(loose->HasProperty("_Tint"));

  const int id = Shader::PropertyToID("_FadeAmount");
  EXPECT_EQ(Shader::PropertyToID("_FadeAmount"), id);
  EXPECT_NE(Shader::PropertyToID("_Other"), id);
  shared->SetFloat(id, 0.25f);
  EXPECT_EQ(shared->GetFloat("_FadeAmount"), 0.25f);
  shared->SetFloat(987654, 1.0f);
  EXPECT_EQ(log().Count(LogLevel::Warning, "property id 987654"), 1);

  EXPECT_EQ(shared->mainTextureScale(), Vector2(1, 1));
  shared->SetMainTextureOffset(Vector2(0.5f, 0.0f));
  shared->SetTextureScale("_MainTex", Vector2(0.25f, 1.0f));
  EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0.5f, 0.0f));
  EXPECT_EQ(shared->mainTextureScale(), Vector2(0.25f, 1.0f));
  Ref<Texture2D> tex = Object::New<Texture2D>(2, 2);
  shared->SetMainTexture(tex);
  EXPECT_EQ(shared->GetTexture("_MainTex"), Ref<Texture>(tex));

  shared->EnableKeyword("FOG_ON");
  shared->EnableKeyword("FOG_ON");
  EXPECT_EQ(shared->shaderKeywords().size(), 1u);
  EXPECT_TRUE(Object::New<Material>(*shared)->IsKeywordEnabled("FOG_ON"));
  shared->DisableKeyword("FOG_ON");
  EXPECT_FALSE(shared->IsKeywordEnabled("FOG_ON"));
}

TEST_F(MaterialTest, ShaderFindGlobalsAndTheirReset) {
  EXPECT_TRUE(Shader::Find("Standard"));
  EXPECT_EQ(Shader::Find("Standard"), Shader::Find("Standard"));
  EXPECT_FALSE(Shader::Find("Hidden/Nothing"));
  Shader::SetGlobalVector("_WindOffset0", Vector4(1, 2, 3, 4));
  Shader::SetGlobalFloat(Shader::PropertyToID("_GlobalFade"), 0.5f);
  Ref<Texture2D> tex = Object::New<Texture2D>(1, 1);
  Shader::SetGlobalTexture("_GrabTexture", tex);
  Shader::SetGlobalMaximumLOD(1001);
  EXPECT_EQ(Shader::GetGlobalVector("_WindOffset0"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(Shader::GetGlobalFloat("_GlobalFade"), 0.5f);
  EXPECT_EQ(Shader::GetGlobalTexture("_GrabTexture"), Ref<Texture>(tex));
  EXPECT_EQ(Shader::globalMaximumLOD(), 1001);
  const int id = Shader::PropertyToID("_GlobalFade");
  Restart();
  EXPECT_EQ(Shader::GetGlobalVector("_WindOffset0"), Vector4());
  EXPECT_EQ(Shader::globalMaximumLOD(), -1);
  EXPECT_EQ(Shader::PropertyToID("_GlobalFade"), id);  // ids stay for the process
  EXPECT_TRUE(Shader::Find("Standard"));
}

TEST_F(MaterialTest, RendererSettingsSortingAndProjectorMaterial) {
  EXPECT_EQ(a->shadowCastingMode(), ShadowCastingMode::On);
  EXPECT_TRUE(a->receiveShadows());
  EXPECT_FALSE(a->isVisible());
  a->SetIsVisible(true);
  EXPECT_TRUE(a->isVisible());
  const int fx = SortingLayer::Add("Effects");
  a->SetSortingLayerName("Effects");
  EXPECT_EQ(a->sortingLayerID(), fx);
  a->SetSortingLayerName("Missing");
  EXPECT_EQ(a->sortingLayerName(), "Default");
  a->SetSortingLayerID(42);
  EXPECT_EQ(a->sortingLayerID(), 0);
  EXPECT_EQ(log().Count(LogLevel::Warning, "sorting layer id 42"), 1);

  const Ref<Projector> projector = Spawn<Projector>("Shadow blob");
  projector->SetMaterial(shared);
  EXPECT_EQ(projector->material(), shared);  // a plain slot: no copy
}

TEST_F(MaterialTest, GetIntTruncatesAndGivesIntMinForValuesWithoutAnInt) {
  const struct {
    float stored;
    int expected;
  } cases[] = {
      {2.75f, 2},
      {-2.75f, -2},
      {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<int>::min()},
      {3e9f, std::numeric_limits<int>::min()},
      {-std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
  };
  for (const auto& c : cases) {
    shared->SetFloat("_Steps", c.stored);
    EXPECT_EQ(shared->GetInt("_Steps"), c.expected) << c.stored;
  }
}

}  // namespace
}  // namespace vg::test
