#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Bounds.h"
#include "platform/core/ClassBuilder.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicMaterial.h"

namespace vg {

class Rigidbody;
struct ColliderSlot;

// The base of every collider. Colliders of an object with a Rigidbody, and of its children without one,
// move with that body; the others are static and follow their transforms at each physics step.
class Collider : public Behaviour {
 public:
  static void Reflect(ClassBuilder<Collider>& c);

  bool isTrigger() const { return m_isTrigger; }
  void SetIsTrigger(bool trigger);
  Ref<PhysicMaterial> material() const { return m_material; }
  void SetMaterial(const Ref<PhysicMaterial>& material);
  Ref<PhysicMaterial> sharedMaterial() const { return m_material; }
  void SetSharedMaterial(const Ref<PhysicMaterial>& material) { SetMaterial(material); }
  // The world-space box around the collider, current after any change. An unusable collider (a size
  // of zero or less, a pose that is not a number) gives an empty box at its transform's position.
  Bounds bounds() const;
  Ref<Rigidbody> attachedRigidbody() const;

  // The shape in world space as the transform stands now; false when a size or the pose is unusable.
  bool BuildShape(ColliderShape& shape) const;
  // Friction and bounce: the material's, else the engine's default.
  float frictionValue() const;
  float bouncinessValue() const;

  ColliderSlot* slot() const { return m_slot; }
  void SetSlot(ColliderSlot* slot) { m_slot = slot; }

 protected:
  Collider() = default;
  // Fills the shape from the collider's own settings and the transform; false for unusable sizes.
  virtual bool MakeShape(ColliderShape& shape) const = 0;
  // Settings changed: the world rebuilds the collider before the next step or query.
  void ShapeChanged();

  void EngineEnable() override;
  void EngineDisable() override;
  void EngineRelease() override;

 private:
  ColliderSlot* m_slot = nullptr;
  bool m_isTrigger = false;
  Ref<PhysicMaterial> m_material;
};

}  // namespace vg
