#include <array>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/render/ComputeBuffer.h"
#include "platform/render/ComputeShader.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderRecorder.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using ComputeTest = EngineTest;

uint32_t WordAt(const ComputeBuffer& buffer, int offset) {
  uint32_t word = 0;
  std::memcpy(&word, buffer.bytes().data() + offset, sizeof word);
  return word;
}

TEST_F(ComputeTest, CopyCountWritesTheAppendCounterAtTheGivenOffsetOnly) {
  Ref<ComputeBuffer> append = Object::New<ComputeBuffer>(16, 64, ComputeBufferType::Append);
  Ref<ComputeBuffer> args = Object::New<ComputeBuffer>(1, 20, ComputeBufferType::IndirectArguments);
  const std::array<uint32_t, 5> initial{6, 99, 0, 0, 0};
  ASSERT_TRUE(args->SetData(std::span<const uint32_t>(initial)));
  const std::array<std::byte, 64> element{};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(append->Append(element));

  ASSERT_TRUE(ComputeBuffer::CopyCount(append, args, 4));
  std::array<uint32_t, 5> words{};
  ASSERT_TRUE(args->GetData(std::span<uint32_t>(words)));
  EXPECT_EQ(words, (std::array<uint32_t, 5>{6, 3, 0, 0, 0}));

  // Offsets that are not a word inside the buffer, and a source without a counter, write nothing.
  for (int offset : {-4, 2, 17, 20}) {
    EXPECT_FALSE(ComputeBuffer::CopyCount(append, args, offset)) << offset;
  }
  EXPECT_FALSE(ComputeBuffer::CopyCount(args, args, 0));
  EXPECT_EQ(WordAt(*args, 0), 6u);
  EXPECT_EQ(WordAt(*args, 16), 0u);
  EXPECT_EQ(log().Count(LogLevel::Warning), 5);

  ASSERT_TRUE(append->SetCounterValue(0));
  ASSERT_TRUE(ComputeBuffer::CopyCount(append, args, 4));
  EXPECT_EQ(WordAt(*args, 4), 0u);
}

TEST_F(ComputeTest, DataRangesOutsideTheBufferOrTheArrayWriteNothing) {
  Ref<ComputeBuffer> buffer = Object::New<ComputeBuffer>(4, 4);
  const std::array<int32_t, 4> values{1, 2, 3, 4};
  ASSERT_TRUE(buffer->SetData(std::span<const int32_t>(values)));
  struct Case {
    int dataStart, bufferStart, count;
    bool ok;
  };
  const Case cases[] = {{0, 0, 4, true},   {1, 2, 2, true},   {0, 3, 2, false},  {3, 0, 2, false},
                        {-1, 0, 1, false}, {0, -1, 1, false}, {0, 0, -1, false}, {0, 4, 0, true}};
  const std::array<int32_t, 4> other{7, 8, 9, 10};
  for (const Case& c : cases) {
    EXPECT_TRUE(buffer->SetData(std::span<const int32_t>(values)));
    EXPECT_EQ(buffer->SetData(std::span<const int32_t>(other), c.dataStart, c.bufferStart, c.count), c.ok)
        << c.dataStart << " " << c.bufferStart << " " << c.count;
    std::array<int32_t, 4> read{};
    ASSERT_TRUE(buffer->GetData(std::span<int32_t>(read)));
    if (!c.ok) {
      EXPECT_EQ(read, values) << "a refused range wrote something";
    }
  }
  std::array<int32_t, 5> tooMany{};
  EXPECT_FALSE(buffer->GetData(std::span<int32_t>(tooMany)));
  EXPECT_EQ(log().Count(LogLevel::Warning), 6);

  // Bad sizes give an empty buffer; a released one refuses everything.
  EXPECT_FALSE(Object::New<ComputeBuffer>(0, 4)->IsValid());
  EXPECT_FALSE(Object::New<ComputeBuffer>(4, 6)->IsValid());
  EXPECT_EQ(log().Count(LogLevel::Error), 2);
  buffer->Release();
  EXPECT_FALSE(buffer->SetData(std::span<const int32_t>(values)));
  EXPECT_FALSE(buffer->SetCounterValue(0));
}

