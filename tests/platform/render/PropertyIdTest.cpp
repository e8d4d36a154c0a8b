#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/CommandBuffer.h"
#include "platform/render/ComputeBuffer.h"
#include "platform/render/ComputeShader.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using PropertyIdTest = EngineTest;

// An id that PropertyToID never handed out.
int UnknownId() { return Shader::PropertyToID("PropertyIdTest.last") + 1000; }

TEST_F(PropertyIdTest, IdsAndNamesReachTheSameValues) {
  const int speed = Shader::PropertyToID("PropertyIdTest.speed");
  const int instances = Shader::PropertyToID("PropertyIdTest.instances");
  const int hiZ = Shader::PropertyToID("PropertyIdTest.hiZ");
  EXPECT_EQ(Shader::PropertyToID("PropertyIdTest.speed"), speed);
  EXPECT_NE(speed, instances);

  Ref<ComputeBuffer> buffer = Object::New<ComputeBuffer>(4, 64);
  Ref<RenderTexture> texture = Object::New<RenderTexture>(8, 8, 0);
  const std::array<float, 3> floats{1.0f, 2.0f, 3.0f};

  Ref<ComputeShader> shader = Object::New<ComputeShader>(std::vector<std::string>{"Cull"});
  shader->SetFloat(speed, 2.5f);
  shader->SetInt(instances, 7);
  shader->SetVector(speed, Vector4(1, 2, 3, 4));
  shader->SetFloatArray(speed, floats);
  EXPECT_TRUE(shader->SetBuffer(0, instances, buffer));
  EXPECT_TRUE(shader->SetTexture(0, hiZ, texture));
  EXPECT_FLOAT_EQ(shader->values().GetFloat("PropertyIdTest.speed"), 2.5f);
  EXPECT_EQ(shader->values().GetInt("PropertyIdTest.instances"), 7);
  EXPECT_EQ(shader->values().GetVector("PropertyIdTest.speed"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(shader->values().GetFloats("PropertyIdTest.speed").size(), 3u);
  EXPECT_EQ(shader->bindings(0).GetBuffer("PropertyIdTest.instances"), buffer);
  EXPECT_EQ(shader->bindings(0).GetTexture("PropertyIdTest.hiZ"), texture);
  // A name write after an id write replaces the same value.
  shader->SetFloat("PropertyIdTest.speed", 4.0f);
  EXPECT_FLOAT_EQ(shader->values().GetFloat("PropertyIdTest.speed"), 4.0f);

  Ref<MaterialPropertyBlock> block = Object::New<MaterialPropertyBlock>();
  block->SetBuffer(instances, buffer);
  block->SetFloat(speed, 1.5f);
  block->SetColor(speed, Color(1, 0, 0, 1));
  EXPECT_EQ(block->values().GetBuffer("PropertyIdTest.instances"), buffer);
  EXPECT_FLOAT_EQ(block->values().GetFloat("PropertyIdTest.speed"), 1.5f);
  EXPECT_EQ(block->values().GetVector("PropertyIdTest.speed"), Vector4(1, 0, 0, 1));

  Shader::SetGlobalVector(speed, Vector4(5, 6, 7, 8));
  Shader::SetGlobalTexture(hiZ, texture);
  EXPECT_EQ(Shader::GetGlobalVector("PropertyIdTest.speed"), Vector4(5, 6, 7, 8));
  EXPECT_EQ(Shader::GetGlobalTexture("PropertyIdTest.hiZ"), texture);

  Ref<CommandBuffer> commands = Object::New<CommandBuffer>();
  commands->GetTemporaryRT("PropertyIdTest.level0", 4, 4, 0, FilterMode::Point, RenderTextureFormat::RGHalf,
                           RenderTextureReadWrite::Linear);
  commands->Blit(texture, "PropertyIdTest.level0");
  commands->ReleaseTemporaryRT("PropertyIdTest.level0");
  const int level0 = Shader::PropertyToID("PropertyIdTest.level0");
  ASSERT_EQ(commands->commandCount(), 3);
  EXPECT_EQ(commands->commands()[0].nameId, level0);
  EXPECT_EQ(commands->commands()[0].readWrite, RenderTextureReadWrite::Linear);
  EXPECT_EQ(commands->commands()[1].target.nameId, level0);
  EXPECT_EQ(commands->commands()[2].nameId, level0);
  EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

TEST_F(PropertyIdTest, AnUnknownIdSetsNothingAndWarns) {
  const int unknown = UnknownId();
  Ref<ComputeShader> shader = Object::New<ComputeShader>(std::vector<std::string>{"Cull"});
  shader->SetName("Culler");
  shader->SetFloat(unknown, 1.0f);
  EXPECT_FALSE(shader->SetBuffer(0, unknown, Object::New<ComputeBuffer>(1, 4)));
  EXPECT_TRUE(shader->values().empty());
  EXPECT_TRUE(shader->bindings(0).empty());

  Ref<MaterialPropertyBlock> block = Object::New<MaterialPropertyBlock>();
  block->SetFloat(unknown, 1.0f);
  EXPECT_TRUE(block->isEmpty());

  Shader::SetGlobalFloat(unknown, 3.0f);
  EXPECT_EQ(Shader::GetGlobalFloat(""), 0.0f);

  EXPECT_EQ(log().Count(LogLevel::Warning, "property id"), 4);
  EXPECT_EQ(log().Count(LogLevel::Warning, "ComputeShader 'Culler'"), 2);
}

TEST_F(PropertyIdTest, ARenderTexturePublishesItselfAsAGlobalTexture) {
  Ref<RenderTexture> texture = Object::New<RenderTexture>(16, 16, 0, RenderTextureFormat::ARGBHalf);
  texture->SetGlobalShaderProperty("PropertyIdTest.wind");
  EXPECT_EQ(Shader::GetGlobalTexture("PropertyIdTest.wind"), texture);
}

}  // namespace
}  // namespace vg::test
