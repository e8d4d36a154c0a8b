#pragma once

namespace vg {

class Component;

// The checkpoint save of a trigger volume: at most once every 30 s of game time per trigger, counted
// from the last save written, so that a save the game refuses (the player hurt, a boss still fighting)
// is tried again at the next pass instead of blocking the trigger for 30 s.
namespace CheckpointSaveGate {

inline constexpr float kCooldownSeconds = 30.0f;

enum class Result { Saved, TooSoon, Refused };

// No save yet (lastSaveTime 0), or 30 s or more since the last one.
bool CooldownOver(float lastSaveTime);
// As CooldownOver; when over, takes the present time as the last save.
bool TakeCooldown(float& lastSaveTime);
// The bottom of the volume's collider; the object's height without one.
float VolumeBottom(const Component& volume);
// When the cooldown is over, saves the current-progress checkpoint at the player's x on the floor of
// the volume (z 0) in the active scene and the current room; lastSaveTime moves on only when it is written.
Result SaveAtFloor(const Component& volume, float& lastSaveTime);

}  // namespace CheckpointSaveGate
}  // namespace vg
