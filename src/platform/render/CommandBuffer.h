#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/RenderTexture.h"

namespace vg {

class Material;

// Where a command reads or writes: a texture, a temporary target by its property id (or its name, taken
// through Shader::PropertyToID), or none (the camera's current target).
struct RenderTargetIdentifier {
  RenderTargetIdentifier() = default;
  template <class T>
  requires std::is_base_of_v<Texture, T> RenderTargetIdentifier(const Ref<T>& texture)  // NOLINT
      : texture(texture) {}
  RenderTargetIdentifier(int id) : nameId(id) {}  // NOLINT(google-explicit-constructor)
  RenderTargetIdentifier(std::string_view name);  // NOLINT(google-explicit-constructor)
  RenderTargetIdentifier(const char* name) : RenderTargetIdentifier(std::string_view(name)) {}  // NOLINT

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
  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default;
  int sourceElement = 0, sourceMip = 0, targetElement = 0, targetMip = 0;
};

// A list of rendering commands that a camera runs at a camera event. Headless the commands are kept for
// inspection; a camera records each run. Temporary targets and globals are named by property id; the name
// forms take the name's id.
class CommandBuffer final : public Object {
 public:
  CommandBuffer() = default;

  void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& target,
            const Ref<Material>& material = {}, int pass = -1);
  // A size below 1 or a negative depth adds nothing and warns.
  void GetTemporaryRT(int nameId, int width, int height, int depth = 0, FilterMode filter = FilterMode::Point,
                      RenderTextureFormat format = RenderTextureFormat::Default,
                      RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
  void GetTemporaryRT(std::string_view name, int width, int height, int depth = 0,
                      FilterMode filter = FilterMode::Point,
                      RenderTextureFormat format = RenderTextureFormat::Default,
                      RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
  void ReleaseTemporaryRT(int nameId);
  void ReleaseTemporaryRT(std::string_view name);
  void CopyTexture(const RenderTargetIdentifier& source, int sourceElement, int sourceMip,
                   const RenderTargetIdentifier& target, int targetElement, int targetMip);
  void CopyTexture(const RenderTargetIdentifier& source, const RenderTargetIdentifier& target) {
    CopyTexture(source, 0, 0, target, 0, 0);
  }
  void SetGlobalTexture(int nameId, const RenderTargetIdentifier& value);
  void SetGlobalTexture(std::string_view name, const RenderTargetIdentifier& value);
  void Clear() { m_commands.clear(); }

  const std::vector<RenderCommandEntry>& commands() const { return m_commands; }
  int commandCount() const { return static_cast<int>(m_commands.size()); }

 private:
  RenderCommandEntry& Add(CommandKind kind);
  std::vector<RenderCommandEntry> m_commands;
};

}  // namespace vg
