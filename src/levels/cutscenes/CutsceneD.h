#pragma once

#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
class GameObject;
class Material;
class Performer;
class Transform;

// Scene 8's creature encounter: a character in danger, a second character and a creature that the
// player drives off in time or that strikes. For now its settings and the flags the scene's trigger
// zones read and set; the encounter's routines come with it.
class CutsceneD : public MonoBehaviour, public Singleton<CutsceneD> {
 public:
  static void Reflect(ClassBuilder<CutsceneD>& c);
  void Awake() override;

  Ref<GameObject> npc;  // the character in danger
  Ref<GameObject> secondCharacter;
  Ref<Transform> creature;  // with its AnimatedMover
  Ref<Performer> performer;
  Ref<Collider> colliderA;
  Ref<Collider> colliderB;
  bool approaching = false;       // the creature is on its way to the npc
  bool countdownRunning = false;  // the player's window is open
  float countdown = 0.0f;
  bool readyForCreature = false;  // the zone that sends the creature may fire
  Ref<Collider> colliderC;
  std::vector<Ref<Material>> creatureMaterials;  // 0 normal, 1 the hit flash
  Ref<Collider> colliderD;
  bool finished = false;  // the encounter is over
};

}  // namespace vg