TEST_F(ComputeTest, ADispatchRunsTheRegisteredCpuKernelWithTheBoundValuesAndIsRecorded) {
  Ref<ComputeShader> shader = Object::New<ComputeShader>(std::vector<std::string>{"Clear", "CopyAll"});
  ComputeShader::RegisterCpuKernel("CopyAll", [](const ComputeDispatch& d) {
    ComputeBuffer* in = d.Buffer("In");
    ComputeBuffer* out = d.Buffer("Out");
    const int count = d.values.GetInt("Count");
    ASSERT_EQ(d.groupsX, (count + 63) / 64);
    for (int i = 0; i < count; ++i) {
      std::array<float, 1> value{};
      ASSERT_TRUE(in->GetData(std::span<float>(value), 0, i, 1));
      value[0] *= d.values.GetFloat("Scale");
      out->Append(value[0]);
    }
  });
  Ref<ComputeBuffer> in = Object::New<ComputeBuffer>(3, 4);
  Ref<ComputeBuffer> out = Object::New<ComputeBuffer>(3, 4, ComputeBufferType::Append);
  const std::array<float, 3> values{1.0f, 2.0f, 3.0f};
  in->SetData(std::span<const float>(values));

  const int kernel = shader->FindKernel("CopyAll");
  ASSERT_EQ(kernel, 1);
  ASSERT_TRUE(shader->SetBuffer(kernel, "In", in));
  ASSERT_TRUE(shader->SetBuffer(kernel, "Out", out));
  shader->SetInt("Count", 3);
  shader->SetFloat("Scale", 2.0f);
  Frame();
  ASSERT_TRUE(shader->Dispatch(kernel, 1, 1, 1));
  EXPECT_EQ(out->counterValue(), 3u);
  std::array<float, 3> result{};
  out->GetData(std::span<float>(result));
  EXPECT_EQ(result, (std::array<float, 3>{2.0f, 4.0f, 6.0f}));
  EXPECT_TRUE(shader->Dispatch(0, 1, 1, 1)) << "a kernel without a CPU implementation computes nothing";
  EXPECT_EQ(RenderRecorder::Count(RenderCommand::Dispatch), 2u);

  // Bad kernel indices and group counts dispatch and bind nothing.
  EXPECT_EQ(shader->FindKernel("Missing"), -1);
  EXPECT_FALSE(shader->SetBuffer(2, "In", in));
  EXPECT_FALSE(shader->Dispatch(-1, 1, 1, 1));
  EXPECT_FALSE(shader->Dispatch(kernel, 0, 1, 1));
  EXPECT_EQ(RenderRecorder::Count(RenderCommand::Dispatch), 2u);
  EXPECT_EQ(log().Count(LogLevel::Warning), 3);

  // The record is per frame.
  Frame();
  EXPECT_EQ(RenderRecorder::Count(RenderCommand::Dispatch), 0u);
}

TEST_F(ComputeTest, IndirectDrawsNeedAnArgumentsBufferWithRoomAtTheOffset) {
  Ref<Mesh> mesh = Object::New<Mesh>();
  Ref<Material> material = Object::New<Material>();
  Ref<ComputeBuffer> args = Object::New<ComputeBuffer>(1, 20, ComputeBufferType::IndirectArguments);
  Ref<ComputeBuffer> plain = Object::New<ComputeBuffer>(5, 4);
  Ref<MaterialPropertyBlock> block = Object::New<MaterialPropertyBlock>();
  block->SetBuffer("Instances", plain);
  const Bounds bounds(Vector3::zero(), Vector3(1000, 1000, 1000));

  EXPECT_TRUE(Graphics::DrawMeshInstancedIndirect(mesh, 0, material, bounds, args, 0, block));
  EXPECT_FALSE(Graphics::DrawMeshInstancedIndirect(mesh, 0, material, bounds, args, 4, block));
  EXPECT_FALSE(Graphics::DrawMeshInstancedIndirect(mesh, 0, material, bounds, plain, 0, block));
  EXPECT_FALSE(Graphics::DrawMeshInstancedIndirect({}, 0, material, bounds, args, 0, block));
  ASSERT_EQ(RenderRecorder::Count(RenderCommand::DrawMeshInstancedIndirect), 1u);
  const RenderRecord& draw = RenderRecorder::records().back();
  EXPECT_EQ(draw.argsBuffer, args);
  EXPECT_EQ(draw.properties->values().GetBuffer("Instances"), plain);
  EXPECT_EQ(log().Count(LogLevel::Warning), 3);

  // Clearing and refilling a block reads only what was set again.
  block->Clear();
  EXPECT_TRUE(block->isEmpty());
  EXPECT_FALSE(block->values().GetBuffer("Instances"));
}

}  // namespace
}  // namespace vg::test
