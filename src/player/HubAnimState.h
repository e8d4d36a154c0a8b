#pragma once

namespace vg {

class Animator;

// The hub character's animation states on its one integer parameter. Every change is a "hub" line of
// the run trace.
namespace HubAnimState {

inline constexpr int kIdle = 0;
inline constexpr int kJump = 1;
inline constexpr int kJumpAgain = 2;  // a jump while the jump state is still set
inline constexpr int kFall = 3;
inline constexpr int kLanding = 4;
inline constexpr int kScripted = 5;  // set by the director's routines
inline constexpr int kWalk = 6;
inline constexpr int kRun = 7;

int Get(const Animator& animator);
void Set(Animator& animator, int state);

}  // namespace HubAnimState
}  // namespace vg
