#pragma once

#include <string_view>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class Collider;
class Collision;
class GameObject;
class Rigidbody;
class Transform;

// An obstacle driven along by a steady force. It ends at its first touch of the player (hurting it
// unless the player holds it off with item 1 from the front) or of the player's protective object.
class PlayerPushReaction : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerPushReaction>& c);
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  // A trigger with this tag switches the obstacle off.
  static constexpr std::string_view kObstacleStopTag = "ObstacleStop";
  // Colliding with an object of this name stops the driving force.
  static constexpr std::string_view kStopObjectName = "ObstacleStopObject";
  static constexpr float kHitDamage = 2.0f;
  static constexpr int kHitReactionState = 18;

  Ref<Transform> cachedTransform;  // taken at start
  Vector3 pushDirection = Vector3(-1.0f, 0.0f, 0.0f);
  float pushForce = 8.0f;
  Ref<GameObject> effectPrefab;  // setting: left where it ends
  Ref<AudioClip> endClip;        // setting
  bool moving = true;
  Ref<Rigidbody> body;  // taken at start

  // Ends the obstacle: the hit when hitPlayer, then its effect and sound, and it switches off.
  void Trigger(bool hitPlayer);

 private:
  // Whether touching this collider hurts the player.
  static bool HitsPlayer(const Collider& other, const Vector3& obstacle);
};

}  // namespace vg
