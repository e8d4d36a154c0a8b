#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/render/Shader.h"

namespace vg {
namespace {

constexpr int kMaxSize = 16384;

struct Pooled {
  Ref<RenderTexture> texture;
  bool inUse = false;
};

struct RenderTextureState {
  std::vector<Pooled> pool;
  Ref<RenderTexture> active;
};

RenderTextureState& State() { return StaticState<RenderTextureState>("RenderTexture"); }

bool ValidSize(int width, int height, int depth) {
  return width >= 0 && height >= 0 && width <= kMaxSize && height <= kMaxSize && depth >= 0;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : Texture(0, 0), m_format(format), m_readWrite(readWrite) {
  if (!ValidSize(width, height, depth)) {
    Debug::LogWarning(fmt::format("new RenderTexture: size {} x {} with depth {} refused (sizes 0 to {})",
                                  width, height, depth, kMaxSize));
    return;
  }
  SetSize(width, height);
  m_depth = depth;
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                               RenderTextureReadWrite readWrite, int antiAliasing) {
  RenderTextureState& state = State();
  std::erase_if(state.pool, [](const Pooled& p) { return !p.texture; });
  for (Pooled& p : state.pool) {
    const RenderTexture& t = *p.texture;
    if (!p.inUse && t.width() == width && t.height() == height && t.depth() == depth &&
        t.format() == format && t.readWrite() == readWrite && t.antiAliasing() == std::max(antiAliasing, 1)) {
      p.inUse = true;
      return p.texture;
    }
  }
  if (!ValidSize(width, height, depth)) {
    Debug::LogWarning(
        fmt::format("RenderTexture.GetTemporary: size {} x {} with depth {} refused", width, height, depth));
    return {};
  }
  Ref<RenderTexture> texture = Object::New<RenderTexture>(width, height, depth, format, readWrite);
  texture->SetAntiAliasing(antiAliasing);
  texture->SetName(fmt::format("TempBuffer {} {}x{}", state.pool.size() + 1, width, height));
  texture->Create();
  Object::DontDestroyOnLoad(texture);
  state.pool.push_back({texture, true});
  return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
  if (!texture) return;
  for (Pooled& p : State().pool) {
    if (p.inUse && p.texture && p.texture == texture) {
      p.inUse = false;
      return;
    }
  }
  Debug::LogWarning("RenderTexture.ReleaseTemporary: the texture is not a temporary one in use; ignored");
}

int RenderTexture::temporaryInUseCount() {
  return static_cast<int>(std::count_if(State().pool.begin(), State().pool.end(),
                                        [](const Pooled& p) { return p.inUse && p.texture; }));
}

int RenderTexture::temporaryPoolSize() {
  return static_cast<int>(std::count_if(State().pool.begin(), State().pool.end(),
                                        [](const Pooled& p) { return bool(p.texture); }));
}

Ref<RenderTexture> RenderTexture::active() { return State().active; }
void RenderTexture::SetActive(const Ref<RenderTexture>& texture) { State().active = texture; }

void RenderTexture::SetGlobalShaderProperty(std::string_view name) {
  Shader::SetGlobalTexture(name, Ref<Texture>(this));
}

Object* RenderTexture::CloneAsset() const {
  auto* copy = new RenderTexture(width(), height(), m_depth, m_format, m_readWrite);
  copy->SetWrapMode(wrapMode());
  copy->SetFilterMode(filterMode());
  copy->m_useMipMap = m_useMipMap;
  copy->m_autoGenerateMips = m_autoGenerateMips;
  copy->m_antiAliasing = m_antiAliasing;
  copy->SetHideFlags(hideFlags());
  return copy;
}

}  // namespace vg
