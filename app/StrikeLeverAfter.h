#pragma once

#include <string_view>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
class GameObject;
}  // namespace vg

namespace vg::app {

// Stands in for the player's projectile striking a lever: `seconds` after the stage starts it reports
// the lever as struck to the scene's fog rise zone, or with propLevers set to the scene's rising-prop
// levers, as the projectile reports what it hits. Nothing once the player is dead.
class StrikeLeverAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<StrikeLeverAfter>& c);
  void Start() override;

  float seconds = 0.0f;
  Ref<GameObject> lever;
  bool propLevers = false;  // the rising props' levers instead of the fog rise zone

 private:
  void Strike();
  // Reports the lever to the receiver (a member function taking the hit object), with an error when
  // the receiver or the lever is missing; nothing once the player is dead.
  template <class Receiver>
  void StrikeOn(const Ref<Receiver>& receiver, std::string_view receiverName, void (Receiver::*hit)(GameObject&));
  static constexpr char kStrike[] = "Strike";
};

}  // namespace vg::app
