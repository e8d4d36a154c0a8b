#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/TerrainData.h"

namespace vg {

// The height field of a terrain, from the transform's position (its corner) over the data's size.
// Terrains do not turn or scale.
class TerrainCollider : public Collider {
 public:
  static void Reflect(ClassBuilder<TerrainCollider>& c);

  Ref<TerrainData> terrainData() const { return m_data; }
  void SetTerrainData(const Ref<TerrainData>& data);

 protected:
  bool MakeShape(ColliderShape& shape) const override;

 private:
  Ref<TerrainData> m_data;
};

}  // namespace vg
