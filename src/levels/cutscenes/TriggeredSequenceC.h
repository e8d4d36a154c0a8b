#pragma once

#include <string_view>
#include <vector>

#include "levels/LeverSwing.h"
#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class RisingProp;

// Three levers that the player's attack swings, each once, arming the rising props of the room the
// player is in. A swing ends with every listed prop of the current room armed and triggered; five
// seconds later the props of the room that is current then are disarmed and all three levers can be
// swung again. Two swings within those seconds start two delays: the first to end re-arms every lever.
// A prop whose root has no room, or whose room is not the current one, is left alone.
class TriggeredSequenceC : public MonoBehaviour, public Singleton<TriggeredSequenceC> {
 public:
  static void Reflect(ClassBuilder<TriggeredSequenceC>& c);
  void Awake() override;

  std::vector<Ref<RisingProp>> props;  // setting
  bool leverAUsed = false;             // swung, waiting for the re-arm
  bool leverBUsed = false;
  bool leverCUsed = false;

  // The attack struck `hit`: a lever not used yet swings; anything else, or a used lever, is ignored.
  void OnProjectileHit(GameObject& hit);
  Coroutine SwingLever(Ref<GameObject> lever);
  Coroutine RearmAfterDelay();

  // The levers' object names.
  static constexpr std::string_view kLeverA = "PropLeverA";
  static constexpr std::string_view kLeverB = "PropLeverB";
  static constexpr std::string_view kLeverC = "PropLeverC";
  static constexpr float kRearmSeconds = 5.0f;

 private:
  // Both flags of every listed prop whose root room is the current room.
  void SetCurrentRoomProps(bool on);

  LeverSwing m_leverSwing;
};

}  // namespace vg
