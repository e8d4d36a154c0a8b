#pragma once

#include <string_view>

namespace vg {

struct Vector3;

// The player's lines in the run trace: what someone watching would see it do (landings, jumps,
// attacks, hits, knock-backs, freezing). One place, so the lines keep one form.
class PlayerTrace {
 public:
  static void Landed(const Vector3& at);
  static void Jumped(float force);
  static void Attacked(int state);
  static void Hurt(int state);
  // side: +1 pushed to the right, -1 to the left.
  static void KnockedBack(float side);
  static void Frozen(bool frozen);
  // The death animation's end: restart from the checkpoint, or the checkpoint sequence with health left.
  static void DeathEnded(bool restart);
  // The first footstep a model sounds, with the ground's clip group.
  static void FootstepsSound(int clipGroup);
  // The energy's lines: a draw begins (with the energy it starts from), a draw stops at full, an item
  // use shows its state.
  static void DrawStarted(float energy, float maxEnergy);
  static void DrawFull(float energy);
  static void ItemUsed(int item, int state);
  // What the player's contacts do: a ride on a platform begins and ends, a spring launches.
  static void Boarded(std::string_view platform);
  static void LeftPlatform(std::string_view platform);
  static void Bounced(float force);

  // The special modes, one bit each in the masks ModeChanges compares.
  enum Mode : unsigned {
    kWallSlide = 1u << 0,
    kLedgeHang = 1u << 1,
    kLadder = 1u << 2,
    kRope = 1u << 3,
    kFreeMove = 1u << 4,
    kPushing = 1u << 5,
  };
  // One line per mode entered or left between the two masks.
  static void ModeChanges(unsigned before, unsigned now);
};

}  // namespace vg
