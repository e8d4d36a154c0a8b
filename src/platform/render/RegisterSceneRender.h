#pragma once

namespace vg {

class AssetKinds;
class Registry;

// Cameras, lights, settings, compute, culling, terrain, tilemaps, video and effects of the render folder.
void RegisterSceneRenderComponents(Registry& registry);
// The asset kinds of those: ComputeShader, TerrainData, VideoClip.
void RegisterSceneRenderAssetKinds(AssetKinds& kinds);

}  // namespace vg
