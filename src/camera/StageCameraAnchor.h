#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// The finale stage's controller (scene 14). For now the stage's finish, which the player's reward
// reaches, and the object it hides; the fixed view, the arrival fade and the reveal come later.
class StageCameraAnchor : public MonoBehaviour, public Singleton<StageCameraAnchor> {
 public:
  static void Reflect(ClassBuilder<StageCameraAnchor>& c);
  void Awake() override;
  void Start() override;

  Ref<GameObject> finishObject;  // setting: hidden when the scene starts and when the stage finishes

  // Marks the level completed and the finale reached, unlocks the finale's achievement, turns the player
  // to the right, saves the hub checkpoint and ends the level toward the hub.
  void FinishStage();
};

}  // namespace vg
