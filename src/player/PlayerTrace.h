#pragma once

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
};

}  // namespace vg
