#include "platform/audio/AudioClip.h"
#include "platform/core/AssetKinds.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"

namespace vg {

// Each platform subsystem with per-frame work adds its module here, and each that owns asset kinds
// registers their loaders.
void InstallPlatformModules(Engine& engine) {
  (void)engine;
  AssetKinds& kinds = AssetKinds::Instance();
  RegisterAudioAssetKinds(kinds);
  RegisterRenderAssetKinds(kinds);
}

}  // namespace vg
