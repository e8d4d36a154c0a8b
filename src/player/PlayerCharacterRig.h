#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class Collider;
class PlayerCharacterLogic;
class Transform;

// The hub's third-person character and its handle for the rest of the game: places it at the stage's
// spawn point for the entry type, puts it back when it touches a death zone, holds it idle and still
// while its control is withdrawn, and picks the footstep group from the ground under it.
class PlayerCharacterRig : public MonoBehaviour, public Singleton<PlayerCharacterRig> {
 public:
  static void Reflect(ClassBuilder<PlayerCharacterRig>& c);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  // Places and turns the character for the director's stage and the session's entry type.
  void SetPose();
  // The gates of steering the character: its own control, the director's, unscaled time and the rig
  // being enabled. The camera and the character both keep still while any is closed.
  static bool ControlAllowed();

  Ref<Animator> animator;  // setting
  // The character may be steered.
  bool controlEnabled = true;
  Ref<PlayerCharacterLogic> characterLogic;  // on the same object, taken on creation
  Ref<Transform> cachedTransform;            // taken on creation; the ground probe's origin

 private:
  void UpdateGroundGroup();
};

}  // namespace vg
