#pragma once

namespace vg {

class AssetKinds;

// The asset table's "Material" entries ({"shader", "renderQueue", "properties": {name: number
// | {"color": [r, g, b, a]} | {"vector": [x, y, z, w]} | {"texture": "path"}}}) and "Texture2D" entries
// ({"width", "height", "format": "RGBA32" | "ARGB32" | ..., "readable"}).
void RegisterRenderAssetKinds(AssetKinds& kinds);

}  // namespace vg
