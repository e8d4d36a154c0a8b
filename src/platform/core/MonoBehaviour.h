#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Value.h"

namespace vg {

class Collider;
class Collision;
class ControllerColliderHit;

// The base of every game component. Entry points are virtual; the registry notes which ones a class
// overrides and the frame loop calls only those.
class MonoBehaviour : public Behaviour {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
  virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
  virtual void OnControllerColliderHit(const ControllerColliderHit& hit) { (void)hit; }
  virtual void OnParticleCollision(GameObject& other) { (void)other; }
  virtual void OnPreCull() {}
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
  virtual void OnWillRenderObject() {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // Runs the routine's first step before returning. The routine belongs to this component, whoever
  // calls this. On an inactive object nothing starts (a log line).
  CoroutineHandle StartCoroutine(Coroutine routine);
  // By the name registered in Reflect, with its optional argument.
  CoroutineHandle StartCoroutine(std::string_view name, const Value& arg = {});
  void StopCoroutine(CoroutineHandle routine);
  // Stops only routines started by that name.
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();
  int runningCoroutineCount() const;

  // Delayed calls by method name, in scaled time. They fire on disabled components and inactive
  // objects and are cancelled when the component is destroyed.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  bool startCalled() const { return m_started; }

 protected:
  MonoBehaviour() = default;

  void EngineAwake() override;
  void EngineEnable() override;
  void EngineDisable() override;
  void EngineDestroy() override;
  void EngineDeactivated() override;
  void EngineRelease() override;

 private:
  friend class Engine;
  friend class FrameLists;
  bool m_started = false;
  bool m_startQueued = false;
  bool m_runnable = false;  // started and effectively enabled: the per-frame lists call it
  uint8_t m_listed = 0;     // bit per per-frame list it sits in (entries are removed lazily)
};

}  // namespace vg
