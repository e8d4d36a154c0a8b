#include "platform/core/SystemInfo.h"

#include <algorithm>
#include <vector>

#include "platform/render/RenderTexture.h"

namespace vg {
namespace {

struct SystemInfoState {
  bool supportsComputeShaders = true;
  bool supportsImageEffects = true;
  int graphicsMemorySize = 4096;
  int graphicsShaderLevel = 50;
  std::vector<RenderTextureFormat> unsupportedFormats;
};

SystemInfoState& State() {
  static SystemInfoState state;
  return state;
}

}  // namespace

bool SystemInfo::supportsComputeShaders() { return State().supportsComputeShaders; }
void SystemInfo::SetSupportsComputeShaders(bool supported) { State().supportsComputeShaders = supported; }
bool SystemInfo::supportsImageEffects() { return State().supportsImageEffects; }
void SystemInfo::SetSupportsImageEffects(bool supported) { State().supportsImageEffects = supported; }
int SystemInfo::graphicsMemorySize() { return State().graphicsMemorySize; }
void SystemInfo::SetGraphicsMemorySize(int megabytes) { State().graphicsMemorySize = megabytes; }
int SystemInfo::graphicsShaderLevel() { return State().graphicsShaderLevel; }
void SystemInfo::SetGraphicsShaderLevel(int level) { State().graphicsShaderLevel = level; }

bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) {
  const auto& unsupported = State().unsupportedFormats;
  return std::find(unsupported.begin(), unsupported.end(), format) == unsupported.end();
}

void SystemInfo::SetSupportsRenderTextureFormat(RenderTextureFormat format, bool supported) {
  auto& unsupported = State().unsupportedFormats;
  std::erase(unsupported, format);
  if (!supported) unsupported.push_back(format);
}

void SystemInfo::ResetState() { State() = SystemInfoState{}; }

}  // namespace vg
