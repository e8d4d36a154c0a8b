#pragma once

#include <string_view>

#include "platform/render/Texture.h"

namespace vg {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, RGHalf = 13, RFloat = 14 };
enum class RenderTextureReadWrite { Default = 0, Linear = 1, sRGB = 2 };

// A texture cameras and blits draw into. Headless it holds no pixels: its settings and its state
// (created, released, contents discarded) are what callers and tests see.
class RenderTexture final : public Texture {
 public:
  // A size outside [0, 16384] or a negative depth is refused with a warning: the texture is 0 x 0.
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default,
                RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
  int depth() const { return m_depth; }
  RenderTextureFormat format() const { return m_format; }
  RenderTextureReadWrite readWrite() const { return m_readWrite; }
  bool useMipMap() const { return m_useMipMap; }
  void SetUseMipMap(bool use) { m_useMipMap = use; }
  bool autoGenerateMips() const { return m_autoGenerateMips; }
  void SetAutoGenerateMips(bool generate) { m_autoGenerateMips = generate; }
  int antiAliasing() const { return m_antiAliasing; }
  void SetAntiAliasing(int samples) { m_antiAliasing = samples < 1 ? 1 : samples; }

  // The GPU side exists from the first Create (or first use) until Release.
  bool Create() { return m_created = true; }
  bool IsCreated() const { return m_created; }
  void Release() { m_created = false; }
  void DiscardContents() { ++m_discardCount; }
  int discardCount() const { return m_discardCount; }

  // A pooled texture of these settings: a released one that matches, or a new one. Pooled textures
  // outlive scene loads; give each back with ReleaseTemporary.
  static Ref<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                         RenderTextureFormat format = RenderTextureFormat::Default,
                                         RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default,
                                         int antiAliasing = 1);
  // A texture that is not a pooled one in use is refused with a warning.
  static void ReleaseTemporary(const Ref<RenderTexture>& texture);
  // For tests: pooled textures handed out and not given back, and all pooled textures.
  static int temporaryInUseCount();
  static int temporaryPoolSize();

  // Publishes this texture as the global shader texture of that name (Shader::SetGlobalTexture).
  void SetGlobalShaderProperty(std::string_view name);

  // The target of the next draws; none is the screen.
  static Ref<RenderTexture> active();
  static void SetActive(const Ref<RenderTexture>& texture);

 protected:
  Object* CloneAsset() const override;

 private:
  int m_depth = 0;
  RenderTextureFormat m_format = RenderTextureFormat::Default;
  RenderTextureReadWrite m_readWrite = RenderTextureReadWrite::Default;
  bool m_useMipMap = false;
  bool m_autoGenerateMips = true;
  int m_antiAliasing = 1;
  bool m_created = false;
  int m_discardCount = 0;
};

}  // namespace vg
