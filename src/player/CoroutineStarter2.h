#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// An endless spawner of three timed effects at its place: A, then B beside it, then C alone, over and
// over every 3.8 seconds for as long as it lives. One cycle runs: of its two start operations only
// Begin is called.
class CoroutineStarter2 : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CoroutineStarter2>& c);
  void Start() override;

  Ref<GameObject> effectA;  // setting
  Ref<GameObject> effectB;  // setting
  Ref<GameObject> effectC;  // setting

  // Starts the cycle by name; the engine calls it before the first frame.
  void Begin();
  // The same body as Begin, which nothing calls: calling it would run a second cycle beside the first.
  void BeginAgain();
  Coroutine CoroutineStarter2Routine();
  static constexpr char kRoutine[] = "CoroutineStarter2Routine";

  static constexpr float kASeconds = 0.8f;
  static constexpr float kBSeconds = 2.0f;
  static constexpr float kCSeconds = 1.0f;

 private:
  Ref<GameObject> SpawnHere(const Ref<GameObject>& prefab) const;
};

}  // namespace vg
