#include "platform/render/CommandBuffer.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace vg {

RenderTargetIdentifier::RenderTargetIdentifier(std::string_view name) : nameId(Shader::PropertyToID(name)) {}

RenderCommandEntry& CommandBuffer::Add(CommandKind kind) {
  RenderCommandEntry& entry = m_commands.emplace_back();
  entry.kind = kind;
  return entry;
}

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& target,
                         const Ref<Material>& material, int pass) {
  RenderCommandEntry& entry = Add(CommandKind::Blit);
  entry.source = source;
  entry.target = target;
  entry.material = material;
  entry.pass = pass;
}

void CommandBuffer::GetTemporaryRT(int nameId, int width, int height, int depth, FilterMode filter,
                                   RenderTextureFormat format, RenderTextureReadWrite readWrite) {
  if (width < 1 || height < 1 || depth < 0) {
    Debug::LogWarning(fmt::format("CommandBuffer '{}'.GetTemporaryRT: size {} x {}, depth {}", name(), width,
                                  height, depth),
                      this);
    return;
  }
  RenderCommandEntry& entry = Add(CommandKind::GetTemporaryRT);
  entry.nameId = nameId;
  entry.width = width;
  entry.height = height;
  entry.depth = depth;
  entry.filter = filter;
  entry.format = format;
  entry.readWrite = readWrite;
}

void CommandBuffer::GetTemporaryRT(std::string_view name, int width, int height, int depth, FilterMode filter,
                                   RenderTextureFormat format, RenderTextureReadWrite readWrite) {
  GetTemporaryRT(Shader::PropertyToID(name), width, height, depth, filter, format, readWrite);
}

void CommandBuffer::ReleaseTemporaryRT(int nameId) {
  RenderCommandEntry& entry = Add(CommandKind::ReleaseTemporaryRT);
  entry.nameId = nameId;
}

void CommandBuffer::ReleaseTemporaryRT(std::string_view name) {
  ReleaseTemporaryRT(Shader::PropertyToID(name));
}

void CommandBuffer::CopyTexture(const RenderTargetIdentifier& source, int sourceElement, int sourceMip,
                                const RenderTargetIdentifier& target, int targetElement, int targetMip) {
  RenderCommandEntry& entry = Add(CommandKind::CopyTexture);
  entry.source = source;
  entry.sourceElement = sourceElement;
  entry.sourceMip = sourceMip;
  entry.target = target;
  entry.targetElement = targetElement;
  entry.targetMip = targetMip;
}

void CommandBuffer::SetGlobalTexture(int nameId, const RenderTargetIdentifier& value) {
  RenderCommandEntry& entry = Add(CommandKind::SetGlobalTexture);
  entry.nameId = nameId;
  entry.source = value;
}

void CommandBuffer::SetGlobalTexture(std::string_view name, const RenderTargetIdentifier& value) {
  SetGlobalTexture(Shader::PropertyToID(name), value);
}

}  // namespace vg
