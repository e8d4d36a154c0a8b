#include "levels/cutscenes/TriggeredSequenceC.h"

#include <algorithm>

#include <fmt/format.h>

#include "levels/LevelSoundSlots.h"
#include "levels/hub/LevelRoom.h"
#include "platform/core/Core.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "world/RisingProp.h"

namespace vg {

void TriggeredSequenceC::Reflect(ClassBuilder<TriggeredSequenceC>& c) {
  c.Field("props", &TriggeredSequenceC::props);
  c.Field("leverAUsed", &TriggeredSequenceC::leverAUsed);
  c.Field("leverBUsed", &TriggeredSequenceC::leverBUsed);
  c.Field("leverCUsed", &TriggeredSequenceC::leverCUsed);
  RegisterInstance(c);
}

void TriggeredSequenceC::Awake() { BecomeInstance(); }

void TriggeredSequenceC::OnProjectileHit(GameObject& hit) {
  struct Lever {
    std::string_view name;
    bool TriggeredSequenceC::*used;
  };
  static constexpr Lever kLevers[] = {{kLeverA, &TriggeredSequenceC::leverAUsed},
                                      {kLeverB, &TriggeredSequenceC::leverBUsed},
                                      {kLeverC, &TriggeredSequenceC::leverCUsed}};
  const Lever* lever = std::ranges::find(kLevers, hit.name(), &Lever::name);
  if (lever == std::ranges::end(kLevers) || this->*lever->used) return;
  this->*lever->used = true;
  RunTrace::Note("levers", fmt::format("{} swings", hit.name()));
  StartCoroutine(SwingLever(Ref<GameObject>(&hit)));
}

Coroutine TriggeredSequenceC::SwingLever(Ref<GameObject> lever) {
  co_await m_leverSwing.Swing(LeverSwing::HandleOf(lever->transform()));
  const Ref<PlayerSoundSet> sounds = PlayerActionLogic::instance->GetComponent<PlayerSoundSet>();
  AudioManager::instance->PlaySfx(FirstClip((*sounds).*LevelSoundSlots::kObjectClip));
  SetCurrentRoomProps(true);
  StartCoroutine(RearmAfterDelay());
}

Coroutine TriggeredSequenceC::RearmAfterDelay() {
  co_await WaitForSeconds{kRearmSeconds};
  leverAUsed = false;
  leverBUsed = false;
  leverCUsed = false;
  SetCurrentRoomProps(false);
  RunTrace::Note("levers", "the levers are ready again");
}

void TriggeredSequenceC::SetCurrentRoomProps(bool on) {
  const GameFlowManager& flow = *GameFlowManager::instance;
  for (const Ref<RisingProp>& prop : props) {
    // A roomless prop must not match a current room of -1.
    const Ref<LevelRoom> room = prop->transform().root().GetComponent<LevelRoom>();
    if (!room || flow.IndexOfRoom(room) != flow.currentRoom) continue;
    prop->armed = on;
    prop->triggered = on;
    RunTrace::Note("levers", fmt::format("{} {}", prop->gameObject().name(), on ? "rises" : "is disarmed"));
  }
}

}  // namespace vg
