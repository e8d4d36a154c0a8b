#include "AllowEnergyDrawAfter.h"

#include "platform/core/Core.h"
#include "player/PlayerActionLogic.h"
#include "services/SaveManager.h"

namespace vg::app {

void AllowEnergyDrawAfter::Reflect(ClassBuilder<AllowEnergyDrawAfter>& c) {
  c.Field("seconds", &AllowEnergyDrawAfter::seconds);
  c.Method(kAllow, &AllowEnergyDrawAfter::Allow);
}

void AllowEnergyDrawAfter::Start() { Invoke(kAllow, seconds); }

void AllowEnergyDrawAfter::Allow() {
  if (!PlayerActionLogic::instance) {
    Debug::LogError("AllowEnergyDrawAfter: this scene has no PlayerActionLogic", this);
    return;
  }
  SaveManager::current.dialogueFlag1 = true;
  PlayerActionLogic::instance->canDrawEnergy = true;
}

}  // namespace vg::app
