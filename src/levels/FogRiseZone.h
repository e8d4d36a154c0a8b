#pragma once

#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class Collider;
class GameObject;
class Object;
class Transform;

// The plane that three levers, struck by the player's projectile, raise or lower to one of three
// heights; also the scene's orange-fog switch. For now its fields and the entry the attack calls; the
// travel comes with the levels' fog.
class FogRiseZone : public MonoBehaviour, public Singleton<FogRiseZone> {
 public:
  static void Reflect(ClassBuilder<FogRiseZone>& c);
  void Awake() override;

  Ref<Transform> plane;  // setting: the moving surface
  bool moving = false;
  int mode = 0;  // 0 rises toward target, 1 sinks toward it
  Vector3 target = Vector3::zero();
  Ref<Object> extraObject;  // setting nothing reads
  bool hitA = false;        // the last lever used
  bool hitB = false;
  bool hitC = false;
  Ref<AudioClip> loopClip;               // setting: loops while the plane moves
  std::vector<Ref<Collider>> colliders;  // setting: off while the plane moves

  // The projectile's report of what it struck.
  void OnObjectHit(GameObject& hit);
  Coroutine PullLever(Ref<GameObject> lever);
  void SetFog(bool on);
};

}  // namespace vg
