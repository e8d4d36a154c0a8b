#pragma once

namespace vg {

enum class RenderTextureFormat;

// What the machine offers the renderer. Headless, these are settings (tests set them); every new
// Engine puts them back to a capable machine's values.
class SystemInfo {
 public:
  static bool supportsComputeShaders();
  static void SetSupportsComputeShaders(bool supported);
  static bool supportsImageEffects();
  static void SetSupportsImageEffects(bool supported);
  // Megabytes of graphics memory.
  static int graphicsMemorySize();
  static void SetGraphicsMemorySize(int megabytes);
  // 50 for shader model 5.0.
  static int graphicsShaderLevel();
  static void SetGraphicsShaderLevel(int level);

  // Every format is supported unless a test says otherwise.
  static bool SupportsRenderTextureFormat(RenderTextureFormat format);
  static void SetSupportsRenderTextureFormat(RenderTextureFormat format, bool supported);

  static void ResetState();
};

}  // namespace vg
