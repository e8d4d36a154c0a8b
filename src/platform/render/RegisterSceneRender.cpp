#include "platform/render/RegisterSceneRender.h"

#include "platform/core/ClassBuilder.h"
#include "platform/render/Beautify.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffect.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/ComputeBuffer.h"
#include "platform/render/ComputeShader.h"
#include "platform/render/CullingGroup.h"
#include "platform/render/Cursor.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderRecorder.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Terrain.h"
#include "platform/render/TerrainData.h"
#include "platform/render/TileBase.h"
#include "platform/render/Tilemap.h"
#include "platform/render/VideoClip.h"
#include "platform/render/VideoPlayer.h"
#include "platform/render/WindZone.h"

namespace vg {

void RegisterSceneRenderComponents(Registry& registry) {
  registry.Register<Camera>("Camera");
  registry.Register<Light>("Light");
  registry.Register<Terrain>("Terrain");
  registry.Register<WindZone>("WindZone");
  registry.Register<ReflectionProbe>("ReflectionProbe");
  registry.Register<VideoPlayer>("VideoPlayer");
  registry.Register<Beautify>("Beautify");
  registry.Register<CameraEffect>("CameraEffect");
  registry.Register<CameraEffectA>("CameraEffectA");
  registry.Register<CameraEffectB>("CameraEffectB");
  registry.Register<CameraEffectC>("CameraEffectC");
  registry.Register<ImageEffectA>("ImageEffectA");
  registry.Register<ImageEffectB>("ImageEffectB");
  registry.Register<DetailPrototype>("DetailPrototype");
  registry.Register<SplatPrototype>("SplatPrototype");
  registry.Register<ComputeShader>("ComputeShader");
  registry.Register<ComputeBuffer>("ComputeBuffer");
  registry.Register<CommandBuffer>("CommandBuffer");
  registry.Register<CullingGroup>("CullingGroup");
  registry.Register<MaterialPropertyBlock>("MaterialPropertyBlock");
  registry.Register<VideoClip>("VideoClip");
  registry.Register<Tilemap>("Tilemap");
  registry.Register<TileBase>("TileBase");
  registry.AddStaticReset("SceneRender", [] {
    RenderSettings::ResetState();
    QualitySettings::ResetState();
    Cursor::ResetState();
    Camera::ResetState();
    CullingGroup::ResetState();
    Terrain::ResetState();
    VideoPlayer::ResetState();
    RenderRecorder::ResetState();
    ComputeShader::ClearCpuKernels();
  });
}

void RegisterSceneRenderAssetKinds(AssetKinds& kinds) {
  RegisterComputeShaderAssetKind(kinds);
  RegisterTerrainDataAssetKind(kinds);
  RegisterVideoClipAssetKind(kinds);
}

}  // namespace vg
