#pragma once

namespace vg {

class AssetKinds;

// The asset-table kind the physics owns: PhysicMaterial.
void RegisterPhysicsAssetKinds(AssetKinds& kinds);

}  // namespace vg
