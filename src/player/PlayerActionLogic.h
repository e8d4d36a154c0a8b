#pragma once

#include "platform/core/Core.h"

namespace vg {

// The side-view player's per-frame actions. For now the switches and the model pose the scene flow sets.
class PlayerActionLogic : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerActionLogic>& c);
  void Awake() override;

  static inline Ref<PlayerActionLogic> instance;

  // The local rotation the model turns toward.
  Quaternion modelTargetRotation = Quaternion::identity();
  Ref<Transform> model;
  // While set the player walks in from the spawn point by itself.
  bool walkIn = false;
  bool actionsEnabled = false;  // off until the scene start or a sequence gives the player its actions

  void SetActionsEnabled(bool enabled);
};

}  // namespace vg
