#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class Collider;
class EnemyAI;
class GameObject;
class Rigidbody;
class Transform;

// A reusable projectile an enemy or the kind-5 boss sends at the player. It waits switched off under
// its shooter; switched on it detaches, shows its trail and (when set to) steers at the player's chest.
// A contact or its lifetime ends it with an impact that fades its light, after which it goes back under
// its shooter, off, and is made ready again a tenth of a second later.
//
// The enemies' launcher calls `launched` busy.
class HomingProjectile : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<HomingProjectile>& c);
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  float lifetime = 5.0f;
  Ref<GameObject> lightObject;  // setting: a child with a light, shown only during the impact fade
  Vector3 homeLocalPosition;    // launch: where it waits under its shooter
  float lightIntensity = 0.0f;  // launch
  Ref<Transform> homeParent;    // launch: the shooter
  bool homing = false;          // setting
  bool homingActive = true;     // steering allowed now
  Ref<Transform> cachedTransform;
  Ref<Rigidbody> body;
  Ref<AudioClip> impactClip;      // setting
  Ref<AudioClip> loopClip;        // setting: stopped on the loop pool by the impact of a homing one
  float age = 0.0f;               // seconds since launch, up to kEarlySeconds
  Ref<GameObject> attachPrefab;   // setting: what kinds 8 and 18 leave on the player
  bool launched = false;
  float homingSpeed = 4.0f;

  void ResetProjectile();
  static constexpr char kResetProjectile[] = "ResetProjectile";
  Coroutine ExpireRoutine();
  static constexpr char kExpireRoutine[] = "ExpireRoutine";
  Coroutine ImpactRoutine();
  static constexpr char kImpactRoutine[] = "ImpactRoutine";

  // A contact on this tag makes the kind-5 boss act a while later.
  static constexpr char kBossTargetTag[] = "BossTarget";
  // The boss's mode while it taunts the player its projectile touched.
  static constexpr char kTauntMode[] = "Taunt";

  static constexpr float kResetDelay = 0.1f;
  static constexpr float kEarlySeconds = 0.25f;  // before this a ground contact counts only for some
  static constexpr float kTurnSpeed = 300.0f;    // degrees per second
  static constexpr float kTurnDeadZone = 2.0f;   // degrees
  static constexpr float kSteerRange = 1000.0f;  // farther than this the speed is left alone
  static constexpr float kFadeSeconds = 2.0f;
  static constexpr int kIgnoredLayer = 9;
  static constexpr int kGroundLayer = 12;
  static constexpr int kShieldLayer = 17;
  static constexpr float kShieldCost = 10.0f;      // energy, times the shooter's projectile cost
  static constexpr float kBossShieldCost = 30.0f;  // energy, at the kind-5 boss
  static constexpr float kBossActionDelay = 3.0f;
  static constexpr float kBossAttackDelay = 0.1f;
  static constexpr int kBossKind = 5;
  static constexpr int kTauntState = 4;

 private:
  Ref<EnemyAI> Shooter() const;
  bool Counts(const Collider& other, const Ref<EnemyAI>& shooter) const;
  void HitPlayer(const Ref<EnemyAI>& shooter);
  void HitShield(const Ref<EnemyAI>& shooter);
  static void BossTaunt();
  static bool BossOfKind5();
  void ShowTrail(bool show);
  // Back under the shooter, or gone with it when the shooter no longer exists.
  bool ReturnHome();
};

}  // namespace vg
