#pragma once

#include "platform/core/ClassBuilder.h"
#include "platform/core/Object.h"

namespace vg {

// How two materials' values combine; when the two differ, the later in this order wins.
enum class PhysicMaterialCombine { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

// Friction and bounce of a surface. A collider without one uses the default (0.6, 0.6, 0, average).
class PhysicMaterial : public Object {
 public:
  PhysicMaterial() = default;
  explicit PhysicMaterial(std::string name) { SetName(std::move(name)); }
  static void Reflect(ClassBuilder<PhysicMaterial>& c);

  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  // The engine's rule for a pair of values with their modes.
  static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);

 protected:
  Object* CloneAsset() const override;
};

}  // namespace vg
