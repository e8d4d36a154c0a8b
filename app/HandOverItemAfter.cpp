#include "HandOverItemAfter.h"

#include <fmt/format.h>

#include "PlayerAlive.h"
#include "platform/core/Core.h"
#include "player/PlayerEquipment.h"
#include "services/AchievementTracker.h"
#include "services/SaveManager.h"

namespace vg::app {

void HandOverItemAfter::Reflect(ClassBuilder<HandOverItemAfter>& c) {
  c.Field("seconds", &HandOverItemAfter::seconds);
  c.Field("item", &HandOverItemAfter::item);
  c.Field("key", &HandOverItemAfter::key);
  c.Field("achievement", &HandOverItemAfter::achievement);
  c.Field("stepSeconds", &HandOverItemAfter::stepSeconds);
  c.Method(kReach, &HandOverItemAfter::Reach);
  c.Method(kHold, &HandOverItemAfter::Hold);
  c.Method(kFinish, &HandOverItemAfter::Finish);
}

void HandOverItemAfter::Start() {
  if (item < 0 || item >= PlayerEquipment::kNoItem) {
    Debug::LogError(fmt::format("HandOverItemAfter: item {} is not one of 0 to 4", item), this);
    return;
  }
  Invoke(kReach, seconds);
}

void HandOverItemAfter::Reach() {
  if (!PlayerEquipment::instance) {
    Debug::LogError("HandOverItemAfter: this scene has no PlayerEquipment to hand the item to", this);
    return;
  }
  if (!PlayerAlive()) return;
  PlayerEquipment::instance->ReceiveItem(0, key);
  Invoke(kHold, stepSeconds);
}

void HandOverItemAfter::Hold() {
  // A player who dies half-way through gets nothing more.
  if (!PlayerAlive()) return;
  PlayerEquipment::instance->ReceiveItem(1, key);
  Invoke(kFinish, stepSeconds);
}

void HandOverItemAfter::Finish() {
  if (!PlayerAlive()) return;
  // The equipment grants items only in the scenes of the story's hand-overs; this one grants its own.
  SaveData& record = SaveManager::current;
  switch (item) {
    case 0:
      if (record.equipmentCount <= 0) record.equipmentCount = 1;
      break;
    case 1:
      record.ownsEquipment1 = true;
      break;
    case 2:
      record.ownsEquipment2 = true;
      break;
    case 3:
      record.ownsEquipment3 = true;
      break;
    default:
      record.ownsEquipment4 = true;
      break;
  }
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  equipment.ReceiveItem(2, key);
  equipment.SelectItem(item);
  if (!achievement.empty() && AchievementTracker::instance) AchievementTracker::instance->Unlock(achievement);
}

}  // namespace vg::app
