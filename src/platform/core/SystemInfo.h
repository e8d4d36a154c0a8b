#pragma once

namespace vg {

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

  static void ResetState();
};

}  // namespace vg
