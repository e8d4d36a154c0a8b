#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Quaternion.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// The side-view player's per-frame actions. For now the switches and the model pose the scene flow sets.
class PlayerActionLogic : public MonoBehaviour, public Singleton<PlayerActionLogic> {
 public:
  static void Reflect(ClassBuilder<PlayerActionLogic>& c);
  void Awake() override;

  // The local rotation the model turns toward.
  Quaternion modelTargetRotation = Quaternion::identity();
  Ref<Transform> model;
  // While set the player walks in from the spawn point by itself.
  bool walkIn = false;
  bool actionsEnabled = false;  // off until the scene start or a sequence gives the player its actions

  void SetActionsEnabled(bool enabled);
};

}  // namespace vg
