#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/RenderTexture.h"

namespace vg {

class Material;

// Where a command reads or writes: a texture, a temporary target by its property id, or none (the camera's
// current target).
struct RenderTargetIdentifier {
  RenderTargetIdentifier() = default;
  RenderTargetIdentifier(const Ref<Texture>& texture)
      : texture(texture) {}                       // NOLINT(google-explicit-constructor)
  RenderTargetIdentifier(int id) : nameId(id) {}  // NOLINT(google-explicit-constructor)

  Ref<Texture> texture;
  int nameId = -1;
};

enum class CommandKind { Blit, GetTemporaryRT, ReleaseTemporaryRT, CopyTexture, SetGlobalTexture };

struct RenderCommandEntry {
  CommandKind kind = CommandKind::Blit;
  RenderTargetIdentifier source;
  RenderTargetIdentifier target;
  Ref<Material> material;
  int pass = -1;
  int nameId = -1;
  int width = 0, height = 0, depth = 0;
  FilterMode filter = FilterMode::Point;
  RenderTextureFormat format = RenderTextureFormat::Default;
  int sourceElement = 0, sourceMip = 0, targetElement = 0, targetMip = 0;
};

// A list of rendering commands that a camera runs at a camera event. Headless the commands are kept for
// inspection; a camera records each run.
class CommandBuffer final : public Object {
 public:
  CommandBuffer() = default;

  void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& target,
            const Ref<Material>& material = {}, int pass = -1);
  // A size below 1 or a negative depth adds nothing and warns.
  void GetTemporaryRT(int nameId, int width, int height, int depth = 0, FilterMode filter = FilterMode::Point,
                      RenderTextureFormat format = RenderTextureFormat::Default);
  void ReleaseTemporaryRT(int nameId);
  void CopyTexture(const RenderTargetIdentifier& source, int sourceElement, int sourceMip,
                   const RenderTargetIdentifier& target, int targetElement, int targetMip);
  void CopyTexture(const RenderTargetIdentifier& source, const RenderTargetIdentifier& target) {
    CopyTexture(source, 0, 0, target, 0, 0);
  }
  void SetGlobalTexture(int nameId, const RenderTargetIdentifier& value);
  void Clear() { m_commands.clear(); }

  const std::vector<RenderCommandEntry>& commands() const { return m_commands; }
  int commandCount() const { return static_cast<int>(m_commands.size()); }

 private:
  RenderCommandEntry& Add(CommandKind kind);
  std::vector<RenderCommandEntry> m_commands;
};

}  // namespace vg
