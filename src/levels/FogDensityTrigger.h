#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
class HazardState;

// A lethal fog bank. Walking in fades thick fog in over two seconds and gives the player ten seconds
// to get out again; once they are up the player dies, unless the pose holds death off, in which case
// it dies on the first frame the pose ends while still inside. Walking out fades the fog out, switches
// it off and stops the count. A zone counts only while the player is inside it: with several zones in a
// scene, entering one does not let another one's spent timer kill, and leaving one does not stop
// another one still counting (the shared flag on the game flow's HazardState says whether any counts).
class FogDensityTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<FogDensityTrigger>& c);
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  float graceTimer = 0.0f;  // seconds left before the fog kills

  // Blends the fog density toward thick (entering) or none (leaving) from wherever it stands each frame;
  // leaving switches the fog off at the end. Started from its routine object, never stopped, so an entry
  // and an exit close together run two fades at once.
  Coroutine FadeFogDensity(bool entering);

  bool Counting() const { return m_counting; }

  static constexpr float kGraceSeconds = 10.0f;
  static constexpr float kThickDensity = 0.03f;
  static constexpr float kFadeSeconds = 2.0f;
  // PlayerStatus.Die's cause for the fog, and the death state it passes.
  static constexpr int kDeathCause = 3;
  static constexpr int kDeathState = 0;

 private:
  static HazardState& Hazard();

  bool m_counting = false;  // the player is inside and this zone's count runs
  bool m_graceNoted = false;
};

}  // namespace vg
