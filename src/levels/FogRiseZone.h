#pragma once

#include <string_view>
#include <vector>

#include "levels/LeverSwing.h"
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
// heights; also the scene's orange-fog switch. A lever hit swings the lever with the colliders off,
// then the plane travels at a unit a second with its loop sounding and the colliders come back on when
// it arrives. Lowering stops for good (colliders still off) once the player is dead. Lever A raises
// to 28, B lowers to 0, C raises to 40; a lever hit again swings again but keeps the target, and the
// plane, already there, is put exactly on it. Objects other than the levers are ignored.
class FogRiseZone : public MonoBehaviour, public Singleton<FogRiseZone> {
 public:
  static void Reflect(ClassBuilder<FogRiseZone>& c);
  void Awake() override;
  void Update() override;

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
  // The orange fog on, or the fog off (its settings then stay as they were).
  void SetFog(bool on);

  // The levers' object names.
  static constexpr std::string_view kLeverA = "FogLeverA";
  static constexpr std::string_view kLeverB = "FogLeverB";
  static constexpr std::string_view kLeverC = "FogLeverC";
  static constexpr float kSpeed = 1.0f;  // units a second
  static constexpr int kRise = 0;
  static constexpr int kSink = 1;

 private:
  void SetCollidersEnabled(bool enabled);
  void Arrive();

  LeverSwing m_leverSwing;
};

}  // namespace vg
