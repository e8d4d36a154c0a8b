#include "levels/CheckpointTrigger.h"

#include <string>

#include <fmt/format.h>

#include "levels/CheckpointSaveGate.h"
#include "levels/hub/LevelRoom.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"
#include "services/GameFlowManager.h"
#include "services/GameTags.h"
#include "world/ObjectResetter.h"

namespace vg {
namespace {

void SwitchRoom(GameFlowManager& flow, int index, bool on, std::string& note) {
  flow.SetRoomAndExtrasActive(index, on);
  note += fmt::format("room {} {}, ", index, on ? "on" : "off");
}

// The room on the side the player is not on goes off, its contents even when the level does not list it.
void SwitchOff(GameFlowManager& flow, const Ref<LevelRoom>& room, std::string& note) {
  if (!room) return;
  const int i = flow.IndexOfRoom(room);
  if (i >= 0) SwitchRoom(flow, i, false, note);
  room->SetContentsActive(false);
}

}  // namespace

void CheckpointTrigger::Reflect(ClassBuilder<CheckpointTrigger>& c) {
  c.Field("rightRoom", &CheckpointTrigger::rightRoom);
  c.Field("leftRoom", &CheckpointTrigger::leftRoom);
  c.Field("lastSaveTime", &CheckpointTrigger::lastSaveTime);
}

void CheckpointTrigger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  const float playerX = PlayerController::instance->cachedTransform->position().x;
  if (playerX > transform().position().x) {
    PassRight();
  } else {
    PassLeft();
  }
}

void CheckpointTrigger::PassRight() {
  GameFlowManager& flow = *GameFlowManager::instance;
  std::string note = fmt::format("the player right of {}: ", name());
  if (rightRoom) {
    const int i = flow.IndexOfRoom(rightRoom);
    if (i >= 0) {
      SwitchRoom(flow, i, true, note);
      flow.currentRoom = i - 1;
      NotifyRoomObjects();
    }
    // Also for a room the level does not list: its enemies are the room's own.
    rightRoom->SetContentsActive(true);
  } else {
    flow.currentRoom = static_cast<int>(flow.rooms.size()) - 1;
    NotifyRoomObjects();
  }
  SwitchOff(flow, leftRoom, note);
  RunTrace::Note("rooms", fmt::format("{}current room {}", note, flow.currentRoom));
  SaveCheckpoint();
}

void CheckpointTrigger::PassLeft() {
  GameFlowManager& flow = *GameFlowManager::instance;
  std::string note = fmt::format("the player left of {}: ", name());
  if (leftRoom) {
    const int i = flow.IndexOfRoom(leftRoom);
    if (i >= 0) {
      SwitchRoom(flow, i, true, note);
      flow.currentRoom = i + 1;
      NotifyRoomObjects();
    }
    // Every listing of the room, and none for a room the level does not list.
    for (const Ref<LevelRoom>& room : flow.rooms) {
      if (room == leftRoom) room->SetContentsActive(true);
    }
  } else {
    flow.currentRoom = 0;
    NotifyRoomObjects();
  }
  SwitchOff(flow, rightRoom, note);
  RunTrace::Note("rooms", fmt::format("{}current room {}", note, flow.currentRoom));
}

bool CheckpointTrigger::SaveCooldownElapsed() { return CheckpointSaveGate::TakeCooldown(lastSaveTime); }

void CheckpointTrigger::SaveCheckpoint() {
  switch (CheckpointSaveGate::SaveAtFloor(*this, lastSaveTime)) {
    case CheckpointSaveGate::Result::Saved:
      break;
    case CheckpointSaveGate::Result::TooSoon:
      RunTrace::Note("checkpoint", fmt::format("not saved again: this trigger saved {:.1f} s ago",
                                               Time::time() - lastSaveTime));
      break;
    case CheckpointSaveGate::Result::Refused:
      RunTrace::Note("checkpoint", "not saved: the game refused the save; the next pass tries again");
      break;
  }
}

void CheckpointTrigger::NotifyRoomObjects() {
  const GameFlowManager& flow = *GameFlowManager::instance;
  if (!InRange(flow.rooms, flow.currentRoom) || !flow.rooms[static_cast<std::size_t>(flow.currentRoom)]) {
    Debug::LogWarning(fmt::format("CheckpointTrigger: the current room {} is not one of the level's {} rooms",
                                  flow.currentRoom, flow.rooms.size()),
                      this);
    return;
  }
  const LevelRoom& room = *flow.rooms[static_cast<std::size_t>(flow.currentRoom)];
  for (const Ref<ObjectResetter>& resetter : room.gameObject().GetComponentsInChildren<ObjectResetter>()) {
    resetter->ResetAll();
  }
}

float CheckpointTrigger::GetSaveHeight() const {
  const PlayerController& player = *PlayerController::instance;
  return player.HasSurfaceContact() ? player.cachedTransform->position().y
                                    : CheckpointSaveGate::VolumeBottom(*this);
}

}  // namespace vg
