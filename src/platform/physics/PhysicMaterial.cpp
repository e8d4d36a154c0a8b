#include "platform/physics/PhysicMaterial.h"

#include <algorithm>

namespace vg {

void PhysicMaterial::Reflect(ClassBuilder<PhysicMaterial>& c) {
  c.Field("dynamicFriction", &PhysicMaterial::dynamicFriction);
  c.Field("staticFriction", &PhysicMaterial::staticFriction);
  c.Field("bounciness", &PhysicMaterial::bounciness);
  c.Field("frictionCombine", &PhysicMaterial::frictionCombine);
  c.Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
  static constexpr int kPriority[] = {0, 2, 1, 3};  // by enum value: average < minimum < multiply < maximum
  const PhysicMaterialCombine mode =
      kPriority[static_cast<int>(modeA)] >= kPriority[static_cast<int>(modeB)] ? modeA : modeB;
  switch (mode) {
    case PhysicMaterialCombine::Multiply:
      return a * b;
    case PhysicMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicMaterialCombine::Maximum:
      return std::max(a, b);
    case PhysicMaterialCombine::Average:
      break;
  }
  return (a + b) * 0.5f;
}

Object* PhysicMaterial::CloneAsset() const {
  auto* copy = new PhysicMaterial(name());
  copy->dynamicFriction = dynamicFriction;
  copy->staticFriction = staticFriction;
  copy->bounciness = bounciness;
  copy->frictionCombine = frictionCombine;
  copy->bounceCombine = bounceCombine;
  return copy;
}

}  // namespace vg
